// The handlers of single-value items: what each change stores, and the mark it leaves.
#include "InstallerWindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSlider>

#include <functional>

using namespace tavro;
using tavro::test::InstallerWindowTest;
using tavro::test::exec;

namespace {

// Selects the entry with this exact text and fails the test if the box or the text is missing.
void choose(QComboBox* cbo, const QString& text)
{
    ASSERT_NE(cbo, nullptr);
    const int i = cbo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    cbo->setCurrentIndex(i);
}

// Selects the single list item with this exact text and fails the test on zero matches or on more
// than one.
void choose(QListWidget* lst, const QString& text)
{
    ASSERT_NE(lst, nullptr);
    const auto found = lst->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    lst->setCurrentItem(found.front());
}

} // namespace

class HandlersTest : public InstallerWindowTest {
protected:
    void SetUp() override
    {
        InstallerWindowTest::SetUp();
        // Chassis 94, version 1.
        loadTemplate(94, 1);
        // Every item with a control active, none of the chassis' removals, values at 0.
        exec(s().paths.working, "UPDATE Install SET Iactive = 1, InsVal = 0, OptDisable = NULL, OptCaption = NULL "
                                "WHERE BoxName IS NOT NULL");
        // Removing entry 1 from #96 shifts the list, so the Zoom 2 case proves that the stored
        // value comes from the entry's data and not from its row.
        setRow(96, "OptDisable = '1'");
        // 255 on #119 enables #98, which the HTML case clicks.
        setRow(119, "InsVal = 255"); // a data channel: #98 is offered
        open();
    }
    // Clicks member index of an option or check box group and fails if that member is not a
    // button.
    void click(const QString& group, int index)
    {
        auto* b = qobject_cast<QAbstractButton*>(win->member(group, index));
        ASSERT_NE(b, nullptr) << group.toStdString() << index;
        b->click();
    }
};

TEST_F(HandlersTest, EachChoiceStoresItsValue)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        int item;
        long long stored;
    };
    // Several cases store the entry's data and not its text or row: 2.0 seconds stores 20, 7.0
    // seconds stores 11, Off stores 0, and the aux member 255 stores 255.
    const std::vector<Case> cases = {
        {"Fixed 1.00 Watt", [&] { click("optAudioOut", 7); }, 97, 7},
        {"Control w/ Volume under Line Output", [&] { click("optAudioOut", 10); }, 97, 10},
        {"Control w/ Volume under Speaker Output", [&] { click("optAudioOut", 8); }, 97, 8},
        {"Last Aux", [&] { click("optStAuxSrce", 255); }, 46, 255},
        {"power management 7", [&] { choose(find<QComboBox>("cboPM"), "7"); }, 1, 7},
        {"power management Off", [&] { choose(find<QComboBox>("cboPM"), "Off"); }, 1, 0},
        {"video mute 2.0 seconds", [&] { choose(find<QComboBox>("cboVideoMuteTime"), "2.0 seconds"); }, 86, 20},
        {"quick shutoff 7.0 seconds", [&] { choose(find<QListWidget>("lstQuick"), "7.0 seconds"); }, 77, 11},
        {"Zoom 2 after a removed entry", [&] { choose(find<QListWidget>("lstAspRatio"), "Zoom 2"); }, 96, 5},
        {"V-chip hours 42", [&] { choose(find<QComboBox>("cboMaxHours"), "42"); }, 22, 42},
        {"panel delay 15", [&] { choose(find<QComboBox>("cboPDelay"), "15"); }, 110, 15},
        {"wake minute 255", [&] { choose(find<QComboBox>("cboRFWakeMin"), "255"); }, 122, 255},
        {"panel preset volume", [&] { find<QSlider>("sldPpreVol")->setValue(77); }, 111, 77},
        {"HTML", [&] { click("optVantix", 3); }, 98, 3},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(value(c.item), c.stored) << c.what;
    }
    // None of these changes may bring up a message.
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST_F(HandlersTest, VolumeSliderShowsTheDisplayedVolumeAndStoresItsPosition)
{
    auto* sld = find<QSlider>("sldMinVol");
    // The slider stores its raw position 0 to 63, while the label shows the rounded percentage: 40
    // shows 63, 1 shows 2 and 63 shows 100.
    for (const auto& [pos, shown] : std::vector<std::pair<int, const char*>>{{40, "63"}, {1, "2"}, {63, "100"}, {0, "0"}}) {
        sld->setValue(pos);
        EXPECT_EQ(find<QLabel>("lblMinVolConverted")->text(), shown) << pos;
        EXPECT_EQ(value(8), pos);
    }
    EXPECT_EQ(sld->pageStep(), 5);
    EXPECT_EQ(find<QSlider>("sldPMaxVol")->maximum(), 100);
}

// With every value set to 0 in SetUp, the slot box adds 1 and the LAN box adds 2, giving 3.
// Unchecking the slot box leaves 2, and member 1 of the IR feedback group alone stores 2.
TEST_F(HandlersTest, CheckBoxGroupsStoreTheWholeMask)
{
    auto* slot = qobject_cast<QCheckBox*>(win->member("chkPwrSave", 0));
    auto* lan = qobject_cast<QCheckBox*>(win->member("chkPwrSave", 1));
    slot->click();
    lan->click();
    EXPECT_EQ(value(118), 3);
    slot->click();
    EXPECT_EQ(value(118), 2);
    qobject_cast<QCheckBox*>(win->member("chkIRFeedback", 1))->click();
    EXPECT_EQ(value(101), 2);
}

TEST_F(HandlersTest, AChangeMarksTheItemAndAChangeBackUnmarksIt)
{
    const long long def = tavro::test::scalar(s().paths.working, "SELECT InsDefault FROM Install WHERE MenuNum = 3");
    // Option member indexes equal the stored values here, so clicking index 1 or 0 always picks a
    // value other than the default, and clicking index def picks the default itself.
    click("optBand", def == 0 ? 1 : 0);
    EXPECT_FALSE(win->control("imgDefault(3)")->isHidden());
    EXPECT_TRUE(InstallerWindow::Entry_Has_Background(win->indexEntry(3), EntryLook::Marked));
    click("optBand", static_cast<int>(def));
    EXPECT_EQ(value(3), def);
    EXPECT_TRUE(win->control("imgDefault(3)")->isHidden());
    EXPECT_TRUE(InstallerWindow::Entry_Has_Background(win->indexEntry(3), EntryLook::Active));
    // Changing the value back to the default clears the mark, but the project stays no longer
    // current.
    EXPECT_FALSE(s().project.Project_Current);
}

// Items that are never loaded store nothing when clicked.
TEST_F(HandlersTest, InertItemsStoreNothing)
{
    setRow(12, "InsVal = 7");
    setRow(102, "InsVal = 7");
    for (const auto& [group, item] : std::vector<std::pair<QString, int>>{{"optIRBank", 12}, {"optATSCBand", 102}}) {
        // Both members are disabled, and a disabled button ignores click(), so setChecked is used
        // instead; the stored 7 must not change even then.
        auto* b = qobject_cast<QAbstractButton*>(win->member(group, 1));
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEnabled()) << item;
        b->setChecked(true);
        EXPECT_EQ(value(item), 7) << item;
    }
}

// A store the database refuses (a full disk, another program's lock) puts the control back to
// the stored value, so that ">>" cannot write a value other than the one the window shows.
TEST_F(HandlersTest, AFailedStorePutsTheControlBackToTheStoredValueAndSaysSo)
{
    // The trigger makes every update of Install fail, which acts as a store the database refuses.
    exec(s().paths.working, "CREATE TRIGGER refuse BEFORE UPDATE ON Install BEGIN SELECT RAISE(ABORT, 'database or disk "
                            "is full'); END");
    // Lists the checked member indexes 0 to 15 of a group as text, so the shown state can be
    // compared before and after.
    const auto checkedMembers = [&](const QString& group) {
        QStringList on;
        for (int i = 0; i < 16; ++i)
            if (auto* b = qobject_cast<QAbstractButton*>(win->member(group, i)); b && b->isChecked())
                on << QString::number(i);
        return on.join(' ');
    };
    struct Case {
        const char* what;
        int item;
        std::function<QString()> shownValue;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"option", 97, [&] { return checkedMembers("optAudioOut"); }, [&] { click("optAudioOut", 7); }},
        {"slider", 8,
         [&] { return QString::number(find<QSlider>("sldMinVol")->value()) + " " + find<QLabel>("lblMinVolConverted")->text(); },
         [&] { find<QSlider>("sldMinVol")->setValue(40); }},
        {"drop-down list", 1, [&] { return find<QComboBox>("cboPM")->currentText(); },
         [&] { choose(find<QComboBox>("cboPM"), "7"); }},
        {"check box group", 118, [&] { return checkedMembers("chkPwrSave"); }, [&] { click("chkPwrSave", 1); }},
    };
    // Each case records both the stored value and what the control shows, then acts. It expects
    // both to be unchanged afterwards, with exactly one warning that carries the database's
    // message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.prompter().shown.clear();
        const long long stored = value(c.item);
        const QString before = c.shownValue();
        c.act();
        EXPECT_EQ(value(c.item), stored);
        EXPECT_EQ(c.shownValue(), before);
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        EXPECT_EQ(app.prompter().shown[0].text, "The change could not be stored (database or disk is full).\n\nThe window "
                                                "shows the stored value again.");
        EXPECT_EQ(app.prompter().shown[0].icon, Icon::Warning);
    }
}

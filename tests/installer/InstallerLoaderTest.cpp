// Load_IMControl_Value: how the stored rows of the working profile show in the controls.
#include "InstallerWindowFixture.h"

#include "installer/ItemPaint.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/WorkingProfile.h"
#include "installer/WorkingStore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>

#include <memory>

using namespace tavro;
using tavro::test::InstallerWindowTest;
using tavro::test::exec;
using tavro::test::scalar;
using tavro::test::tableDump;

namespace {

QStringList texts(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

class LoaderTest : public InstallerWindowTest {
protected:
    void SetUp() override
    {
        InstallerWindowTest::SetUp();
        loadTemplate(94, 1);
    }
    // An active item without the chassis' removals and captions, with this value.
    void active(int item, const std::string& value, const std::string& optDisable = "NULL")
    {
        setRow(item, "Iactive = 1, InsVal = " + value + ", OptDisable = " + optDisable + ", OptCaption = NULL");
    }
    QAbstractButton* option(const QString& group, int index)
    {
        auto* b = qobject_cast<QAbstractButton*>(win->member(group, index));
        EXPECT_NE(b, nullptr) << group.toStdString() << index;
        return b;
    }
};

TEST_F(LoaderTest, WakeHourTakesTheMinuteRowAlongWhileActive)
{
    active(121, "5");
    active(122, "30", "'0,0'");
    open();
    EXPECT_EQ(find<QComboBox>("cboRFWakeHr")->currentText(), "5");
    auto* minute = find<QComboBox>("cboRFWakeMin");
    EXPECT_TRUE(minute->isEnabled());
    EXPECT_EQ(minute->count(), 59); // 0..59 and 255, the first two removed
    EXPECT_EQ(minute->itemText(0), "2");
    EXPECT_EQ(minute->currentText(), "30");

    setRow(121, "Iactive = 0");
    win->Load_IMControl_Value();
    EXPECT_FALSE(minute->isEnabled());
    EXPECT_TRUE(InstallerWindow::Entry_Has_Background(win->indexEntry(122), EntryLook::Inactive));
    EXPECT_TRUE(InstallerWindow::Entry_Has_Background(win->indexEntry(121), EntryLook::Inactive));
}

TEST_F(LoaderTest, StartChannelListGrowsToEveryChannelInVirtualMode)
{
    struct Case {
        const char* mode103;
        int entries;
    };
    for (const Case& c : {Case{"0", 1002}, Case{"1", 138}}) {
        active(4, "255", "''");
        setRow(103, std::string("InsVal = ") + c.mode103);
        open();
        auto* cbo = find<QComboBox>("cboStartChannel");
        EXPECT_EQ(cbo->count(), c.entries) << c.mode103;
        EXPECT_EQ(cbo->currentText(), "Last Channel");
    }
}

// The high parts kept in item #6 add to the start channel and the minor number.
TEST_F(LoaderTest, StartChannelAndMinorNumberReadTheirHighPartsFromItemSix)
{
    struct Case {
        int item;
        int value;
        int value6;
        const char* box;
        const char* shown;
    };
    for (const Case& c : {Case{4, 7, 64, "cboStartChannel", "257"}, Case{104, 1, 2, "cboATSCMinor", "513"},
                          Case{4, 0, 64, "cboStartChannel", "Aux Input"}, Case{4, 253, 0, "cboStartChannel", "IP Channel"}}) {
        active(c.item, std::to_string(c.value));
        setRow(103, "InsVal = 0");
        setRow(6, "InsVal = " + std::to_string(c.value6));
        open();
        EXPECT_EQ(find<QComboBox>(c.box)->currentText(), c.shown) << c.item << " " << c.value;
    }
}

TEST_F(LoaderTest, BackLightShowsAManualLevelOrAnAutomaticOption)
{
    active(99, "120");
    open();
    EXPECT_EQ(find<QComboBox>("cboBacklight")->currentText(), "120");
    EXPECT_EQ(win->Get_Option_Index("optBacklight"), std::nullopt);
    EXPECT_TRUE(option("optBacklight", 0)->isEnabled());

    active(99, "202");
    open();
    EXPECT_EQ(win->Get_Option_Index("optBacklight"), 1);

    // An automatic value without an option shows no level either: not the level a reload
    // leaves in the list, nor level 0 at the top of the short list.
    active(99, "120");
    open();
    active(99, "230");
    win->Load_IMControl_Value();
    EXPECT_EQ(find<QComboBox>("cboBacklight")->currentIndex(), -1);
    EXPECT_EQ(win->Get_Option_Index("optBacklight"), std::nullopt);
}

TEST_F(LoaderTest, IrControlUnpacksModeBedAndSpeaker)
{
    active(20, "87"); // 0x57
    open();
    EXPECT_EQ(win->Get_Option_Index("optIR"), 1);
    auto* bed = find<QComboBox>("cboIRbed");
    EXPECT_EQ(texts(bed), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(bed->currentIndex(), 7);
    EXPECT_TRUE(bed->isEnabled());
    // The speaker bit is shown, then mode 1's handler puts the Multi-code modes on the TV
    // speaker as the loader switches the mode on.
    EXPECT_EQ(win->Get_Option_Index("optIRSpkr"), 0);
    EXPECT_FALSE(find<QGroupBox>("fraIRSpkr")->isHidden());
    EXPECT_FALSE(win->partUnsupported(20));
}

// OptDisable hides the members it names; a number outside the group switches off the
// item's secondary part instead.
TEST_F(LoaderTest, RemovedOptionsAreHiddenAndOtherNumbersSwitchOffTheSecondaryPart)
{
    active(97, "0", "'3,9'");
    active(20, "16", "'5'");
    active(93, "1", "'7'");
    active(2, "0", "'12'");
    open();
    EXPECT_TRUE(option("optAudioOut", 3)->isHidden());
    EXPECT_TRUE(option("optAudioOut", 9)->isHidden());
    EXPECT_FALSE(option("optAudioOut", 4)->isHidden());
    EXPECT_TRUE(find<QLabel>("lblLineOut")->isHidden());
    EXPECT_TRUE(win->partUnsupported(20));
    EXPECT_TRUE(find<QGroupBox>("fraIRSpkr")->isHidden());
    EXPECT_TRUE(win->partUnsupported(93));
    EXPECT_TRUE(find<QGroupBox>("fraRJPScaler")->isHidden());
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(option("optAC", i)->isHidden()) << i;

    // The next load without the removals shows every member again.
    active(97, "0");
    active(20, "16");
    open();
    EXPECT_FALSE(option("optAudioOut", 3)->isHidden());
    EXPECT_FALSE(win->partUnsupported(20));
    EXPECT_FALSE(find<QGroupBox>("fraIRSpkr")->isHidden());
}

// A chassis' own frame titles, option captions and list captions replace the built-in
// ones, and a chassis without them gets the built-in ones back.
TEST_F(LoaderTest, ChassisCaptionsReplaceTheBuiltInOnesUntilTheNextLoad)
{
    setRow(2, "Iactive = 1, InsVal = 0, Caption = 'AC && Power', OptCaption = ',Always on'");
    setRow(96, "Iactive = 1, InsVal = 0, OptCaption = 'By Program'");
    open();
    EXPECT_EQ(find<QGroupBox>("fraMenuItem(2)")->title(), "AC && Power");
    EXPECT_EQ(win->indexEntry(2)->text(), "AC & Power");
    EXPECT_EQ(option("optAC", 0)->text(), "Standby/Normal");
    EXPECT_EQ(option("optAC", 1)->text(), "Always on");
    EXPECT_EQ(find<QListWidget>("lstAspRatio")->item(0)->text(), "By Program");

    Reset_Install_Values(s());
    win->Load_IMControl_Value();
    EXPECT_EQ(find<QGroupBox>("fraMenuItem(2)")->title(), "#2 AC ON");
    EXPECT_EQ(win->indexEntry(2)->text(), "#2 AC ON");
    EXPECT_EQ(option("optAC", 1)->text(), "TV always ON");
    EXPECT_FALSE(find<QGroupBox>("fraMenuItem(2)")->isEnabled());
}

// After loading, the Index names every item with a control as its row's caption does: the
// built-in frame title as well as a chassis' own (chassis 137 has some), never the Index's
// own wording of the catalogue.
TEST_F(LoaderTest, IndexEntriesTakeTheRowsCaption)
{
    loadTemplate(137, 2);
    open();
    int captions = 0;
    for (const MenuRow& row : Read_Menu_Rows(s())) {
        if (row.BoxName.isEmpty() || !row.Caption || row.MenuNum == 122)
            continue;
        ++captions;
        EXPECT_EQ(win->indexEntry(row.MenuNum)->text(), im::Plain_Caption(*row.Caption)) << row.MenuNum;
    }
    EXPECT_GT(captions, 50);
    EXPECT_EQ(win->indexEntry(2)->text(), "#2 AC ON");
    EXPECT_EQ(win->indexEntry(42)->text(), "#42 Input Auto Detect");
}

TEST_F(LoaderTest, PendingDefaultsBecomeTheValuesOfEveryRowButTheMinute)
{
    open();
    exec(s().paths.working, "UPDATE Install SET InsVal = (InsDefault + 1) % 200");
    s().profile.Apply_Defaults = true;
    win->Load_IMControl_Value();
    EXPECT_FALSE(s().profile.Apply_Defaults);
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM Install WHERE InsVal IS NOT InsDefault"), 1);
    EXPECT_NE(value(122), scalar(s().paths.working, "SELECT InsDefault FROM Install WHERE MenuNum = 122"));
}

// Filling the controls raises their change signals; none of them reaches the store, also
// for values no entry of the control stands for and for values that are Null.
TEST_F(LoaderTest, LoadingStoresNothing)
{
    active(1, "9");    // beyond "Off", 1..7
    active(22, "150"); // beyond 0..99
    active(86, "60");  // beyond 5.0 seconds
    active(77, "40");  // no entry has this item data
    active(5, "NULL"); // no value
    active(8, "NULL");
    const std::string before = tableDump(s().paths.working, "Install");
    open();
    win->Load_IMControl_Value();
    EXPECT_EQ(tableDump(s().paths.working, "Install"), before);
    EXPECT_EQ(find<QComboBox>("cboPM")->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>("cboMaxHours")->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>("cboVideoMuteTime")->currentIndex(), -1);
    EXPECT_EQ(win->Get_List_Selection("lstQuick"), std::nullopt);
    // A Null value shows as the default the profile carries for it.
    const long long default5 = scalar(s().paths.working, "SELECT InsDefault FROM Install WHERE MenuNum = 5");
    EXPECT_EQ(win->Get_Option_Index("optChLock"), default5);
    EXPECT_FALSE(win->control("imgDefault(5)")->isVisibleTo(win.get()));
    EXPECT_TRUE(win->loader.IM_Controls_Ready);
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST_F(LoaderTest, CheckBoxGroupsShowTheirBits)
{
    active(42, "5");
    active(101, "2", "'1'");
    open();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(qobject_cast<QCheckBox*>(win->member("chkAutoInputs", i))->isChecked(), i == 0 || i == 2) << i;
    EXPECT_EQ(qobject_cast<QCheckBox*>(win->member("chkAutoInputs", 8))->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(win->member("chkIRFeedback", 1)->isHidden());
    EXPECT_TRUE(find<QLabel>("lblBluetooth")->isHidden());

    active(42, "255");
    open();
    EXPECT_EQ(qobject_cast<QCheckBox*>(win->member("chkAutoInputs", 8))->checkState(), Qt::Checked);
}

TEST_F(LoaderTest, SlidersShowTheirPositionsAndDisplayedVolume)
{
    active(7, "255");
    active(9, "32");
    active(120, "0");
    open();
    EXPECT_EQ(find<QSlider>("sldStartVol")->value(), 0);
    EXPECT_TRUE(find<QCheckBox>("chkStartVol")->isChecked());
    EXPECT_EQ(find<QLabel>("lblStVolConverted")->text(), "");
    EXPECT_FALSE(find<QLabel>("lblStVolConverted")->isEnabled());
    EXPECT_EQ(find<QSlider>("sldMaxVol")->value(), 32);
    EXPECT_EQ(find<QLabel>("lblMaxVolConverted")->text(), "51");
    EXPECT_EQ(find<QSlider>("sldPsdoPwrOff")->value(), 1);
    EXPECT_TRUE(find<QCheckBox>("chkPsdoPwrOff")->isChecked());
}

// The window paints every part of the core's view: with the handlers quiet (no control's
// signal, no coupled handler), each control the steps name shows exactly what the steps
// leave it showing, on chassis with their own captions, removals and missing parts.
TEST_F(LoaderTest, TheWindowPaintsEveryPartOfTheView)
{
    const struct {
        int chassis, version;
        std::vector<std::pair<int, const char*>> values;
    } cases[] = {
        {94, 1, {{4, "InsVal = 7"}, {20, "InsVal = 16 + 5"}, {42, "InsVal = 6"}, {99, "InsVal = 255"}, {7, "InsVal = 255"}}},
        {137, 2, {{27, "InsVal = 1 + 16 + 64"}, {96, "InsVal = 3"}, {119, "InsVal = 253"}, {121, "InsVal = 6"}}},
        {42, 11, {{49, "InsVal = 5"}, {120, "InsVal = 0"}, {35, "InsVal = 1 + 4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chassis);
        loadTemplate(c.chassis, c.version);
        for (const auto& [item, assignment] : c.values)
            setRow(item, assignment);
        InstallerWindow& w = open();

        ProfilePaint paint = Paint_Profile(Read_Menu_Rows(s()), false, s().profile.Domain_Name_Mode);
        for (ItemPaint& item : paint.items)
            std::erase_if(item.steps, [](const PaintStep& step) { return step.kind == PaintKind::Coupled; });
        {
            std::vector<std::unique_ptr<QSignalBlocker>> quiet;
            for (QObject* o : w.findChildren<QObject*>())
                quiet.push_back(std::make_unique<QSignalBlocker>(o));
            for (const ItemPaint& item : paint.items)
                w.Paint_Item(item);
        }

        for (const auto& [name, want] : Painted_Controls(paint.items)) {
            SCOPED_TRACE(name.toStdString());
            QWidget* widget = name.startsWith("txtIndex(") ? w.indexEntry(name.section('(', 1).chopped(1).toInt())
                                                            : w.control(name);
            ASSERT_NE(widget, nullptr);
            if (want.enabled)
                EXPECT_EQ(!widget->testAttribute(Qt::WA_ForceDisabled), *want.enabled);
            if (want.shown)
                EXPECT_EQ(!widget->isHidden(), *want.shown);
            if (want.text) {
                if (auto* frame = qobject_cast<QGroupBox*>(widget))
                    EXPECT_EQ(frame->title(), *want.text);
                else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    EXPECT_EQ(button->text(), *want.text);
                else
                    EXPECT_EQ(qobject_cast<QLabel*>(widget)->text(), *want.text);
            }
            if (want.check)
                EXPECT_EQ(static_cast<int>(qobject_cast<QCheckBox*>(widget)->checkState()), *want.check == 2 ? 1 : *want.check * 2);
            if (want.checked)
                EXPECT_EQ(qobject_cast<QAbstractButton*>(widget)->isChecked(), *want.checked);
            if (want.active)
                EXPECT_TRUE(InstallerWindow::Entry_Has_Background(qobject_cast<QLabel*>(widget),
                                                                  *want.active ? EntryLook::Active : EntryLook::Inactive));
            if (want.slider)
                EXPECT_EQ(qobject_cast<QSlider*>(widget)->value(), *want.slider);
            if (auto* cbo = qobject_cast<QComboBox*>(widget)) {
                if (want.entries)
                    EXPECT_EQ(texts(cbo), [&] {
                        QStringList t;
                        for (const im::Entry& e : *want.entries)
                            t << e.text;
                        return t;
                    }());
                if (want.current)
                    EXPECT_EQ(cbo->currentIndex(), *want.current);
                if (want.shownText)
                    EXPECT_EQ(cbo->currentIndex() < 0 ? *want.shownText : cbo->currentText(), *want.shownText);
            } else if (auto* lst = qobject_cast<QListWidget*>(widget)) {
                if (want.entries) {
                    ASSERT_EQ(lst->count(), static_cast<int>(want.entries->size()));
                    for (int i = 0; i < lst->count(); ++i) {
                        EXPECT_EQ(lst->item(i)->text(), (*want.entries)[static_cast<std::size_t>(i)].text);
                        EXPECT_EQ(lst->item(i)->data(Qt::UserRole).toInt(), (*want.entries)[static_cast<std::size_t>(i)].data);
                    }
                }
                if (want.current && *want.current >= 0)
                    EXPECT_TRUE(lst->item(*want.current)->isSelected());
                else if (want.current)
                    EXPECT_TRUE(lst->selectedItems().isEmpty());
                if (want.selectedData) {
                    const QList<QListWidgetItem*> chosen = lst->selectedItems();
                    for (int i = 0; i < lst->count(); ++i)
                        if (lst->item(i)->data(Qt::UserRole).toInt() == *want.selectedData) {
                            ASSERT_EQ(chosen.size(), 1);
                            EXPECT_EQ(chosen.front(), lst->item(i));
                            break;
                        }
                }
            }
        }
    }
}

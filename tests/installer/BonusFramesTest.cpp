// The bonus frames of the Installer Menu window: what the loaders show, what typing,
// clicking and sliding store, the messages of the number and domain-name boxes, and the
// marks. Ends with the whole way of typed values into a TLX file.
#include "InstallerWindowFixture.h"

#include "installer/ui/BonusFrames.h"

#include "configlist/Moves.h"
#include "installer/BonusMarks.h"
#include "installer/BonusView.h"
#include "installer/MenuCatalogue.h"
#include "format/BonusRecords.h"
#include "format/Packets.h"
#include "format/WiFiEntries.h"
#include "tlx/TlxWrite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

using namespace tavro;
using tavro::test::exec;
using tavro::test::InstallerWindowTest;
using tavro::test::scalar;
using tavro::test::scalarText;

namespace {

using Key = std::pair<int, int>;

} // namespace

class BonusFramesTest : public InstallerWindowTest {
protected:
    // A chassis of the newest generation: server address, port and domain name, the start IP
    // channel with its source address, Wake On Wi-Fi, offsets, IGMP, Media Share and apps.
    // The start channel is the IP channel and the server is given by name, so the frames of
    // both stay offered.
    void openChassis(int chassis, int version)
    {
        loadTemplate(chassis, version);
        setRow(4, "InsVal = 253");
        setRow(119, "InsVal = 253");
        s().profile.Domain_Name_Mode = true;
        show();
    }
    void show()
    {
        open();
        win->show();
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        // The source address's frame, as the start-channel item offers it for an IP channel.
        win->control("fraIGMPv3")->setEnabled(true);
    }
    long long bonus(int category, int position)
    {
        return scalar(s().paths.working, "SELECT CateVal FROM Bonus WHERE CategoryID = " + std::to_string(category) +
                                             " AND CateNum = " + std::to_string(position));
    }
    void setBonus(const std::string& assignments, const std::string& where)
    {
        exec(s().paths.working, "UPDATE Bonus SET " + assignments + " WHERE " + where);
    }
    QLineEdit* box(const QString& name) { return find<QLineEdit>(name); }
    // Brings the box's page to the front and puts the focus into the box, which selects its
    // text, as the user's Tab would.
    QLineEdit* enter(const QString& name)
    {
        QLineEdit* b = box(name);
        for (QWidget* w = b; w; w = w->parentWidget())
            if (w->objectName().startsWith("fraTab("))
                win->ctl<QTabBar>("tabRTF")->setCurrentIndex(w->objectName().mid(7).chopped(1).toInt());
        b->setFocus(Qt::TabFocusReason);
        b->selectAll();
        QApplication::processEvents();
        return b;
    }
    std::vector<tavro::test::Shown>& shown() { return app.prompter().shown; }
    bool markShown(int frame) { return !win->control(QStringLiteral("imgBonusDefault(%1)").arg(frame))->isHidden(); }
};

TEST_F(BonusFramesTest, NumberBoxesStoreEachKeyAndRefuseTooLargeNumbers)
{
    struct Case {
        const char* box;
        const char* keys;
        std::vector<Key> rows;                  // rows written, first row traced after each key
        std::vector<long long> trace;           // the first row after each key
        std::vector<long long> final;           // every row at the end
        const char* message;                    // shown on the last key, or nullptr
        const char* focusAfter;                 // the box that has the focus at the end
    };
    const Case cases[] = {
        {"txtSTIPaddr(0)", "192", {{3, 1}}, {1, 19, 192}, {192}, nullptr, "txtSTIPaddr(1)"},
        {"txtSTIPaddr(0)", "256", {{3, 1}}, {2, 25, 25}, {25}, "A valid Octet is from 0 to 255.", "txtSTIPaddr(0)"},
        {"txtSTIPaddr(2)", "1a2", {{3, 3}}, {1, 1, 12}, {12}, nullptr, "txtSTIPaddr(2)"},
        {"txtSTPortAddr", "5004", {{3, 5}, {3, 6}}, {0, 0, 1, 19}, {19, 140}, nullptr, "txtSTPortAddr"},
        {"txtSTPortAddr", "65535", {{3, 5}, {3, 6}}, {0, 0, 2, 25, 255}, {255, 255}, nullptr, "txtSTProgNum"},
        {"txtVantixPortNum", "8080", {{2, 6}, {8, 1}, {2, 7}, {8, 2}}, {0, 0, 3, 31}, {31, 31, 144, 144}, nullptr,
         "txtVantixPortNum"},
        {"txtSTProgNum", "70000", {{3, 7}, {3, 8}}, {0, 0, 2, 27, 27}, {27, 88}, "A valid Program Number is from 0 to 65535.",
         "txtSTProgNum"},
        // A sixth digit is typed and refused, not cut off.
        {"txtSTProgNum", "655350", {{3, 7}, {3, 8}}, {0, 0, 2, 25, 255, 255}, {255, 255},
         "A valid Program Number is from 0 to 65535.", "txtSTProgNum"},
        {"txtVantixPortNum", "655350", {{2, 6}, {8, 1}, {2, 7}, {8, 2}}, {0, 0, 2, 25, 255, 255}, {255, 255, 255, 255},
         "A valid Port Address is from 0 to 65535.", "txtVantixPortNum"},
        {"txtSTPortAddr", "70000", {{3, 5}, {3, 6}}, {0, 0, 2, 27, 27}, {27, 88}, "A valid Port Address is from 0 to 65535.",
         "txtSTPortAddr"},
        {"txtSrcSTIPaddr(3)", "300", {{3, 13}}, {3, 30, 30}, {30}, "A valid Octet is from 0 to 255.", "txtSrcSTIPaddr(3)"},
    };
    openChassis(94, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys);
        shown().clear();
        QLineEdit* b = enter(c.box);
        ASSERT_TRUE(b->isEnabled());
        std::vector<long long> trace;
        for (const char* k = c.keys; *k; ++k) {
            QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*k)));
            trace.push_back(bonus(c.rows[0].first, c.rows[0].second));
        }
        EXPECT_EQ(trace, c.trace);
        std::vector<long long> final;
        for (const Key& k : c.rows)
            final.push_back(bonus(k.first, k.second));
        EXPECT_EQ(final, c.final);
        if (c.message) {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].text, c.message);
            EXPECT_EQ(shown()[0].title, "Invalid Entry");
            EXPECT_EQ(shown()[0].icon, Icon::Warning);
            EXPECT_EQ(b->selectedText(), b->text());
        } else {
            EXPECT_TRUE(shown().empty());
        }
        EXPECT_EQ(QApplication::focusWidget(), win->control(c.focusAfter));
        // A box holding a number above its limit keeps the focus: put a valid one in first.
        if (c.message)
            b->setText("0");
    }
}

TEST_F(BonusFramesTest, AddressBoxesTakeTheirDotsAndPastedAddresses)
{
    struct Case {
        const char* name;
        std::vector<Key> rows; // the rows of the four octets
    };
    const Case cases[] = {
        {"txtSTIPaddr", {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
        {"txtSrcSTIPaddr", {{3, 10}, {3, 11}, {3, 12}, {3, 13}}},
        {"txtVantixIPaddr", {{2, 2}, {2, 3}, {2, 4}, {2, 5}}},
    };
    openChassis(94, 1);
    const auto stored = [this](const Case& c) {
        std::vector<long long> v;
        for (const Key& k : c.rows)
            v.push_back(bonus(k.first, k.second));
        return v;
    };
    const auto shownAddress = [this](const Case& c) {
        QStringList parts;
        for (int i = 0; i < 4; ++i)
            parts << box(QStringLiteral("%1(%2)").arg(c.name).arg(i))->text();
        return parts.join('.');
    };
    // Ctrl+V as a keyboard gives it (its text is the control character, not "v").
    const auto paste = [](QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(target, &press);
    };
    // The server's address boxes, as a data channel by IP address offers them.
    win->control("fraBonusItem(6)")->setEnabled(true);
    win->control("fraBonusItem(6)")->raise();
    for (int i = 0; i < 4; ++i)
        win->control(QStringLiteral("txtVantixIPaddr(%1)").arg(i))->setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown().clear();
        // Typed as written, each "." moving to the next box (also after a third digit).
        enter(QStringLiteral("%1(0)").arg(c.name));
        for (QChar k : QStringLiteral("239.10.1.20"))
            QTest::keyClicks(QApplication::focusWidget(), QString(k));
        EXPECT_EQ(shownAddress(c), "239.10.1.20");
        EXPECT_EQ(stored(c), (std::vector<long long>{239, 10, 1, 20}));

        // Pasted into any of the boxes: all four filled and stored.
        QApplication::clipboard()->setText("232.1.2.3");
        paste(enter(QStringLiteral("%1(2)").arg(c.name)));
        EXPECT_EQ(shownAddress(c), "232.1.2.3");
        EXPECT_EQ(stored(c), (std::vector<long long>{232, 1, 2, 3}));
        EXPECT_TRUE(shown().empty());

        // A bad octet: the octet message, nothing changed.
        QApplication::clipboard()->setText("10.0.0.999");
        paste(enter(QStringLiteral("%1(0)").arg(c.name)));
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text, "A valid Octet is from 0 to 255.");
        EXPECT_EQ(shownAddress(c), "232.1.2.3");
        EXPECT_EQ(stored(c), (std::vector<long long>{232, 1, 2, 3}));
    }
}

TEST_F(BonusFramesTest, LeavingANumberBox)
{
    openChassis(94, 1);
    setBonus("CateVal = 7", "CategoryID = 3 AND CateNum = 1");

    // Left empty or with leading zeros: the plain number shows, nothing is stored.
    for (const char* text : {"", "007"}) {
        QLineEdit* b = enter("txtSTIPaddr(0)");
        b->setText(text);
        QTest::keyClick(b, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(b->text(), QString::number(QString(text).toInt()));
        EXPECT_EQ(bonus(3, 1), 7);
    }
    EXPECT_TRUE(shown().empty());

    // Left with 300: the message, the focus back in the box, its text kept and selected.
    QLineEdit* src = enter("txtSrcSTIPaddr(0)");
    QTest::keyClicks(src, "300");
    shown().clear();
    QTest::keyClick(src, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "A valid Octet is from 0 to 255.");
    EXPECT_EQ(QApplication::focusWidget(), src);
    EXPECT_EQ(src->text(), "300");
    EXPECT_EQ(src->selectedText(), "300");
    EXPECT_EQ(bonus(3, 10), 30);
}

TEST_F(BonusFramesTest, ClicksAndSlidersWriteEveryRowOfTheSetting)
{
    openChassis(94, 1);
    auto click = [&](const char* group, int index) {
        auto* b = qobject_cast<QAbstractButton*>(win->member(group, index));
        ASSERT_NE(b, nullptr);
        b->click();
    };
    auto chooseShare = [&](int combo, int position) {
        auto* cbo = qobject_cast<QComboBox*>(win->member("cboMediaShare", combo));
        ASSERT_NE(cbo, nullptr);
        cbo->setCurrentIndex(position);
        Q_EMIT cbo->activated(position);
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<Key> rows;
        long long value;
    };
    const std::vector<Case> cases = {
        {"audio offset -12", [&] { find<QSlider>("sldAudioOffset")->setValue(-12); }, {{1, 2}, {5, 2}, {7, 3}}, -12},
        {"PCR offset 50", [&] { find<QSlider>("sldPCROffset")->setValue(50); }, {{1, 4}, {5, 4}, {7, 5}}, 50},
        {"Magic Packet Update", [&] { click("optMagicPacket", 1); }, {{1, 1}, {5, 1}, {7, 2}}, 16},
        {"then Wake-Up Frame Power ON", [&] { click("optWakeFrame", 2); }, {{1, 1}, {5, 1}, {7, 2}}, 18},
        {"IGMPv3", [&] { click("optIGMPver", 3); }, {{5, 5}, {7, 6}}, 3},
        {"IGMPv2", [&] { click("optIGMPver", 2); }, {{5, 5}, {7, 6}}, 2},
        {"Mediora and DMR only",
         [&] {
             chooseShare(0, 1);
             chooseShare(2, 1);
             chooseShare(3, 0);
         },
         {{5, 6}, {7, 7}},
         5},
        {"RTP", [&] {
             auto* cbo = find<QComboBox>("cboSTIPType");
             cbo->setCurrentIndex(1);
             Q_EMIT cbo->activated(1);
         }, {{3, 9}}, 1},
        {"Wake On Wi-Fi Power ON", [&] { click("optWiFiMagicPacket", 2); }, {{7, 1}}, 2},
    };
    for (const Case& c : cases) {
        c.act();
        for (const Key& k : c.rows)
            EXPECT_EQ(bonus(k.first, k.second), c.value) << c.what << " row " << k.first << "," << k.second;
    }
    EXPECT_EQ(find<QSlider>("sldAudioOffset")->toolTip(), "-120");
    auto* shownValue = win->findChild<QLabel*>("sldAudioOffsetValue");
    ASSERT_NE(shownValue, nullptr);
    EXPECT_EQ(shownValue->text(), "-120");
    EXPECT_EQ(find<QSlider>("sldPCROffset")->toolTip(), "500");
}

TEST_F(BonusFramesTest, DomainNameBox)
{
    openChassis(94, 1);
    QLineEdit* name = enter("txtVantixDomainName");
    EXPECT_EQ(name->text(), "Type_DNS_Entry");

    // Typing replaces the placeholder; a blank is dropped.
    QTest::keyClicks(name, "tv host");
    EXPECT_EQ(name->text(), "tvhost");
    EXPECT_EQ(scalarText(s().paths.working, "SELECT CateTxt FROM Bonus WHERE CategoryID = 8 AND CateNum = 3"), "tvhost");
    EXPECT_TRUE(markShown(13));

    // Left empty: the message, and the placeholder is put back and stored.
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Vantix IP Domain Name\r\nDNS Entry Required!");
    EXPECT_EQ(shown()[0].title, "Invalid Entry");
    EXPECT_EQ(name->text(), "Type_DNS_Entry");
    EXPECT_EQ(scalarText(s().paths.working, "SELECT CateTxt FROM Bonus WHERE CategoryID = 8 AND CateNum = 3"),
              "Type_DNS_Entry");
    EXPECT_FALSE(markShown(13));

    // One letter typed afterwards clears the placeholder first and is stored alone.
    s().profile.Domain_Name_Mode = false;
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, "x");
    EXPECT_EQ(scalarText(s().paths.working, "SELECT CateTxt FROM Bonus WHERE CategoryID = 8 AND CateNum = 3"), "x");
    EXPECT_TRUE(s().profile.Domain_Name_Mode);
}

TEST_F(BonusFramesTest, LoaderShowsValidCategoriesOnly)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::vector<int> offered;  // frames enabled with the active look
        std::vector<int> greyed;   // frames disabled with the inactive look
    };
    // The server's frames 6, 7 and 13 also follow the data channel (#119), which offers
    // either the address or the name, and the Start IP Channel frame 8 follows the start
    // channel (#4); they are left to those items' tests.
    const std::vector<Case> cases = {
        {"newest generation", [&] { loadTemplate(94, 1); }, {1, 2, 3, 4, 9, 10, 11, 12}, {}},
        {"an invalid category with active rows",
         [&] {
             loadTemplate(94, 1);
             setBonus("ValidCategory = 0", "CategoryID = 7");
         },
         {11},
         {1, 2, 3, 4, 9, 10, 12}},
        {"a chassis without a bonus template", [&] { loadTemplate(5, 12); }, {}, {1, 2, 3, 4, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        c.prepare();
        open();
        for (int f : c.offered) {
            EXPECT_TRUE(win->control(QStringLiteral("fraBonusItem(%1)").arg(f))->isEnabled()) << c.what << " frame " << f;
            EXPECT_TRUE(InstallerWindow::Entry_Has_Background(win->bonusIndexEntry(f), EntryLook::Active)) << c.what << f;
        }
        for (int f : c.greyed) {
            EXPECT_FALSE(win->control(QStringLiteral("fraBonusItem(%1)").arg(f))->isEnabled()) << c.what << " frame " << f;
            EXPECT_TRUE(InstallerWindow::Entry_Has_Background(win->bonusIndexEntry(f), EntryLook::Inactive)) << c.what << f;
        }
    }
}

TEST_F(BonusFramesTest, LoaderShowsValues)
{
    // Chassis 93 has the server port in category 2 only: (2,6) = 31, (2,7) = 144 is port 8080.
    loadTemplate(93, 2);
    setBonus("CateVal = 31", "CategoryID = 2 AND CateNum = 6");
    setBonus("CateVal = 144", "CategoryID = 2 AND CateNum = 7");
    setBonus("CateVal = 19", "CategoryID = 3 AND CateNum = 7");
    setBonus("CateVal = 140", "CategoryID = 3 AND CateNum = 8");
    setBonus("CateVal = 17", "CategoryID = 5 AND CateNum = 1"); // wake-up Update, magic packet Update
    setBonus("CateVal = -7", "CategoryID = 5 AND CateNum = 3");
    open();
    EXPECT_EQ(find<QLineEdit>("txtVantixPortNum")->text(), "8080");
    EXPECT_EQ(find<QLineEdit>("txtSTProgNum")->text(), "5004");
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(win->member("optWakeFrame", 1))->isChecked());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(win->member("optMagicPacket", 1))->isChecked());
    // Its template removes Power ON from the wake-up frame, and three Media Share switches.
    EXPECT_TRUE(win->member("optWakeFrame", 2)->isHidden());
    EXPECT_TRUE(win->member("cboMediaShare", 1)->isHidden());
    EXPECT_FALSE(win->member("cboMediaShare", 0)->isHidden());
    EXPECT_EQ(find<QSlider>("sldVideoOffset")->value(), -7);
    EXPECT_EQ(find<QSlider>("sldVideoOffset")->toolTip(), "-70");
    EXPECT_FALSE(win->Source_Address_Supported());

    // Chassis 40 has no magic packet: its wake-up group lists a number that is none of its
    // options.
    loadTemplate(40, 2);
    open();
    EXPECT_TRUE(win->control("fraMagicPacket")->isHidden());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(win->member("optWakeFrame", 2))->isChecked());

    // A pending request for defaults writes them into the valid categories only, low bytes
    // shown with their high byte included.
    loadTemplate(94, 1);
    setBonus("CateVal = 9", "CategoryID IN (1, 3) AND CateNum IN (1, 6)");
    open();
    EXPECT_TRUE(win->Source_Address_Supported());
    s().profile.Apply_Defaults = true;
    win->bonus().Load_BonusControl_Value();
    EXPECT_EQ(bonus(3, 1), 0);
    EXPECT_EQ(bonus(3, 6), 0);
    EXPECT_EQ(bonus(1, 1), 9);
    EXPECT_FALSE(s().profile.Apply_Defaults);
}

// The loader paints every field of the core's view of the bonus rows into the control of
// that name; painting again without clearing first (as after a failed store) changes nothing.
TEST_F(BonusFramesTest, LoaderPaintsEveryFieldOfTheBonusView)
{
    struct Case {
        int chassis, version;
        std::vector<std::pair<const char*, const char*>> rows; // assignment, where
    };
    const Case cases[] = {
        {93, 2,
         {{"CateVal = 31", "CategoryID = 2 AND CateNum = 6"}, {"CateVal = 144", "CategoryID = 2 AND CateNum = 7"},
          {"CateVal = 17", "CategoryID = 5 AND CateNum = 1"}, {"CateVal = -7", "CategoryID = 5 AND CateNum = 3"},
          {"CateVal = 5", "CategoryID = 5 AND CateNum = 6"}, {"CateVal = 1", "CategoryID = 3 AND CateNum = 9"}}},
        {94, 1,
         {{"CateTxt = 'tv.hotel.xy'", "CategoryID = 8 AND CateNum = 3"}, {"CateVal = 1", "CategoryID = 6 AND CateNum = 2"},
          {"CateVal = 10", "CategoryID = 3 AND CateNum = 10"}, {"CateVal = 2", "CategoryID = 7 AND CateNum = 1"},
          {"CateVal = 50", "CategoryID = 7 AND CateNum = 5"}}},
        {40, 2, {{"CateVal = -50", "CategoryID = 1 AND CateNum = 2"}}},
    };
    const auto ownEnabled = [](QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); };
    for (const Case& c : cases) {
        loadTemplate(c.chassis, c.version);
        for (const auto& [assignment, where] : c.rows)
            setBonus(assignment, where);
        open();
        win->bonus().Clear_BonusControl_Value();
        const BonusView view = Bonus_View(Read_Bonus_Rows(s()), Bonus_Template_Keys(s()));
        ASSERT_FALSE(view.controls.empty());
        for (int pass = 0; pass < 2; ++pass) {
            win->bonus().Load_BonusControl_Value();
            for (const BonusControlView& v : view.controls) {
                const std::string where = std::to_string(c.chassis) + " pass " + std::to_string(pass) + " " + v.name.toStdString();
                QWidget* w = win->control(v.name);
                ASSERT_TRUE(w || v.kind == BonusShows::Options) << where;
                switch (v.kind) {
                case BonusShows::Options:
                    for (const BonusOption& o : v.options) {
                        auto* b = qobject_cast<QAbstractButton*>(win->member(v.name, o.index));
                        ASSERT_NE(b, nullptr) << where << o.index;
                        EXPECT_EQ(b->text(), o.caption) << where << o.index;
                        EXPECT_EQ(b->isHidden(), o.hidden) << where << o.index;
                        EXPECT_EQ(b->isChecked(), v.shown && o.index == v.value) << where << o.index;
                        EXPECT_TRUE(ownEnabled(b)) << where << o.index;
                    }
                    break;
                case BonusShows::Slider: {
                    auto* sld = qobject_cast<QSlider*>(w);
                    EXPECT_EQ(sld->value(), v.value) << where;
                    EXPECT_EQ(sld->toolTip(), QString::number(v.value * 10)) << where;
                    EXPECT_TRUE(ownEnabled(sld)) << where;
                    break;
                }
                case BonusShows::Box:
                    EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), v.text) << where;
                    EXPECT_TRUE(ownEnabled(w)) << where;
                    break;
                case BonusShows::Entry:
                    EXPECT_EQ(qobject_cast<QComboBox*>(w)->currentIndex(), v.value) << where;
                    EXPECT_EQ(w->isHidden(), !v.shown) << where;
                    EXPECT_TRUE(ownEnabled(w)) << where;
                    break;
                case BonusShows::Apps: {
                    auto* lst = qobject_cast<QListWidget*>(w);
                    ASSERT_EQ(lst->count(), static_cast<int>(v.apps.size())) << where;
                    for (int i = 0; i < lst->count(); ++i) {
                        const BonusApp& shownApp = v.apps[static_cast<std::size_t>(i)];
                        EXPECT_EQ(lst->item(i)->text(), shownApp.caption) << where << i;
                        EXPECT_EQ(lst->item(i)->data(Qt::UserRole).toInt(), shownApp.position) << where << i;
                        EXPECT_EQ(lst->item(i)->checkState() == Qt::Checked, shownApp.checked) << where << i;
                    }
                    EXPECT_TRUE(ownEnabled(lst)) << where;
                    break;
                }
                case BonusShows::Part:
                    EXPECT_EQ(w->isHidden(), !v.shown) << where;
                    if (v.shown) {
                        EXPECT_TRUE(ownEnabled(w)) << where;
                    }
                    break;
                }
            }
            for (const BonusFrameView& f : view.frames) {
                const std::string where = std::to_string(c.chassis) + " frame " + std::to_string(f.frame);
                auto* frame = win->ctl<QGroupBox>(arrayName("fraBonusItem", f.frame));
                EXPECT_EQ(frame->title(), f.title) << where;
                EXPECT_EQ(frame->isEnabled(), f.available) << where;
                // An active entry may carry the mark's background; the marks are not the view's.
                QLabel* entry = win->bonusIndexEntry(f.frame);
                EXPECT_EQ(InstallerWindow::Entry_Has_Background(entry, EntryLook::Active) ||
                              InstallerWindow::Entry_Has_Background(entry, EntryLook::Marked),
                          f.entryActive)
                    << where;
            }
            EXPECT_EQ(win->Source_Address_Supported(), view.sourceAddress);
        }
    }
}

TEST_F(BonusFramesTest, PreloadedAppsMarkFollowsEveryApp)
{
    loadTemplate(94, 1);
    // Apps 2 and 3 differ from their default (0).
    setBonus("CateVal = 1", "CategoryID = 6 AND CateNum IN (2, 3)");
    show();
    auto* apps = find<QListWidget>("lstPreloadApps");
    ASSERT_EQ(apps->count(), 10);
    EXPECT_TRUE(markShown(11));

    auto clickApp = [&](int row) {
        const QRect r = apps->visualItemRect(apps->item(row));
        QTest::mouseClick(apps->viewport(), Qt::LeftButton, {}, r.center() + QPoint(r.width() / 4, 0));
    };
    clickApp(1); // one click switches app 2 back, once
    EXPECT_EQ(bonus(6, 2), 0);
    EXPECT_EQ(apps->item(1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(markShown(11));

    // Marking off and on again counts the apps afresh.
    auto* toggle = win->findChild<QAction*>("MnuAutoTemp");
    toggle->trigger();
    EXPECT_FALSE(markShown(11));
    toggle->trigger();
    EXPECT_TRUE(markShown(11));

    clickApp(2);
    EXPECT_EQ(bonus(6, 3), 0);
    EXPECT_FALSE(markShown(11));
    EXPECT_TRUE(InstallerWindow::Entry_Has_Background(win->bonusIndexEntry(11), EntryLook::Active));

    // A click on another entry checks it: again exactly once.
    clickApp(5);
    EXPECT_EQ(bonus(6, 6), 1);
    EXPECT_EQ(apps->item(5)->checkState(), Qt::Checked);
    EXPECT_TRUE(markShown(11));
}

// Bonus values and two Wi-Fi zones typed in the window reach the TLX file as typed.
TEST_F(BonusFramesTest, TypedValuesReachTheTlxFile)
{
    openChassis(94, 1);
    const char* octets[] = {"239", "1", "2", "3"};
    for (int i = 0; i < 4; ++i)
        QTest::keyClicks(enter(QStringLiteral("txtSTIPaddr(%1)").arg(i)), octets[i]);
    QTest::keyClicks(enter("txtSTPortAddr"), "5004");
    QTest::keyClicks(enter("txtVantixPortNum"), "8080");
    QTest::keyClicks(enter("txtVantixDomainName"), "tv.example");
    find<QSlider>("sldAudioOffset")->setValue(-12);
    qobject_cast<QAbstractButton*>(win->member("optIGMPver", 2))->click();

    // Two zones: one open, one with a key.
    auto chooseZone = [&](const char* zone) {
        auto* cbo = find<QComboBox>("cboWiFiZone");
        cbo->setCurrentIndex(cbo->findText(zone));
        Q_EMIT cbo->activated(cbo->currentIndex());
    };
    auto chooseType = [&](const char* type) {
        auto* cbo = find<QComboBox>("cboSecType");
        cbo->setCurrentIndex(cbo->findText(type));
        Q_EMIT cbo->activated(cbo->currentIndex());
    };
    chooseZone("3");
    QTest::keyClicks(find<QLineEdit>("txtSSID"), "Lobby");
    chooseType("None");
    chooseZone("12");
    QTest::keyClicks(find<QLineEdit>("txtSSID"), "Guest Wing");
    chooseType("WPA2-PSK(AES)");
    QTest::keyClicks(find<QLineEdit>("txtSecKey"), "s3cret!!");
    ASSERT_TRUE(shown().empty()) << shown()[0].text.toStdString();

    const MoveResult moved = Profile_To_List(s());
    ASSERT_TRUE(moved.moved) << moved.error.toStdString();
    s().list.List_Has_Items = true;
    const QString file = QDir(app.dir()).filePath("typed.tlx");
    ASSERT_EQ(Save_List_File(s(), file), QString());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray image = f.readAll();
    const std::vector<tlx::Frame> frames = tlx::Walk_Frames(image);

    const tlx::Frame* profile = tlx::Find_Frame(frames, tlx::kIMZoned11, 94, 1, 0);
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(profile->payload.size(), tlx::kProfileBytes);
    for (int item : {4, 119})
        EXPECT_EQ(static_cast<quint8>(profile->payload[item]), 253) << item;
    EXPECT_EQ(static_cast<long long>(static_cast<quint8>(profile->payload[2])), value(2));

    const tlx::Frame* bonusPacket = tlx::Find_Frame(frames, tlx::kBonusZoned, 94, 1, 0);
    ASSERT_NE(bonusPacket, nullptr);
    std::map<int, QByteArray> records;
    for (const tlx::CategoryRecord& r : tlx::Category_Records(bonusPacket->payload))
        records[r.category] = r.values.toByteArray();
    ASSERT_TRUE(records.count(3));
    EXPECT_EQ(records[3].left(6), QByteArray::fromHex("ef010203138c"));
    // The server was given by name: its port goes with the name, the address record stays out.
    EXPECT_EQ(records.count(2), 0u);
    EXPECT_EQ(records[8].left(2), QByteArray::fromHex("1f90"));
    EXPECT_EQ(records[8].mid(2), "tv.example");
    EXPECT_EQ(static_cast<quint8>(records[7][2]), 256 - 12);
    EXPECT_EQ(static_cast<quint8>(records[7][5]), 2);

    const tlx::Frame* wifi = tlx::Find_Frame(frames, tlx::kWiFi, 94, 1, 0);
    ASSERT_NE(wifi, nullptr);
    const std::vector<WiFiEntry> zones = tlx::WiFi_Entries(wifi->payload);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].zone, 3);
    EXPECT_EQ(zones[0].ssid, "Lobby");
    EXPECT_EQ(zones[0].security, 0);
    EXPECT_EQ(zones[0].key, "");
    EXPECT_EQ(zones[1].zone, 12);
    EXPECT_EQ(zones[1].ssid, "Guest Wing");
    EXPECT_EQ(zones[1].security, 4);
    EXPECT_EQ(zones[1].key, "s3cret!!");
}

// The data channel "IP Domain Name" with the name box left empty stores the placeholder, as
// the box shows it; ">>" refuses the profile until a name is typed.
TEST_F(BonusFramesTest, ServerNameMustBeTypedBeforeTheProfileGoesIntoTheList)
{
    loadTemplate(94, 1);
    setRow(119, "InsVal = 0");
    show();
    auto* data = find<QComboBox>("cboDataChannel");
    data->setCurrentIndex(data->findText("IP Domain Name"));
    QLineEdit* name = box("txtVantixDomainName");
    EXPECT_EQ(name->text(), "Type_DNS_Entry");
    name = enter("txtVantixDomainName");
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Vantix IP Domain Name\r\nDNS Entry Required!");
    EXPECT_EQ(scalarText(s().paths.working, "SELECT CateTxt FROM Bonus WHERE CategoryID = 8 AND CateNum = 3"),
              "Type_DNS_Entry");
    ASSERT_TRUE(s().profile.Domain_Name_Mode);

    shown().clear();
    MoveResult r = Profile_To_List(s());
    EXPECT_FALSE(r.moved);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.startsWith("The Vantix server is given by its domain name, but \"Vantix IP Domain "
                                           "Name\" holds no name."))
        << shown()[0].text.toStdString();
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Installer_Menu"), 0);

    QTest::keyClicks(enter("txtVantixDomainName"), "tv.example");
    shown().clear();
    r = Profile_To_List(s());
    EXPECT_TRUE(r.moved) << r.error.toStdString();
    EXPECT_TRUE(shown().empty());
    EXPECT_NE(tavro::test::tableDump(s().paths.list, "Bonus_Menu").find(" tv.example"), std::string::npos);
}

// Pictures of the pages with bonus frames and Wi-Fi zones, values loaded, for looking at
// them as an installer would. Not run by default (see Screenshots.cpp).
TEST_F(BonusFramesTest, DISABLED_ScreenshotBonusPages)
{
    loadTemplate(94, 1);
    setRow(4, "InsVal = 253");
    setRow(119, "InsVal = 253");
    setBonus("CateVal = 239", "CategoryID = 3 AND CateNum = 1");
    setBonus("CateVal = 19", "CategoryID = 3 AND CateNum = 5");
    setBonus("CateVal = 140", "CategoryID = 3 AND CateNum = 6");
    setBonus("CateVal = 10", "CategoryID = 2 AND CateNum = 2");
    setBonus("CateVal = 31", "(CategoryID = 2 AND CateNum = 6) OR (CategoryID = 8 AND CateNum = 1)");
    setBonus("CateVal = 144", "(CategoryID = 2 AND CateNum = 7) OR (CategoryID = 8 AND CateNum = 2)");
    setBonus("CateVal = -12", "CategoryID = 7 AND CateNum = 3");
    setBonus("CateVal = 1", "CategoryID = 6 AND CateNum IN (2, 7)");
    setBonus("CateTxt = 'vantix.hotel.example'", "CategoryID = 8 AND CateNum = 3");
    exec(s().paths.working, "INSERT INTO WiFi VALUES (1, 'Lobby', 0, ''), (2, 'Guest Wing North', 4, 'secret'),"
                            " (17, 'Conference', 6, 'conf-2024')");
    s().store.WiFi_Present = true;
    show();
    const QString dir = qEnvironmentVariable("TAVRO_SHOTS_DIR", QDir::tempPath());
    auto* tabs = win->ctl<QTabBar>("tabRTF");
    for (int tab : {static_cast<int>(im::Page::Tuning), static_cast<int>(im::Page::Vantix), static_cast<int>(im::Page::Lan)}) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        EXPECT_TRUE(win->grab().save(QDir(dir).filePath(QStringLiteral("bonus-%1.png").arg(tabs->tabText(tab)))));
    }
}

// A bonus store the database refuses puts the box back to the stored value and says so.
TEST_F(BonusFramesTest, AFailedStorePutsTheBoxBackToTheStoredValue)
{
    openChassis(94, 1);
    exec(s().paths.working, "CREATE TRIGGER refuse BEFORE UPDATE ON Bonus BEGIN SELECT RAISE(ABORT, 'database or disk "
                            "is full'); END");
    struct Case {
        const char* box;
        Key row;
    };
    for (const Case& c : {Case{"txtSTIPaddr(0)", {3, 1}}, Case{"txtSTPortAddr", {3, 5}}}) {
        SCOPED_TRACE(c.box);
        shown().clear();
        const long long stored = bonus(c.row.first, c.row.second);
        const QString before = box(c.box)->text();
        enter(c.box);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        EXPECT_EQ(bonus(c.row.first, c.row.second), stored);
        EXPECT_EQ(box(c.box)->text(), before);
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().front().text, "The change could not be stored (database or disk is full).\n\nThe window shows the "
                                        "stored value again.");
    }
}

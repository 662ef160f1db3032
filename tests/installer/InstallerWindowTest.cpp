// The Installer Menu window built from the item catalogue: pages, frames, controls, Index
// entries and navigation.
#include "InstallerWindowFixture.h"

#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <map>

using namespace tavro;
using tavro::test::InstallerWindowTest;

namespace {

// Builds a control-array name the way the window's lookups expect it, e.g. ("fraTab", 3) gives
// "fraTab(3)".
QString arrayName(const char* name, int index)
{
    return QString::fromLatin1(name) + '(' + QString::number(index) + ')';
}

// The caption a built control shows, whatever its kind.
QString captionOf(QWidget* w)
{
    // Tried in order as button, label and group box; any other kind yields an empty caption, so a
    // non-empty catalogue caption on such a control cannot match.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

// isAncestorOf holds at any depth, so a frame nested in a sub-frame of the page still counts as
// shown on that page.
bool shownOnPage(QWidget* w, QWidget* page)
{
    return page->isAncestorOf(w);
}

} // namespace

// The tab bar and the page stack are separate widgets; this pins their pairing and checks that the
// Index page is page 0 and is shown on opening.
TEST_F(InstallerWindowTest, TenTabsShowTheFirstTenPagesAndTheIndexComesFirst)
{
    open();
    auto* tabs = find<QTabBar>("tabRTF");
    ASSERT_NE(tabs, nullptr);
    const QStringList captions = {"Index", "User", "Tuning", "Audio", "Aux Inputs", "STB I/O", "Video", "Hospital", "Vantix", "LAN"};
    ASSERT_EQ(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    // Eleven pages, 0 to 10, are built against ten tabs, so page 10 exists without a tab of its
    // own.
    for (int p = 0; p <= 10; ++p)
        EXPECT_NE(win->control(arrayName("fraTab", p)), nullptr) << p;
    auto* stack = win->findChild<QStackedWidget*>("stkPages");
    EXPECT_EQ(stack->currentWidget(), win->control("fraTab(0)"));
    // Selecting tab 3 must swap the stack to fraTab(3): tab index and page index are the same
    // number.
    tabs->setCurrentIndex(3);
    EXPECT_EQ(stack->currentWidget(), win->control("fraTab(3)"));
}

// Every item and bonus frame of the catalogue, found in the built window with its texts.
TEST_F(InstallerWindowTest, EveryCatalogueItemIsBuiltWithItsFrameControlsIndexEntryAndTooltips)
{
    open();
    for (const im::MenuItem& m : im::Menu_Items()) {
        SCOPED_TRACE("item " + std::to_string(m.number));
        // An item with a frameItem has no frame of its own; its controls sit in the host item's
        // frame, and that frame must appear on the host's page.
        const int frameItem = m.frameItem ? m.frameItem : m.number;
        const im::MenuItem* host = im::Find_Menu_Item(frameItem);
        ASSERT_NE(host, nullptr);
        auto* frame = win->ctl<QGroupBox>(arrayName("fraMenuItem", frameItem));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(shownOnPage(frame, win->control(arrayName("fraTab", static_cast<int>(host->page)))));
        // The title, the tooltip and the mark picture belong to the frame's owner, so they are
        // checked only for items that are not hosted.
        if (!m.frameItem) {
            EXPECT_EQ(frame->title(), m.title);
            EXPECT_EQ(frame->toolTip(), m.tooltip);
            EXPECT_TRUE(frame->isAncestorOf(win->control(arrayName("imgDefault", m.number))));
        }
        for (const im::Control& c : m.controls) {
            SCOPED_TRACE(c.name.toStdString());
            // With a member list, each member is found by its index, and its tooltip falls back to
            // the control's tooltip when the member has none of its own.
            if (!c.members.empty()) {
                for (const im::Member& mem : c.members) {
                    QWidget* b = win->member(c.name, mem.index);
                    ASSERT_NE(b, nullptr) << mem.index;
                    EXPECT_TRUE(frame->isAncestorOf(b));
                    EXPECT_EQ(captionOf(b), mem.caption);
                    EXPECT_EQ(b->toolTip(), mem.tooltip.isEmpty() ? c.tooltip : mem.tooltip);
                }
                continue;
            }
            // An array given only by a count is checked just for the existence of members 0 to
            // count-1.
            if (c.count > 0) {
                for (int i = 0; i < c.count; ++i)
                    EXPECT_NE(win->member(c.name, i), nullptr) << i;
                continue;
            }
            QWidget* w = win->control(c.name);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(frame->isAncestorOf(w));
            EXPECT_EQ(w->toolTip(), c.tooltip);
            // Only these three kinds show the catalogue caption; other kinds are checked for
            // parent and tooltip alone.
            if (c.type == im::ControlType::Label || c.type == im::ControlType::CheckBox ||
                c.type == im::ControlType::SubFrame) {
                EXPECT_EQ(captionOf(w), c.caption);
            }
            // A slider must also carry the catalogue's range, step sizes and tick spacing exactly.
            if (c.type == im::ControlType::Slider) {
                auto* sld = qobject_cast<QSlider*>(w);
                ASSERT_NE(sld, nullptr);
                EXPECT_EQ(sld->minimum(), c.minimum);
                EXPECT_EQ(sld->maximum(), c.maximum);
                EXPECT_EQ(sld->singleStep(), c.smallStep);
                EXPECT_EQ(sld->pageStep(), c.largeStep);
                EXPECT_EQ(sld->tickInterval(), c.tickInterval);
            }
        }
        // The Index's own wording until the loader gives an item with a control its row's
        // caption (the window has loaded the blank rows, which carry the built-in titles).
        QLabel* entry = win->indexEntry(m.number);
        // An item without Index wording gets no entry at all.
        if (m.indexText.isEmpty()) {
            EXPECT_EQ(entry, nullptr);
        } else {
            ASSERT_NE(entry, nullptr);
            const std::optional<MenuRow> row = Read_Menu_Row(s(), m.number);
            // A row with a BoxName and Caption set makes the entry show the plain form of the
            // item's title; item 122, and any row lacking either, keeps the Index wording.
            const bool captioned = row && !row->BoxName.isEmpty() && row->Caption && m.number != 122;
            EXPECT_EQ(entry->text(), captioned ? im::Plain_Caption(m.title) : m.indexText);
        }
    }
    // Bonus frames get the same frame, page, tooltip, mark picture and Index checks; only their
    // single controls, with neither members nor a count, are checked for presence.
    for (const im::BonusFrame& f : im::Bonus_Frames()) {
        SCOPED_TRACE("bonus frame " + std::to_string(f.frame));
        auto* frame = win->ctl<QGroupBox>(arrayName("fraBonusItem", f.frame));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(shownOnPage(frame, win->control(arrayName("fraTab", static_cast<int>(f.page)))));
        EXPECT_EQ(frame->toolTip(), f.tooltip);
        EXPECT_TRUE(frame->isAncestorOf(win->control(arrayName("imgBonusDefault", f.frame))));
        ASSERT_NE(win->bonusIndexEntry(f.frame), nullptr);
        EXPECT_EQ(win->bonusIndexEntry(f.frame)->text(), f.indexText);
        for (const im::Control& c : f.controls) {
            if (c.members.empty() && c.count == 0) {
                EXPECT_NE(win->control(c.name), nullptr) << c.name.toStdString();
            }
        }
    }
    // The Wi-Fi Zones Index entry is looked up by name, outside the catalogue loops.
    EXPECT_EQ(find<QLabel>("txtWiFiZonesIndex")->text(), "Wi-Fi Zones");
}

// The controls' own tooltips are exactly those the window's design lists; a control without
// one in that list has none. The frames' tooltips are checked above; the mark pictures, the
// offset sliders (whose tip is their value) and the buttons inside a text box (the key's
// reveal) have their own.
TEST_F(InstallerWindowTest, ControlsCarryExactlyTheirOwnTooltips)
{
    open();
    std::map<QString, QString> found;
    // Collects every named widget that has a tooltip, keyed by object name, except frame-level
    // tips, mark pictures and any name ending in Offset.
    for (QWidget* w : win->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (w->toolTip().isEmpty() || name.isEmpty() || name.startsWith("fraMenuItem(") ||
            name.startsWith("fraBonusItem(") || name.startsWith("imgDefault(") || name.startsWith("imgBonusDefault(") ||
            name.endsWith("Offset"))
            continue;
        found[name] = w->toolTip();
    }
    // Three tips the design tells in words only: present, in the window's own words.
    for (const char* told : {"fraRJPScaler", "cboRFWakeHr", "cboRFWakeMin"}) {
        EXPECT_FALSE(found[told].isEmpty()) << told;
        found.erase(told);
    }
    // Five texts, each shared by the combo box and the label of the same index.
    const char* shares[] = {
        "Enable Mediora to allow guests to access data on networked DLNA certified devices.",
        "Enable Wi-Fi Castara to allow guests to display images and video via Wi-Fi connection between TV and devices "
        "running VONTI Mediora App.",
        "Enable DMR (Digital Media Renderer) to allow TV to display content from a DMS (Digital Media Server).",
        "Enable Ovaro to allow QR code to be displayed on TV screen to make pairing of TV and device simple",
        "Enable Bluetooth wireless connection so the audio from a mobile device may be heard from the TV's speakers.",
    };
    // Octet i's tip goes to box i of each of the three IP addresses.
    const char* octets[] = {"Enter 1st Octet (0 - 255)", "Enter 2nd Octet (0 - 255)", "Enter 3rd Octet (0 - 255)",
                            "Enter 4th Octet (0 - 255)"};
    std::map<QString, QString> expected = {
        {"lblStVolConverted", "The value shown is the converted value that will be displayed"},
        {"chkAutoInputs(8)", "When checked sets all available inputs to be auto sensing"},
        {"fraHPDHDMI1", "Check the box to disable Hot Plug Detect (HPD) in TV Standby Mode"},
        {"fraRGBAutoAdj", "Auto Adjust Display for RGB signal format everytime if Not checked"},
        {"optAutoCAM(1)", "Enables the CAMERA port to perform automatic switching"},
        {"optRJP(0)", "Disables RJP operation"},
        {"optRJP(1)", "Enables RJP operation for HDMI mode... HDMI audio has priority over last TV audio source"},
        {"optRJP(2)", "Enables RJP operation for DVI mode... HDMI audio is ignored, last TV audio source has priority"},
        {"chkIRFeedback(0)", "Determines if feedback is provided when IR is decoded (typically by blinking front LED)"},
        {"chkIRFeedback(1)", "Determines if the Bluetooth feature is available (typically used for Glidewand Remote)"},
        {"optAC(0)", "TV starts in Standby mode (OFF). TV switches between OFF/ON with Power key, On/Off Timer and "
                     "Sleep Timer."},
        {"optAC(1)", "TV starts in ON mode (no Standby mode). TV ignores Power key, On/Off Timer or Sleep Timer."},
        {"optAC(2)", "TV starts in Muted ON mode (ON, but with video/audio muted as if OFF). TV switches between Muted "
                     "ON/ON with Power key, On/Off Timer, and Sleep Timer. TV reboots to get updates switching from ON "
                     "to Muted ON and at Update Time (every 24hrs)."},
        {"optAC(3)", "TV starts in Muted ON mode (ON, but with video/audio muted as if OFF). TV switches between Muted "
                     "ON/ON with Power key, On/Off Timer, and Sleep Timer. TV reboots to get updates only at Update "
                     "Time (every 24hrs)."},
        {"chkPwrSave(0)", "Reduces the power available to the MPI card slot in TV Standby mode"},
        {"chkPwrSave(1)", "Turns OFF Embedded b-LAN in TV Standby mode"},
        {"fraIRSpkr", "Determine the speaker that will output the audio content"},
        {"fraPillowSpkVolt", "Determines the voltage supplied to the Pillow Speaker"},
        {"fraHospSpkr", "Determine the speaker(s) that will output the audio content"},
        {"optHosp(0)", "Disables Hospital mode, TV acts as a consumer set with a single channel bank"},
        {"optHosp(1)", "Enables Hospital mode and allows TV to respond to Pellin Bed 1 IR code scheme, TV acts as a "
                       "Hospital set with 4 channel banks"},
        {"optHosp(2)", "Enables Hospital mode and allows TV to respond to Pellin Bed 2 IR code scheme, TV acts as a "
                       "Hospital set with 4 channel banks"},
        {"txtSTPortAddr", "Enter the Port Address (0 - 65535)"},
        {"txtSTProgNum", "Enter the Program Number of the content in the Transport Stream (0 - 65535)"},
        {"txtVantixPortNum", "Enter the IP port number (0 - 65535)"},
        {"cboSTIPType", "Select the IP Broadcast type"},
        {"fraWiFiZones", "Use to designate the Access Point to be used by a TV based on the TV's Wi-Fi Zone setting"},
    };
    // Fills both arrays from shares, so cboMediaShare(2) and lblMediaShare(2) both expect the
    // third text.
    for (int k = 0; k < 5; ++k) {
        expected[arrayName("cboMediaShare", k)] = shares[k];
        expected[arrayName("lblMediaShare", k)] = shares[k];
    }
    for (const char* address : {"txtSTIPaddr", "txtSrcSTIPaddr", "txtVantixIPaddr"})
        for (int i = 0; i < 4; ++i)
            expected[arrayName(address, i)] = octets[i];
    // Exact map equality: any extra, missing or reworded tip among the named controls fails the
    // test.
    EXPECT_EQ(found, expected);
}

// Clicking an Index entry brings the page of its frame to the front; entries of items that
// are never loaded, and of the start IP channel frame, lead nowhere.
TEST_F(InstallerWindowTest, IndexEntriesLeadToThePageOfTheirFrame)
{
    open();
    auto* tabs = find<QTabBar>("tabRTF");
    auto* stack = win->findChild<QStackedWidget*>("stkPages");
    for (const im::MenuItem& m : im::Menu_Items()) {
        QLabel* entry = win->indexEntry(m.number);
        // Items with no Index entry are skipped.
        if (!entry)
            continue;
        SCOPED_TRACE("item " + std::to_string(m.number));
        // Going back to tab 0 before each click means an entry that leads nowhere shows up as the
        // tab staying at 0.
        tabs->setCurrentIndex(0);
        QTest::mouseClick(entry, Qt::LeftButton);
        // A hosted item leads to its host's page.
        const im::MenuItem* host = m.frameItem ? im::Find_Menu_Item(m.frameItem) : &m;
        // An entry leads somewhere only if its item's handler is not Inert and its frame's page is
        // not MpiIo; the expected tab index is that page's number cast to int.
        const bool leads = m.handler != im::Handler::Inert && host->page != im::Page::MpiIo;
        EXPECT_EQ(tabs->currentIndex(), leads ? static_cast<int>(host->page) : 0);
        if (leads) {
            EXPECT_EQ(stack->currentWidget(), win->control(arrayName("fraTab", static_cast<int>(host->page))));
        }
    }
    tabs->setCurrentIndex(0);
    QTest::mouseClick(find<QLabel>("txtWiFiZonesIndex"), Qt::LeftButton);
    // The Wi-Fi Zones entry opens tab 9, the LAN tab in the caption list above.
    EXPECT_EQ(tabs->currentIndex(), 9);
}

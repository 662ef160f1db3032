// The File Manager window driven through its controls and the scripted prompter.
#include "channelmap/ui/ChannelMapWindow.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "configlist/ConfigList.h"
#include "configlist/ui/FileManagerWindow.h"
#include "format/ChannelFields.h"
#include "installer/WorkingProfile.h"
#include "installer/WorkingStore.h"
#include "installer/ui/InstallerWindow.h"
#include "kit/ui/TextView.h"
#include "format/WiFiEntries.h"
#include "shell/ui/Shell.h"
#include "cli/ToolRun.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "tlx/TlxTestData.h"
#include "tlx/TlxWords.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::scalar;
using tavro::test::scalarText;
using tavro::test::trigger;

namespace {

// Drives the file manager window of a started shell through its named controls and a scripted
// prompter, which hands out queued file names and answers and records the messages and file
// dialogs it shows. Tests seed the list and working databases with SQL, call refresh or
// Update_Current_Labels so the window reads those rows again, then check list texts, control
// states, database rows and the bytes of saved files. Local helpers walk the TLX packet framing,
// write files and move one profile item off its default. A derived fixture first opens a file
// built from list rows, for the in-words view and for comparing two files.
class FileManagerTest : public tavro::test::ShellFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first and then start(); w is read only after that, so each test
        // begins holding the file manager of the running shell.
        ShellFixture::SetUp();
        start();
        w = shell->fileManager();
    }

    template <typename T>
    T* get(const char* name)
    {
        // Every lookup goes through w, which some tests set again after the window is reopened, so
        // controls always come from the current window.
        return tavro::test::find<T>(w, name);
    }
    void click(const char* name) { tavro::test::click(w, name); }
    QStringList texts(const char* list) { return tavro::test::texts(get<QTreeWidget>(list)); }

    // Clicks the item whose text starts with `prefix`.
    QTreeWidgetItem* clickItem(const char* list, const QString& prefix)
    {
        // setCurrentItem alone does not emit itemClicked, so the signal is emitted by hand; the
        // window's click handling then runs as it would for a mouse click on that item. Only the
        // first item whose text starts with prefix is used.
        auto* l = get<QTreeWidget>(list);
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = l->topLevelItem(i);
            if (item->text(0).startsWith(prefix)) {
                l->setCurrentItem(item);
                Q_EMIT l->itemClicked(item, 0);
                return item;
            }
        }
        // ADD_FAILURE records the failure without leaving the test, so callers receive nullptr and
        // the test goes on.
        ADD_FAILURE() << "no item " << prefix.toStdString() << " in " << list;
        return nullptr;
    }

    void doubleClickItem(const char* list, QTreeWidgetItem* item)
    {
        // The double click is emitted on the signal directly, usually for the item clickItem
        // returned.
        Q_EMIT get<QTreeWidget>(list)->itemDoubleClicked(item, 0);
    }

    QStringList comboEntries(const char* name) { return tavro::test::entries(get<QComboBox>(name)); }
    void chooseZone(const char* name, const QString& zone) { tavro::test::choose(get<QComboBox>(name), zone); }

    // Picks the region, then the last template whose text starts with entryPrefix, since the loop
    // keeps overwriting found, and presses cmdDefault. When nothing matches, ASSERT_GE returns
    // from this helper before the button is pressed.
    void loadTemplate(const QString& region, const QString& entryPrefix)
    {
        auto* regions = get<QComboBox>("cboRegion");
        regions->setCurrentIndex(regions->findText(region));
        auto* models = get<QComboBox>("cboDefaultTemplates");
        int found = -1;
        for (int i = 0; i < models->count(); ++i)
            if (models->itemText(i).startsWith(entryPrefix))
                found = i;
        ASSERT_GE(found, 0) << entryPrefix.toStdString();
        models->setCurrentIndex(found);
        click("cmdDefault");
    }

    // A profile row straight into the list database.
    void addProfile(int type, int chassis, int version, int zone)
    {
        // The data is 128 space-separated zeros: "0" followed by 127 copies of " 0".
        QString data = "0";
        for (int i = 1; i <= 127; ++i)
            data += " 0";
        // DataLength is 130 for packet type 3 and 131 for any other type. The row goes straight
        // into the list database past the window, so callers call refresh() before the views show
        // it.
        exec(s().paths.list, QStringLiteral("INSERT INTO Installer_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, "
                                            "Data) VALUES (%1, %2, %3, %4, %5, '%6')")
                                 .arg(type)
                                 .arg(chassis)
                                 .arg(version)
                                 .arg(zone)
                                 .arg(type == 3 ? 130 : 131)
                                 .arg(data)
                                 .toStdString());
    }

    void refresh()
    {
        // Both list views are rebuilt before Update_List_State runs, so the button and combo
        // states are worked out from the rows now listed.
        w->LVW_ConfigList();
        w->LVW_TVSetup();
        w->Update_List_State();
    }

    FileManagerWindow* w = nullptr;
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An empty array comes back when the file cannot be opened, which the tests read as nothing
    // written.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Packet types of a file image, in order.
std::vector<int> packetTypes(const QByteArray& image)
{
    std::vector<int> types;
    // Walks the packets from offset 3, past the three-byte file header. Each packet holds its type
    // byte, then a big-endian length over two bytes, and the next packet starts len + 5 bytes
    // further on. For example a packet at offset 3 with length 52 is followed by one at offset 60.
    // The loop needs three bytes for a packet header, so a file holding only the header gives no
    // types.
    for (qsizetype at = 3; at + 3 <= image.size();) {
        const int len = (static_cast<quint8>(image[at + 1]) << 8) | static_cast<quint8>(image[at + 2]);
        types.push_back(static_cast<quint8>(image[at]));
        at += len + 5;
    }
    return types;
}

} // namespace

// A freshly opened window with an empty list: both list views and every button that acts on an
// item are disabled, and Open is the default button.
TEST_F(FileManagerTest, WindowStartsEmptyWithItsControls)
{
    EXPECT_EQ(w->windowTitle(), "TAVRO File Manager");
    EXPECT_TRUE(texts("lvwConfigList").isEmpty());
    EXPECT_FALSE(get<QTreeWidget>("lvwConfigList")->isEnabled());
    EXPECT_FALSE(get<QTreeWidget>("lvwTVSetup")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdClear_List")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdConfig_Remove_Item")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdInstall_RT_Arrows")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdCopy_All")->isEnabled());
    EXPECT_EQ(comboEntries("cboRegion"), (QStringList{"North America", "Korea"}));
    EXPECT_EQ(get<QComboBox>("cboDefaultTemplates")->currentText(), "Select Model");
    EXPECT_FALSE(get<QPushButton>("cmdDefault")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("cmdOpen_TLX")->isDefault());
    EXPECT_EQ(get<QPushButton>("cmdSave_List")->toolTip(), "Click to save the current TAVRO Configuration List to a file (.tlx)");
}

// One whole job: channels entered in the map editor, moved into the list with a template profile,
// saved, opened again, copied back and moved into a blank working store.
TEST_F(FileManagerTest, TypicalJobEndToEnd)
{
    // Channels added in the map editor, opened from the channel-map window.
    w->findChild<QAction*>("MnuChannelMap")->trigger();
    ChannelMapWindow* frmMain = shell->channelMap();
    frmMain->findChild<QPushButton*>("cmdRFEdit_Map")->click();
    MapEditorWindow* ed = frmMain->editor();
    ASSERT_NE(ed, nullptr);
    // The editor's controls are found by object name, including indexed names such as chkRZone(1)
    // or txtIP(0).
    auto edit = [&](const char* name) { return ed->findChild<QWidget*>(QString::fromLatin1(name)); };
    auto pick = [&](const char* combo, const QString& entry) {
        auto* c = qobject_cast<QComboBox*>(edit(combo));
        ASSERT_NE(c, nullptr) << combo;
        ASSERT_GE(c->findText(entry), 0) << combo << " " << entry.toStdString();
        c->setCurrentIndex(c->findText(entry));
    };
    auto setText = [&](const char* box, const QString& text) {
        auto* b = qobject_cast<QLineEdit*>(edit(box));
        ASSERT_NE(b, nullptr) << box;
        b->setText(text);
    };
    auto check = [&](const char* box, bool on) { qobject_cast<QCheckBox*>(edit(box))->setChecked(on); };
    auto press = [&](const char* button) {
        auto* b = qobject_cast<QPushButton*>(edit(button));
        ASSERT_TRUE(b && b->isEnabled()) << button;
        b->click();
    };
    // The channel is picked by its row in lstLogical, so row 2 is logical channel 2 and row 515
    // logical channel 515, as the order check on the saved file below shows.
    auto choose = [&](int channel) { qobject_cast<QListWidget*>(edit("lstLogical"))->setCurrentRow(channel); };

    choose(2);
    pick("cboPhysical", "12");
    setText("txtLabel", "News");
    // Boxes 1 and 4 come back below as zones 2 and 5 in RestrictZones, so box i stands for zone i
    // + 1.
    check("chkRZone(1)", true);
    check("chkRZone(4)", true);
    press("cmdRFAdd");
    choose(515);
    pick("cboPhysical", "3");
    setText("txtLabel", "EB");
    check("chkRZone(1)", false);
    check("chkRZone(4)", false);
    check("chkEncrypted", true);
    check("chkOSD", false);
    check("chkVideo", true);
    press("cmdRFAdd");
    // Page 1 holds the IP channels, which are added with cmdIPAdd; cmdIPExit then returns to the
    // channel-map window.
    qobject_cast<QTabWidget*>(edit("tabChannels"))->setCurrentIndex(1);
    choose(20);
    for (int i = 0; i < 4; ++i) {
        setText(QStringLiteral("txtIP(%1)").arg(i).toLatin1().constData(), QStringList{"239", "1", "1", "10"}[i]);
        setText(QStringLiteral("txtSrcIP(%1)").arg(i).toLatin1().constData(), QStringList{"10", "0", "0", "1"}[i]);
    }
    setText("txtPortAddr", "5000");
    setText("txtLabel", "Films");
    check("chkEncrypted", false);
    press("cmdIPAdd");
    press("cmdIPExit");
    EXPECT_TRUE(frmMain->isVisible());
    // Only the two RF channels are counted here; the IP channel shows up as its own list item
    // further on.
    EXPECT_EQ(frmMain->findChild<QLabel*>("lblRFChannelEntries")->text(), "2");
    frmMain->findChild<QAction*>("MnuFileMgr")->trigger();
    w = shell->fileManager();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(get<QLabel>("lblRFChannelEntries")->text(), "2");
    // ">>" of the maps adds one list item for each map that has channels and leaves the list
    // unsaved.
    click("cmdChannel_Map_RT_Arrows");
    EXPECT_EQ(texts("lvwConfigList"), (QStringList{"2 Mapped RF Channels", "1 Mapped IP Channels"}));
    EXPECT_FALSE(s().list.List_Saved);

    // A template loaded, then ">>" of the profile.
    loadTemplate("North America", "076-003:");
    // After loading, the template combo shows its prompt again, while the working profile takes
    // chassis 76 and version 3 from the chosen template.
    EXPECT_EQ(get<QComboBox>("cboDefaultTemplates")->currentText(), "Select Model");
    EXPECT_EQ(s().profile.ChassisID, 76);
    EXPECT_EQ(s().profile.PTCNVRAMver, 3);
    EXPECT_TRUE(get<QLabel>("lblInstall")->text().endsWith(" (Items Default)"));
    EXPECT_TRUE(get<QComboBox>("cboIMZone")->isEnabled()); // a zoned profile
    click("cmdInstall_RT_Arrows");
    const QStringList list = texts("lvwConfigList");
    // The list now holds the two map items followed by the profile item.
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list[2].startsWith("Z0 IMS (Items Default) ")) << list[2].toStdString();

    // Save: the file's bytes.
    const QString file = app.dir() + "/TLX/hotel.tlx";
    // The prompter hands this name to the save dialog.
    app.prompter().files = {file};
    click("cmdSave_List");
    const QByteArray bytes = readFile(file);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.left(3), "TLX");
    // The RF map's packet 1 comes first, then packet 2, then the packets written for the one
    // profile, in this order.
    EXPECT_EQ(packetTypes(bytes), (std::vector<int>{1, 2, 10, 11, 3, 7, 4}));
    // RF entries in ascending logical order: channel 2 first, then 515 "EB".
    const QByteArray rf = bytes.mid(6, 52);
    EXPECT_EQ(static_cast<quint8>(rf[0]), 64); // "O", logical 2
    EXPECT_EQ(static_cast<quint8>(rf[1]), 2);
    EXPECT_EQ(static_cast<quint8>(rf[25]), 0x12); // zones 2 and 5
    EXPECT_EQ(static_cast<quint8>(rf[26]), 0xA2);
    EXPECT_EQ(static_cast<quint8>(rf[27]), 0x03);
    // A successful save empties the configuration list and marks it saved, and the contents view
    // then lists the file just written under its name.
    EXPECT_TRUE(texts("lvwConfigList").isEmpty());
    EXPECT_TRUE(s().list.List_Saved);
    EXPECT_EQ(get<QTreeWidget>("lvwTLXFile")->headerItem()->text(0), "hotel.tlx");
    EXPECT_EQ(texts("lvwTLXFile").mid(0, 2), (QStringList{"2 Mapped RF Channels", "1 Mapped IP Channels"}));

    // New empties the view; Open lists the file again.
    click("cmdNew_TLX");
    // New of the file closes it: no items and a blank header.
    EXPECT_TRUE(texts("lvwTLXFile").isEmpty());
    EXPECT_EQ(get<QTreeWidget>("lvwTLXFile")->headerItem()->text(0), "");
    app.prompter().files = {file};
    click("cmdOpen_TLX");
    EXPECT_EQ(get<QTreeWidget>("lvwTLXFile")->headerItem()->text(0), "hotel.tlx");
    ASSERT_EQ(texts("lvwTLXFile").size(), 3); // chassis 76: the type-3 copy is not listed
    // The open dialog starts in the TLX folder inside the application folder.
    EXPECT_TRUE(app.prompter().fileDialogs.back().contains(QDir(app.dir()).filePath("TLX")));

    // Copy All, then "<<" of the map and of the profile into a blank working store.
    click("cmdCopy_All");
    EXPECT_EQ(texts("lvwConfigList").size(), 3);
    // Reset_All empties the working store without the window knowing, so Update_Current_Labels
    // must run before "<<" for the labels and arrows to show the empty store.
    Reset_All(s());
    w->Update_Current_Labels();
    clickItem("lvwConfigList", "2 Mapped RF");
    click("cmdChannel_Map_LT_Arrows");
    EXPECT_EQ(s().store.RF_Count, 2);
    EXPECT_EQ(s().store.IP_Count, 1);
    // The IP channel's source address survived the save, open and "<<" as the dotted text typed in
    // the editor.
    EXPECT_EQ(scalarText(s().paths.working, "SELECT Src_Addr FROM IP_Channel_Map"), "10.0.0.1");
    // RestrictZones holds eight slots, slot i for zone i + 1 and "_" where a zone is unset; zones
    // 2 and 5 sit in slots 1 and 4, from boxes 1 and 4 in the editor.
    EXPECT_EQ(scalarText(s().paths.working, "SELECT RestrictZones FROM RF_Channel_Map WHERE Logical = 2"), "_ 2 _ _ 5 _ _ _");
    EXPECT_EQ(get<QLabel>("lblRFChannelEntries")->text(), "2");

    clickItem("lvwConfigList", "Z0 IMS");
    click("cmdInstall_LT_Arrows");
    EXPECT_EQ(s().profile.ChassisID, 76);
    EXPECT_EQ(s().profile.PTCNVRAMver, 3);
    EXPECT_TRUE(s().profile.Install_Loaded);
    EXPECT_TRUE(get<QLabel>("lblInstall")->text().endsWith(" (Items Default)"));
    // The one message of the job: the editor's warning about the IP channel's source address.
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].title, "Check Channel");
    EXPECT_TRUE(app.prompter().shown[0].text.contains("Source Address 10.0.0.1 is given")) << app.prompter().shown[0].text.toStdString();
}

TEST_F(FileManagerTest, AProfileWithoutChassisIdWarnsAtEveryRefreshAndCannotBeMoved)
{
    s().profile.Install_Loaded = true;
    s().profile.ChassisID = 0;
    s().profile.Model_Text = "000-255: Unknown Model";
    // Each label update warns again while ChassisID is 0, so the prompter's count grows by one per
    // refresh: 1 after the first, 2 after the second.
    for (int refresh = 1; refresh <= 2; ++refresh) {
        w->Update_Current_Labels();
        ASSERT_EQ(app.prompter().shown.size(), static_cast<size_t>(refresh));
        const auto& m = app.prompter().shown.back();
        EXPECT_EQ(m.title, "No Chassis ID");
        EXPECT_EQ(m.text, "Chassis ID required before Installer Menu data\n can be added to TAVRO Configuration List");
        EXPECT_EQ(m.icon, Icon::Warning);
    }
    // The label shows the model text unchanged, with no item-state suffix.
    EXPECT_EQ(get<QLabel>("lblInstall")->text(), "000-255: Unknown Model");
    // The profile cannot be moved into the list, but New stays available.
    EXPECT_FALSE(get<QPushButton>("cmdInstall_RT_Arrows")->isEnabled());
    EXPECT_TRUE(w->findChild<QAction*>("MnuNew")->isEnabled());
}

TEST_F(FileManagerTest, DoubleClickedWorkingStateLabelsOpenTheirWindows)
{
    // The profile label opens nothing while no profile is loaded.
    QTest::mouseDClick(get<QLabel>("lblInstall"), Qt::LeftButton);
    // With no profile loaded, the double click leaves the file manager in place and opens no
    // installer window.
    EXPECT_EQ(shell->fileManager(), w);
    EXPECT_EQ(shell->installer(), nullptr);

    // " Mapped IP Channels" opens the channel-map window on its IP tab.
    QTest::mouseDClick(get<QLabel>("lblMappedIPCH"), Qt::LeftButton);
    ChannelMapWindow* frmMain = shell->channelMap();
    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(frmMain->findChild<QTabWidget*>("tabMaps")->currentIndex(), 1);
    // The file manager is removed by a deferred delete once the channel-map window opens; the
    // posted deletions must be processed before shell->fileManager() reads as null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell->fileManager(), nullptr);
}

TEST_F(FileManagerTest, EditZoneOffersFreeZonesAndMovesTheProfileWithItsRows)
{
    // Chassis 76 has profiles in zones 0, 2 and 5; chassis 42 has one type-3 profile in zone 0.
    addProfile(11, 76, 3, 0);
    addProfile(11, 76, 3, 2);
    addProfile(11, 76, 3, 5);
    addProfile(3, 42, 12, 0);
    // Bonus and Wi-Fi rows of chassis 76 zone 2, which must follow their profile to a new zone.
    // The Wi-Fi data is built with char(0) separators by SQLite's || concatenation.
    exec(s().paths.list, "INSERT INTO Bonus_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                         "VALUES (7, 76, 3, 2, 7, '5 2 1 1');"
                         "INSERT INTO WiFi_Zones (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                         "VALUES (9, 76, 3, 2, 10, '1' || char(0) || '5' || char(0) || 'AB' || char(0) || '0')");
    refresh();

    clickItem("lvwConfigList", "Z2 ");
    // The offered zones leave out 0 and 5, held by chassis 76's other profiles, and keep 2, the
    // item's own zone: 1 to 8 without 5.
    EXPECT_EQ(comboEntries("cboConfigZone"), (QStringList{"1", "2", "3", "4", "6", "7", "8"}));
    EXPECT_EQ(get<QComboBox>("cboConfigZone")->currentText(), "2");
    EXPECT_TRUE(get<QComboBox>("cboConfigZone")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("cmdInstall_LT_Arrows")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdChannel_Map_LT_Arrows")->isEnabled());

    // The list is set saved first to show that the zone change below leaves the flag alone.
    s().list.List_Saved = true;
    chooseZone("cboConfigZone", "7");
    // One row in each table at zone 7 shows the profile moved together with its bonus row and its
    // Wi-Fi row.
    for (const char* t : {"Installer_Menu", "Bonus_Menu", "WiFi_Zones"})
        EXPECT_EQ(scalar(s().paths.list, std::string("SELECT count(*) FROM ") + t + " WHERE ChassisID = 76 AND Zone = 7"), 1) << t;
    EXPECT_TRUE(s().list.List_Saved); // a zone change is not an unsaved change
    // After the change the Edit Zone combo is off until an item is clicked again.
    EXPECT_FALSE(get<QComboBox>("cboConfigZone")->isEnabled());

    // A zone-less profile offers zone 0 only, disabled.
    clickItem("lvwConfigList", "Z0 "); // chassis 42 comes first
    // The chassis-42 profile is type 3, and its combo offers zone 0 only and stays disabled.
    EXPECT_EQ(comboEntries("cboConfigZone"), QStringList{"0"});
    EXPECT_FALSE(get<QComboBox>("cboConfigZone")->isEnabled());
}

TEST_F(FileManagerTest, AClickElsewhereLeavesNoEditZoneOrArrowOfTheItemBefore)
{
    // The list holds a one-channel RF map, a zone-1 Setup Menu entry, a zone-2 profile of chassis
    // 76 and a chassis-0 profile in zone 0.
    exec(s().paths.list,
         "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) "
         "VALUES (2, 12, 12, 0, 'News', 255, '', 'O', '');"
         "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (8, 40, 2, 1, 5, '1 2')");
    addProfile(11, 76, 3, 2);
    addProfile(11, 0, 255, 0); // a chassis-0 profile copied from a file
    refresh();
    auto* configZone = get<QComboBox>("cboConfigZone");

    // A map clicked after a zoned profile has no Edit Zone, and a zone change of a map's
    // identity touches no profile.
    clickItem("lvwConfigList", "Z2 ");
    ASSERT_TRUE(configZone->isEnabled());
    // The map click must drop the profile's Edit Zone, which stayed enabled from the click before.
    clickItem("lvwConfigList", "1 Mapped RF");
    EXPECT_FALSE(configZone->isEnabled());
    EXPECT_FALSE(get<QLabel>("lblConfigZone")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("cmdChannel_Map_LT_Arrows")->isEnabled());
    // With the map selected, Change_List_Zone refuses, and the chassis-0 profile, also at zone 0,
    // keeps its zone.
    EXPECT_FALSE(Change_List_Zone(s(), s().list.Selected, 4));
    EXPECT_EQ(scalar(s().paths.list, "SELECT Zone FROM Installer_Menu WHERE ChassisID = 0"), 0);

    // A Setup Menu entry clicked after a profile: "<<" no longer offers the profile, whose
    // identity the entry has replaced.
    clickItem("lvwConfigList", "Z2 ");
    ASSERT_TRUE(get<QPushButton>("cmdInstall_LT_Arrows")->isEnabled());
    auto* entry = clickItem("lvwTVSetup", "Z1 ");
    EXPECT_FALSE(get<QPushButton>("cmdInstall_LT_Arrows")->isEnabled());
    // A click in the setup view clears the configuration list's current item, so only one of the
    // two lists holds a selection.
    EXPECT_EQ(get<QTreeWidget>("lvwConfigList")->currentItem(), nullptr);

    // A double click cancels the entry's selection, its Edit Zone with it.
    ASSERT_TRUE(get<QComboBox>("cboTVSetupZone")->isEnabled());
    // The double click on the setup entry is taken as a cancel of its selection.
    doubleClickItem("lvwTVSetup", entry);
    EXPECT_FALSE(get<QComboBox>("cboTVSetupZone")->isEnabled());
    EXPECT_FALSE(get<QLabel>("lblTVSetupZone")->isEnabled());
}

TEST_F(FileManagerTest, SetupMenuListEditZoneRemoveAndDoubleClick)
{
    // Two chassis-40 type-8 entries in zones 1 and 4 and a chassis-42 type-5 entry in zone 0.
    exec(s().paths.list, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES "
                         "(8, 40, 2, 1, 5, '1 2'), (8, 40, 2, 4, 5, '3 4'), (5, 42, 12, 0, 4, '9 9')");
    refresh();
    const QStringList setup = texts("lvwTVSetup");
    ASSERT_EQ(setup.size(), 3);
    EXPECT_EQ(setup[0], "Z1 Setup Menu Harbor 26in LCD"); // chassis 40 comes first

    clickItem("lvwTVSetup", "Z1 ");
    // Zone 4 is taken by the other chassis-40 entry, so 0 to 8 without 4 is offered; unlike the
    // profile list, zone 0 is among them.
    EXPECT_EQ(comboEntries("cboTVSetupZone"), (QStringList{"0", "1", "2", "3", "5", "6", "7", "8"}));
    EXPECT_TRUE(get<QPushButton>("cmdTVSetup_Remove_Item")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdConfig_Remove_Item")->isEnabled());
    chooseZone("cboTVSetupZone", "6");
    // The change is written to the entry's Zone column straight away.
    EXPECT_EQ(scalar(s().paths.list, "SELECT Zone FROM Setup_Menu WHERE Data = '1 2'"), 6);

    auto* typeFive = clickItem("lvwTVSetup", "Z0 ");
    // The type-5 entry offers zone 0 only, with the combo disabled, like the zone-less profile.
    EXPECT_EQ(comboEntries("cboTVSetupZone"), QStringList{"0"});
    EXPECT_FALSE(get<QComboBox>("cboTVSetupZone")->isEnabled());
    doubleClickItem("lvwTVSetup", typeFive); // cancels the selection, copies nothing
    EXPECT_FALSE(get<QPushButton>("cmdTVSetup_Remove_Item")->isEnabled());

    clickItem("lvwTVSetup", "Z4 ");
    click("cmdTVSetup_Remove_Item");
    EXPECT_EQ(texts("lvwTVSetup").size(), 2);
    // Removing a setup entry marks the list unsaved.
    EXPECT_FALSE(s().list.List_Saved);
}

TEST_F(FileManagerTest, RemoveItemTakesAZonedProfileWithItsBonusAndWiFiRows)
{
    addProfile(11, 76, 3, 1);
    addProfile(11, 76, 3, 2);
    // Each zone gets its own bonus and Wi-Fi row, so the removal can be seen to take only the rows
    // of the removed zone.
    for (int zone : {1, 2})
        exec(s().paths.list, QStringLiteral("INSERT INTO Bonus_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                                            "VALUES (7, 76, 3, %1, 7, '5 2 1 1');"
                                            "INSERT INTO WiFi_Zones (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                                            "VALUES (9, 76, 3, %1, 10, '1' || char(0) || '5' || char(0) || 'AB' || char(0) || '0')")
                                 .arg(zone)
                                 .toStdString());
    refresh();
    clickItem("lvwConfigList", "Z1 ");
    // Remove takes the zone-1 profile with its bonus and Wi-Fi rows; the zone-2 rows stay, one in
    // each table.
    click("cmdConfig_Remove_Item");
    for (const char* t : {"Installer_Menu", "Bonus_Menu", "WiFi_Zones"}) {
        EXPECT_EQ(scalar(s().paths.list, std::string("SELECT count(*) FROM ") + t + " WHERE Zone = 1"), 0) << t;
        EXPECT_EQ(scalar(s().paths.list, std::string("SELECT count(*) FROM ") + t + " WHERE Zone = 2"), 1) << t;
    }
    ASSERT_EQ(texts("lvwConfigList").size(), 1);
    // Nothing is selected after the removal, so Remove is off again.
    EXPECT_FALSE(get<QPushButton>("cmdConfig_Remove_Item")->isEnabled());
}

TEST_F(FileManagerTest, AnItemReachedWithTheArrowKeysIsTheOneActedOn)
{
    addProfile(11, 76, 3, 1);
    addProfile(11, 76, 3, 2);
    exec(s().paths.list, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES "
                         "(8, 40, 2, 1, 5, '1 2'), (8, 40, 2, 4, 5, '3 4')");
    refresh();
    auto* list = get<QTreeWidget>("lvwConfigList");
    clickItem("lvwConfigList", "Z1 ");
    // The Down key moves the current item without any click signal; the Edit Zone combo follows
    // it, as its "2" shows.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_TRUE(list->currentItem()->text(0).startsWith("Z2 "));
    EXPECT_EQ(get<QComboBox>("cboConfigZone")->currentText(), "2");
    click("cmdConfig_Remove_Item");
    // group_concat over the one remaining row gives "1", read as the number 1: the zone-2 profile
    // reached by the key was removed, not the clicked zone-1 one.
    EXPECT_EQ(scalar(s().paths.list, "SELECT group_concat(Zone) FROM Installer_Menu"), 1);

    auto* setup = get<QTreeWidget>("lvwTVSetup");
    clickItem("lvwTVSetup", "Z1 ");
    // The same check for the setup view: Down moves from the zone-1 entry to the zone-4 entry,
    // which is then removed.
    QTest::keyClick(setup, Qt::Key_Down);
    click("cmdTVSetup_Remove_Item");
    EXPECT_EQ(scalar(s().paths.list, "SELECT group_concat(Zone) FROM Setup_Menu"), 1);
}

TEST_F(FileManagerTest, ClearEmptiesBothListsAndLeavesThemSaved)
{
    addProfile(3, 42, 12, 0);
    exec(s().paths.list, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                         "VALUES (5, 40, 2, 0, 4, '9 9')");
    refresh();
    // The list is marked unsaved so the clear can be seen to mark it saved again.
    s().list.List_Saved = false;
    EXPECT_TRUE(get<QPushButton>("cmdClear_List")->isEnabled());
    // Clear empties both views, marks the list saved with no items, and then has nothing left to
    // clear.
    click("cmdClear_List");
    EXPECT_TRUE(texts("lvwConfigList").isEmpty());
    EXPECT_TRUE(texts("lvwTVSetup").isEmpty());
    EXPECT_TRUE(s().list.List_Saved);
    EXPECT_FALSE(s().list.List_Has_Items);
    EXPECT_FALSE(get<QPushButton>("cmdClear_List")->isEnabled());
}

// An installer's way with an old project: Open, ">>" for the maps and the profile, Save. The
// command-line tool's import-rml then build writes the same bytes.
TEST_F(FileManagerTest, AnAccessProjectOpenedMovedAndSavedIsWhatImportRmlAndBuildWrite)
{
    for (const char* name : {"gen37.rml", "gen38.rml"}) {
        SCOPED_TRACE(name);
        // TAVRO_LEGACY_RML_DIR and TAVRO_BUILT_DATA_DIR are string literal macros, joined here
        // with the project's file name.
        const QString project = QStringLiteral(TAVRO_LEGACY_RML_DIR "/") + QLatin1String(name);
        // The tool's list lies outside the application folder, which the running program holds.
        const QTemporaryDir elsewhere;
        // The tool gets its own copy of the list database, set to owner read and write so the tool
        // can open it for writing.
        const QString listCopy = elsewhere.filePath(QStringLiteral("list.mdb"));
        QFile::copy(s().paths.list, listCopy);
        QFile::setPermissions(listCopy, QFile::ReadOwner | QFile::WriteOwner);

        app.prompter().files = {project};
        trigger(w, "MnuOpen");
        // The streamed text runs only when the assertion fails, that is when shown holds a
        // message, so shown[0] is then valid.
        ASSERT_TRUE(app.prompter().shown.empty()) << app.prompter().shown[0].text.toStdString();
        click("cmdChannel_Map_RT_Arrows");
        click("cmdInstall_RT_Arrows");
        // The project's maps and profile give two list items.
        ASSERT_EQ(texts("lvwConfigList").size(), 2);
        const QString saved = QDir(app.dir()).filePath(QStringLiteral("window-%1.tlx").arg(QLatin1String(name)));
        app.prompter().files = {saved};
        click("cmdSave_List");
        ASSERT_TRUE(app.prompter().shown.empty()) << app.prompter().shown[0].text.toStdString();

        const QString built = elsewhere.filePath(QStringLiteral("built.tlx"));
        const QString programs = QStringLiteral(TAVRO_BUILT_DATA_DIR);
        // The tool imports the same project into the copied list and builds a file from it; that
        // file must match the window's saved file byte for byte.
        const tavro::test::ToolRun imported = tavro::test::runTool({"import-rml", project, listCopy}, app.dir(), programs);
        ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
        ASSERT_EQ(tavro::test::runTool({"build", listCopy, built}, app.dir(), programs).status, 0);
        const QByteArray bytes = readFile(saved);
        EXPECT_GT(bytes.size(), 200);
        EXPECT_EQ(readFile(built), bytes);
        EXPECT_TRUE(texts("lvwConfigList").isEmpty()); // a saved list starts again empty
    }
}

TEST_F(FileManagerTest, SaveOfAnEmptyListAsksForZeroMappedChannels)
{
    const QString file = app.dir() + "/zero.tlx";
    // No to the zero-channels question: the save ends and nothing is written.
    app.prompter().answers = {Answer::No};
    click("cmdSave_List");
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, "Do want to create a 'Zero Mapped Channels' file?");
    EXPECT_EQ(app.prompter().shown[0].title, "Zero Mapped Channels");

    // Yes, with a name ready for the save dialog, writes the minimal file, which the contents view
    // lists as "Zero Mapped Channels".
    app.prompter().answers = {Answer::Yes};
    app.prompter().files = {file};
    click("cmdSave_List");
    EXPECT_EQ(readFile(file), QByteArray::fromHex("544C58000001 00FFFF").replace(' ', ""));
    EXPECT_EQ(texts("lvwTLXFile"), QStringList{"Zero Mapped Channels"});
}

TEST_F(FileManagerTest, OverwriteQuestionAndAFailedSaveThatKeepsTheList)
{
    addProfile(3, 42, 12, 0);
    refresh();
    const QString file = app.dir() + "/old.tlx";
    {
        // A 4000-byte file sits where the save will go, so its size later shows whether it was
        // overwritten.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4000, 'x'));
    }
    // No: the dialog comes again; the second name is a folder, so the save fails.
    const QString folder = app.dir() + "/a-folder.tlx";
    QDir().mkpath(folder);
    // The prompter hands out names and answers in order: the existing file, then the folder; No,
    // then Yes.
    app.prompter().files = {file, folder};
    app.prompter().answers = {Answer::No, Answer::Yes};
    click("cmdSave_List");
    const auto& shown = app.prompter().shown;
    // Three messages: the replace question, a second prompt that takes the Yes, and the warning
    // that the save failed; the second one is not checked.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Do want to replace the existing file?");
    EXPECT_EQ(shown[0].title, "Filename Already Exists");
    EXPECT_TRUE(shown[2].text.startsWith("The TAVRO Configuration File was not saved.")) << shown[2].text.toStdString();
    EXPECT_EQ(shown[2].icon, Icon::Warning);
    // The failed save keeps the list item and its row and sets List_Save_Cancelled.
    EXPECT_EQ(texts("lvwConfigList").size(), 1);
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Installer_Menu"), 1);
    EXPECT_TRUE(s().tlx.List_Save_Cancelled);
    // The old file still has its 4000 bytes.
    EXPECT_EQ(readFile(file).size(), 4000);

    // Yes replaces the old file completely.
    app.prompter().files = {file};
    app.prompter().answers = {Answer::Yes};
    click("cmdSave_List");
    // The replacing file holds only the one type-3 profile packet, so none of the old bytes
    // remain.
    EXPECT_EQ(packetTypes(readFile(file)), std::vector<int>{3});
    EXPECT_TRUE(texts("lvwConfigList").isEmpty());
}

TEST_F(FileManagerTest, ExitQuestionYesSavesTheList)
{
    addProfile(3, 42, 12, 0);
    refresh();
    // An unsaved list makes closing ask first; Yes leads to the save dialog, which gets exit.tlx,
    // and once the save succeeds the run ends.
    s().list.List_Saved = false;
    const QString file = app.dir() + "/exit.tlx";
    app.prompter().answers = {Answer::Yes};
    app.prompter().files = {file};
    w->close();
    EXPECT_TRUE(shell->runHasEnded());
    EXPECT_EQ(packetTypes(readFile(file)), std::vector<int>{3});
}

TEST_F(FileManagerTest, ExitQuestionWithACancelledSaveKeepsTheWindow)
{
    addProfile(3, 42, 12, 0);
    refresh();
    s().list.List_Saved = false;
    app.prompter().answers = {Answer::Yes};
    // An empty name is a cancelled save dialog: the close is refused, the window stays and the
    // list keeps its row.
    app.prompter().files = {QString()};
    w->close();
    EXPECT_FALSE(shell->runHasEnded());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Installer_Menu"), 1);
}

TEST(FileManagerCommandLine, OpensTheFileByItsPathAndLeavesTheListSaved)
{
    AppFolder app;
    // The path has a space in it and is passed wrapped in double quotes as a single argument.
    const QString file = app.dir() + "/my sets/lobby.tlx";
    QDir().mkpath(app.dir() + "/my sets");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("544C580000010 0FFFF").replace(' ', ""));
    }
    QSettings settings(app.dir() + "/settings.ini", QSettings::IniFormat);
    Shell shell(app.session(), settings);
    // Start_Up opens the file named on the command line and lists it, with the list left saved and
    // no message shown.
    ASSERT_TRUE(shell.Start_Up({"\"" + file + "\""}));
    auto* contents = shell.fileManager()->findChild<QTreeWidget*>("lvwTLXFile");
    ASSERT_EQ(contents->topLevelItemCount(), 1);
    EXPECT_EQ(contents->topLevelItem(0)->text(0), "Zero Mapped Channels");
    EXPECT_EQ(contents->headerItem()->text(0), "lobby.tlx");
    EXPECT_TRUE(app.session().list.List_Saved);
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST_F(FileManagerTest, CopyingFromTheContentsViewDoesNotListTheFileAgain)
{
    // A file with a map and a profile of a chassis that predates TLX files: listing it warns
    // once; copying the map, or all items, adds no warning of its own for that profile.
    ChannelRow rf;
    // Only Logical and Physical are set on the RF entry; the profile packet is made for chassis 12
    // with 128 zero data bytes.
    rf.Logical = 2;
    rf.Physical = 12;
    const QString file = app.dir() + "/TLX/legacy.tlx";
    QDir().mkpath(app.dir() + "/TLX");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::tlxFile({test::packet(1, tlx::Encode_RF_Entry(rf)),
                               test::profilePacket(3, 12, 1, 0, QByteArray(128, '\0'))}));
    }
    const QString legacy = QStringLiteral("This Legacy product does not support the latest TAVRO Configuration file format");
    // Counts the messages whose title is the legacy-format warning.
    const auto warnings = [&] {
        return std::count_if(app.prompter().shown.begin(), app.prompter().shown.end(),
                             [&](const auto& m) { return m.title == legacy; });
    };
    app.prompter().files = {file};
    click("cmdOpen_TLX");
    ASSERT_EQ(texts("lvwTLXFile").size(), 2);
    // Listing the opened file warns once, for the old chassis's profile.
    EXPECT_EQ(warnings(), 1);

    // The double click copies only the RF map, so no new warning appears.
    doubleClickItem("lvwTLXFile", clickItem("lvwTLXFile", "1 Mapped RF"));
    EXPECT_EQ(texts("lvwConfigList"), QStringList{"1 Mapped RF Channels"});
    EXPECT_EQ(warnings(), 1);

    // Copy All: the profile's one warning comes from the configuration list showing it.
    click("cmdCopy_All");
    EXPECT_EQ(texts("lvwConfigList").size(), 2);
    // Copy All also puts the profile into the configuration list, whose listing warns once more.
    EXPECT_EQ(warnings(), 2);

    // A file that cannot be read is reported; the open file stays listed, without its
    // warnings again.
    app.prompter().files = {app.dir() + "/TLX/missing.tlx"};
    // The missing file is reported, and the open file is not listed again, so its warning does not
    // come back.
    click("cmdOpen_TLX");
    EXPECT_TRUE(app.prompter().shown.back().text.startsWith("The file ")) << app.prompter().shown.back().text.toStdString();
    EXPECT_EQ(texts("lvwTLXFile").size(), 2);
    EXPECT_EQ(get<QTreeWidget>("lvwTLXFile")->headerItem()->text(0), "legacy.tlx");
    EXPECT_EQ(warnings(), 2);
}

// Run with --gtest_also_run_disabled_tests to write file-manager.png into $TAVRO_SHOTS_DIR.
TEST_F(FileManagerTest, DISABLED_Screenshot)
{
    // Builds a busy window: a saved file open, both lists filled, and a working template shown
    // next to a project name.
    exec(s().paths.list,
         "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) VALUES "
         "(2, 12, 12, 0, 'News', 17, '17 - News', 'O', ''), (3, 13, 13, 0, 'Films', 255, '', 'O', '');"
         "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, label, logo_num, logo_text, "
         "Attrib, RestrictZones) VALUES (20, 'UDP', '239.1.1.10', 5000, 1, '0.0.0.0', 'Films', 255, '', '', '');"
         "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES "
         "(8, 40, 2, 1, 5, '1 2'), (5, 42, 12, 0, 4, '9 9')");
    addProfile(11, 76, 3, 0);
    addProfile(11, 76, 3, 2);
    loadTemplate("North America", "094-001:");
    click("cmdInstall_RT_Arrows");
    refresh();
    const QString file = app.dir() + "/TLX/lobby.tlx";
    app.prompter().files = {file};
    click("cmdSave_List");
    // The save emptied the list, so rows are inserted again for the picture.
    exec(s().paths.list,
         "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) VALUES "
         "(2, 12, 12, 0, 'News', 17, '17 - News', 'O', '');"
         "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (8, 40, 2, 1, 5, '1 2')");
    addProfile(11, 76, 3, 0);
    addProfile(11, 76, 3, 2);
    addProfile(3, 42, 12, 0);
    addProfile(6, 83, 1, 8); // the longest model name
    refresh();
    // The longest delivered model name is the working profile's, next to a project name.
    loadTemplate("North America", "083-001:");
    s().project.Project_Title = "old site.rml";
    s().project.Project_Current = true;
    w->Update_Current_Labels();
    clickItem("lvwConfigList", "Z2 ");
    auto* models = get<QComboBox>("cboDefaultTemplates");
    models->setCurrentIndex(models->findText("083-001: Ward Set Top Box with Panel"));
    w->show();
    tavro::test::saveShot(w, "file-manager.png");
}

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The folder is made first. A failing ASSERT here returns only from this helper, and the
    // calling test carries on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One active menu item of the working profile away from its default.
void editProfile(Session& s)
{
    // Takes the lowest-numbered active Install item whose default lies in 0 to 254 and saves
    // default + 1, so the new value is at most 255 and differs from the default. For example an
    // item with default 3 is saved as 4.
    const int item = static_cast<int>(
        scalar(s.paths.working, "SELECT min(MenuNum) FROM Install WHERE Iactive AND InsDefault BETWEEN 0 AND 254"));
    const int value = static_cast<int>(scalar(s.paths.working, "SELECT InsDefault FROM Install WHERE MenuNum = " +
                                                                   std::to_string(item)));
    // Save_Item_Value must accept the new value, or the helper stops here.
    ASSERT_TRUE(Save_Item_Value(s, item, value + 1));
}

} // namespace

TEST_F(FileManagerTest, EnterPressesOpenUnlessAButtonHasTheFocus)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Focus is set before the key press so Return goes to that widget.
    const auto enter = [&](QWidget* focus) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
    };
    // From a list, a drop-down list or the window: the open dialog (cancelled here).
    for (const char* name : {"lvwTLXFile", "cboRegion", "cboDefaultTemplates"}) {
        SCOPED_TRACE(name);
        // An empty name cancels each open dialog; every Enter must add exactly one dialog record.
        app.prompter().files = {QString()};
        const size_t before = app.prompter().fileDialogs.size();
        enter(get<QWidget>(name));
        ASSERT_EQ(app.prompter().fileDialogs.size(), before + 1);
        // Dialog records begin with the dialog's title, here that of the TLX open dialog.
        EXPECT_TRUE(app.prompter().fileDialogs.back().startsWith("Open TLX File | "));
    }
    // A button that has the focus takes its own Enter: ">>" moves the map, nothing is opened.
    exec(s().paths.working, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, "
                            "RestrictZones) VALUES (2, 12, 12, 0, 'News', 255, '', 'O', '')");
    // One working RF channel, with the store's flags set to match, gives ">>" something to move;
    // the label update enables the arrow.
    s().store.RF_Present = true;
    s().store.RF_Count = 1;
    w->Update_Current_Labels();
    const size_t dialogs = app.prompter().fileDialogs.size();
    // Return on the focused ">>" moves the map and opens no dialog.
    enter(get<QWidget>("cmdChannel_Map_RT_Arrows"));
    EXPECT_EQ(app.prompter().fileDialogs.size(), dialogs);
    EXPECT_EQ(texts("lvwConfigList"), QStringList{"1 Mapped RF Channels"});
}

TEST_F(FileManagerTest, NewAndLoadAskFirstOnlyWhenTheWorkingDataHoldChangesNotInTheList)
{
    auto& shown = app.prompter().shown;
    // The question names the profile's model text through %1.
    const QString loadQuestion = "These hold changes that are not in the TAVRO Configuration List:\n\n"
                                 "the Installer Menu settings of %1\n\n"
                                 "Loading the template replaces them. Do you want to discard the changes?";

    // A template just loaded is nothing to lose: Load over it and New act at once.
    loadTemplate("North America", "083-001:");
    loadTemplate("North America", "094-001:");
    ASSERT_TRUE(s().profile.Install_Loaded);
    trigger(w, "MnuNew");
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(s().profile.Install_Loaded);

    // An edited profile: Load asks, naming it; No keeps the profile and the model chosen.
    loadTemplate("North America", "083-001:");
    // editProfile moves one item off its default, and Update_Current_Labels lets the window see
    // the edit.
    editProfile(s());
    w->Update_Current_Labels();
    const QString model = s().profile.Model_Text;
    app.prompter().answers = {Answer::No};
    loadTemplate("North America", "094-001:");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Discard Changes?");
    EXPECT_EQ(shown[0].text, loadQuestion.arg(model));
    EXPECT_EQ(shown[0].buttons, Buttons::YesNo);
    // No keeps the edited chassis-83 profile, while the combo keeps showing the chosen 094-001
    // entry.
    EXPECT_EQ(s().profile.ChassisID, 83);
    EXPECT_TRUE(get<QComboBox>("cboDefaultTemplates")->currentText().startsWith("094-001:"));

    // Once in the list it is not lost; edited again, it is.
    click("cmdInstall_RT_Arrows");
    shown.clear();
    trigger(w, "MnuNew");
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(s().profile.Install_Loaded);
    // The double click makes the list's profile the working one again.
    doubleClickItem("lvwConfigList", clickItem("lvwConfigList", "Z0 "));
    ASSERT_EQ(s().profile.ChassisID, 83);
    loadTemplate("North America", "094-001:"); // the list's profile made working again: nothing lost
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(s().profile.ChassisID, 94);

    // Maps and profile not in the list: New names both; Yes clears them.
    editProfile(s());
    exec(s().paths.working, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, "
                            "RestrictZones) VALUES (2, 12, 12, 0, 'News', 255, '', 'O', ''), (3, 13, 13, 0, 'Films', 255, "
                            "'', 'O', '')");
    s().store.RF_Present = true;
    s().store.RF_Count = 2;
    w->Update_Current_Labels();
    // With both kinds of change, the question names the RF map with its channel count and the
    // profile with its model text.
    const QString both = "These hold changes that are not in the TAVRO Configuration List:\n\n"
                         "the RF Channel Map (2 channels)\nthe Installer Menu settings of " +
                         s().profile.Model_Text + "\n\nNew clears them. Do you want to discard the changes?";

    // The Installer Menu window's New asks the same; No keeps everything.
    trigger(w, "MnuInstall");
    // The Installer Menu window's New asks the same question; No keeps the channels and the
    // profile.
    ASSERT_NE(shell->installer(), nullptr);
    app.prompter().answers = {Answer::No};
    trigger(shell->installer(), "MnuNew");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, both);
    EXPECT_EQ(s().store.RF_Count, 2);
    EXPECT_TRUE(s().profile.Install_Loaded);

    trigger(shell->installer(), "MnuFileMgr");
    app.prompter().answers = {Answer::Yes};
    // Yes to the file manager's New clears the working channels and unloads the profile.
    trigger(shell->fileManager(), "MnuNew");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, both);
    EXPECT_EQ(s().store.RF_Count, 0);
    EXPECT_FALSE(s().profile.Install_Loaded);
}

TEST_F(FileManagerTest, FileDialogsStartWhereTheUserLastWasForTheirKindOfFile)
{
    const QString tlxFolder = QDir(app.dir()).filePath("TLX");
    const QString sets = QDir(app.dir()).filePath("sets");
    writeFile(sets + "/lobby.tlx", QByteArray::fromHex("544C58000001 00FFFF").replace(' ', ""));
    // Dialog records read "title | folder | filter"; section picks out the folder or the filter.
    const auto folderOf = [&](size_t dialog) { return app.prompter().fileDialogs[dialog].section(" | ", 1, 1); };
    const auto filterOf = [&](size_t dialog) { return app.prompter().fileDialogs[dialog].section(" | ", 2, 2); };

    // The first time: the TLX folder, for TLX files and project files alike.
    app.prompter().files = {sets + "/lobby.tlx"};
    click("cmdOpen_TLX");
    // The first TLX open starts in the TLX folder, and so does the first project open.
    EXPECT_EQ(folderOf(0), tlxFolder);
    EXPECT_EQ(texts("lvwTLXFile"), QStringList{"Zero Mapped Channels"});
    app.prompter().files = {QString()};
    trigger(w, "MnuOpen");
    EXPECT_EQ(folderOf(1), tlxFolder);
    // The two kinds tell themselves apart.
    EXPECT_EQ(filterOf(0), "TAVRO Configuration File (*.tlx)");
    EXPECT_EQ(filterOf(1), "TAVRO Project File (*.rml);;All Files (*)");
    EXPECT_EQ(app.prompter().fileDialogs[0].section(" | ", 0, 0), "Open TLX File");
    EXPECT_EQ(app.prompter().fileDialogs[1].section(" | ", 0, 0), "Open Project File");

    // Then where the last TLX file was opened, for opening and saving, kept in the settings;
    // project files keep their own folder.
    app.prompter().files = {QString()};
    click("cmdOpen_TLX");
    // After a TLX file was opened from sets, TLX open and save both start in sets, while project
    // open keeps the TLX folder.
    EXPECT_EQ(folderOf(2), sets);
    app.prompter().answers = {Answer::Yes};
    app.prompter().files = {QString()};
    click("cmdSave_List");
    EXPECT_EQ(folderOf(3), sets);
    app.prompter().files = {QString()};
    trigger(w, "MnuOpen");
    EXPECT_EQ(folderOf(4), tlxFolder);
    // sync writes the settings out, so a new QSettings on the same file reads the stored folder
    // under Folders/TLX.
    settings->sync();
    EXPECT_EQ(QSettings(app.dir() + "/settings.ini", QSettings::IniFormat).value("Folders/TLX").toString(), sets);

    // A folder that has gone: the TLX folder again.
    QDir(sets).removeRecursively();
    // With the sets folder removed, the TLX open dialog starts in the TLX folder again.
    app.prompter().files = {QString()};
    click("cmdOpen_TLX");
    EXPECT_EQ(folderOf(5), tlxFolder);
}

TEST_F(FileManagerTest, ARefusedFileKeepsTheFileOpenBeforeAndAnEmptyFileSaysItHoldsNoItems)
{
    const QString tlx = QDir(app.dir()).filePath("TLX");
    writeFile(tlx + "/good.tlx", QByteArray::fromHex("544C58000001 00FFFF").replace(' ', ""));
    writeFile(tlx + "/bad.tlx", QByteArray::fromHex("544C58000001 00FFFE").replace(' ', "")); // wrong checksum
    // A file holding only the three-character header and no packets.
    writeFile(tlx + "/empty.tlx", "TLX");
    auto* contents = get<QTreeWidget>("lvwTLXFile");

    app.prompter().files = {tlx + "/good.tlx"};
    click("cmdOpen_TLX");
    ASSERT_EQ(texts("lvwTLXFile"), QStringList{"Zero Mapped Channels"});

    app.prompter().files = {tlx + "/bad.tlx"};
    click("cmdOpen_TLX");
    // The corrupted file is refused with its own message, and the file open before it stays open.
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].title, "Corrupted File");
    EXPECT_EQ(texts("lvwTLXFile"), QStringList{"Zero Mapped Channels"});
    EXPECT_EQ(contents->headerItem()->text(0), "good.tlx");
    EXPECT_EQ(s().tlx.TLX_File_Name, "good.tlx");
    EXPECT_EQ(s().tlx.Packet_Count, 1); // its packets can still be copied
    EXPECT_TRUE(get<QPushButton>("cmdCopy_All")->isEnabled());

    app.prompter().files = {tlx + "/empty.tlx"};
    click("cmdOpen_TLX");
    ASSERT_EQ(app.prompter().shown.size(), 2u);
    // An empty file opens with an information message and empties the contents view, so Copy All
    // is off.
    EXPECT_EQ(app.prompter().shown[1].text, "The TLX file empty.tlx holds no items.");
    EXPECT_EQ(app.prompter().shown[1].icon, Icon::Information);
    EXPECT_TRUE(texts("lvwTLXFile").isEmpty());
    EXPECT_FALSE(get<QPushButton>("cmdCopy_All")->isEnabled());
}

// ---- the open file in words, and two files compared ----

namespace {

// A TLX file with both maps and chassis 76's zone-0 profile with its bonus values and two
// Wi-Fi zones (one with the key "pass1234"), built from list rows; `rfLabel` names the RF
// channel.
QByteArray wordsFile(Session& s, const QString& rfLabel)
{
    // The tables are emptied so the built image holds only the rows added here.
    exec(s.paths.list, "DELETE FROM RF_Channel_Map; DELETE FROM IP_Channel_Map; DELETE FROM Installer_Menu; "
                       "DELETE FROM Bonus_Menu; DELETE FROM WiFi_Zones");
    test::RFRow rf;
    rf.label = rfLabel;
    test::addRF(s.paths.list, rf);
    test::addIP(s.paths.list, {});
    // The profile's data text comes from the reference database's IMS_C076 template.
    test::addPacketRow(s.paths.list, "Installer_Menu", 11, 76, 3, 0, 131,
                       test::templateProfileText(s.paths.reference, QStringLiteral("IMS_C076")));
    test::addPacketRow(s.paths.list, "Bonus_Menu", 7, 76, 3, 0, 43, test::chassis76BonusText());
    // The Wi-Fi row's DataLength is the size of its encoded entries plus 3.
    test::addPacketRow(s.paths.list, "WiFi_Zones", 9, 76, 3, 0, tlx::Encode_WiFi_Entries(test::wifiText()).size() + 3,
                       test::wifiText());
    // builtImage turns the list rows into file bytes; the tables are then emptied again and
    // List_Has_Items cleared, so the window's list starts empty.
    const QByteArray image = test::builtImage(s);
    exec(s.paths.list, "DELETE FROM RF_Channel_Map; DELETE FROM IP_Channel_Map; DELETE FROM Installer_Menu; "
                       "DELETE FROM Bonus_Menu; DELETE FROM WiFi_Zones");
    s.list.List_Has_Items = false;
    return image;
}

// The same packets in another order: the RF map's packet moved to the end.
QByteArray rfPacketLast(const QByteArray& image)
{
    // Bytes 4 and 5 hold the first packet's big-endian length, and byte 3 must be 1, the RF
    // packet. The packet covers len + 5 bytes from offset 3, so with length 52 bytes 3 to 59 move
    // behind the rest while the three-byte header stays first.
    const int rfLength = (static_cast<quint8>(image[4]) << 8) | static_cast<quint8>(image[5]);
    EXPECT_EQ(static_cast<quint8>(image[3]), 1);
    const QByteArray rf = image.mid(3, rfLength + 5);
    return image.left(3) + image.mid(3 + rf.size()) + rf;
}

class FileManagerWordsTest : public FileManagerTest {
protected:
    // Before each test, lobby.tlx is built with the RF label "News" and opened, then the
    // prompter's records are cleared so each test sees only its own messages and dialogs.
    void SetUp() override
    {
        FileManagerTest::SetUp();
        tlxFolder = QDir(app.dir()).filePath("TLX");
        writeFile(tlxFolder + "/lobby.tlx", wordsFile(s(), "News"));
        app.prompter().files = {tlxFolder + "/lobby.tlx"};
        click("cmdOpen_TLX");
        ASSERT_EQ(texts("lvwTLXFile").size(), 3); // the maps and the profile
        app.prompter().shown.clear();
        app.prompter().fileDialogs.clear();
    }

    // The text view of `name` the window shows, when there is one.
    TextViewDialog* view(const char* name)
    {
        // The last of the views found under that name is returned, or nullptr when there is none.
        const auto views = w->findChildren<TextViewDialog*>(QString::fromLatin1(name));
        return views.isEmpty() ? nullptr : views.last();
    }
    void closeViews()
    {
        // Every text view is deleted, so the next view() lookup finds none left from before.
        for (auto* v : w->findChildren<TextViewDialog*>())
            delete v;
    }
    // What must not change: the open file and its contents view.
    struct Open {
        QStringList texts;
        QString header;
        QByteArray image;
        int packets;
        // The defaulted == compares all four members, so any change to the open file or its view
        // fails the check.
        bool operator==(const Open&) const = default;
    };
    Open open()
    {
        return {texts("lvwTLXFile"), get<QTreeWidget>("lvwTLXFile")->headerItem()->text(0), s().tlx.File_Image,
                s().tlx.Packet_Count};
    }

    QString tlxFolder;
};

} // namespace

TEST_F(FileManagerWordsTest, InWordsShowsTheHighlightedItemAsTheCoreWordsIt)
{
    auto* words = get<QPushButton>("cmdTLX_Words");
    auto* compare = get<QPushButton>("cmdTLX_Compare");
    // In Words needs a highlighted item; Compare needs only an open file.
    EXPECT_FALSE(words->isEnabled());
    EXPECT_TRUE(compare->isEnabled());
    EXPECT_FALSE(words->toolTip().isEmpty());
    EXPECT_FALSE(compare->toolTip().isEmpty());
    const Open before = open();

    // Every item, each highlighted as a user does.
    auto* list = get<QTreeWidget>("lvwTLXFile");
    // TLX_File_Contents gives the items in the view's order, so index i holds item i's key and
    // text.
    const std::vector<ContentsItem> items = TLX_File_Contents(s());
    ASSERT_EQ(items.size(), static_cast<size_t>(list->topLevelItemCount()));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        SCOPED_TRACE(item->text(0).toStdString());
        list->setCurrentItem(item);
        ASSERT_TRUE(words->isEnabled());
        click("cmdTLX_Words");
        TextViewDialog* v = view("frmTLXWords");
        ASSERT_NE(v, nullptr);
        const ContentsItem& shown = items[static_cast<size_t>(i)];
        EXPECT_EQ(v->windowTitle(), "lobby.tlx: " + item->text(0));
        EXPECT_EQ(tavro::test::find<QPlainTextEdit>(v, "txtText")->toPlainText(), Contents_Item_Words(s(), shown.key));
        // The view's text begins with the item's key in brackets and its text, and never holds the
        // Wi-Fi key written into the file.
        EXPECT_TRUE(v->text().startsWith("[" + shown.key + "] " + shown.text + "\n")) << v->text().toStdString();
        EXPECT_FALSE(v->text().contains("pass1234")) << "a Wi-Fi key in the clear";
        if (shown.type == 11) {
            EXPECT_TRUE(v->text().contains("\"Guest\"")) << v->text().toStdString();
        }
        EXPECT_TRUE(v->isVisible());
        // The copy button is tried on the first item only: it puts the view's whole text on the
        // clipboard.
        if (i == 0) {
            QApplication::clipboard()->clear();
            tavro::test::click(v, "cmdCopy");
            EXPECT_EQ(QApplication::clipboard()->text(), v->text());
        }
        closeViews();
    }
    EXPECT_TRUE(app.prompter().shown.empty());
    // Looking at the items changed nothing of the open file.
    EXPECT_EQ(open(), before);

    // The context menu of the contents view gives the same.
    list->setCurrentItem(list->topLevelItem(0));
    // The contents view's MnuTLX_Words action opens the same view for the highlighted item.
    trigger(w, "MnuTLX_Words");
    ASSERT_NE(view("frmTLXWords"), nullptr);
    EXPECT_TRUE(view("frmTLXWords")->text().startsWith("[" + items[0].key + "] "));
    closeViews();

    // A double click copies the item into the list and leaves nothing highlighted; New leaves
    // no file open.
    doubleClickItem("lvwTLXFile", clickItem("lvwTLXFile", "1 Mapped RF"));
    // After the double click nothing is highlighted, so In Words is off until an item is
    // highlighted again.
    EXPECT_FALSE(words->isEnabled());
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(words->isEnabled());
    // New leaves no file open, so In Words, Compare and its menu action are all off.
    click("cmdNew_TLX");
    EXPECT_FALSE(words->isEnabled());
    EXPECT_FALSE(compare->isEnabled());
    EXPECT_FALSE(w->findChild<QAction*>("MnuTLX_Compare")->isEnabled());
}

TEST_F(FileManagerWordsTest, CompareWithShowsTheDifferencesOrSaysWhyNot)
{
    // reordered.tlx holds the same packets with the RF one last, renamed.tlx differs only in the
    // RF label, and bad.tlx fails its checksum.
    writeFile(tlxFolder + "/reordered.tlx", rfPacketLast(s().tlx.File_Image));
    writeFile(tlxFolder + "/renamed.tlx", wordsFile(s(), "Films"));
    writeFile(tlxFolder + "/bad.tlx", QByteArray::fromHex("544C58000001 00FFFE").replace(' ', "")); // wrong checksum
    const Open before = open();

    // Cancel: nothing.
    app.prompter().files = {QString()};
    // A cancelled chooser records one dialog and shows neither a message nor a view.
    click("cmdTLX_Compare");
    ASSERT_EQ(app.prompter().fileDialogs.size(), 1u);
    EXPECT_EQ(app.prompter().fileDialogs[0], "Compare with | " + tlxFolder + " | TAVRO Configuration File (*.tlx)");
    EXPECT_TRUE(app.prompter().shown.empty());
    EXPECT_EQ(view("frmTLXCompare"), nullptr);

    enum Outcome { Same, Differences, Refused };
    struct Case {
        const char* file;
        Outcome outcome;
    };
    const Case cases[] = {
        {"reordered.tlx", Same},
        {"renamed.tlx", Differences},
        {"bad.tlx", Refused},
        {"missing.tlx", Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = tlxFolder + "/" + c.file;
        // The expected result comes from calling the comparison directly, and the two assertions
        // tie it to the outcome: a problem only when refused, text only when there are
        // differences.
        const TlxComparison expected = Compare_Open_File_With(s(), path);
        ASSERT_EQ(expected.problem.has_value(), c.outcome == Refused);
        ASSERT_EQ(expected.text.isEmpty(), c.outcome != Differences);
        app.prompter().shown.clear();
        app.prompter().files = {path};
        click("cmdTLX_Compare");
        const auto& shown = app.prompter().shown;
        switch (c.outcome) {
        // Packet order alone is not a difference: reordered.tlx gives the information box and no
        // view.
        case Same:
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, "Compare: lobby.tlx with reordered.tlx");
            EXPECT_EQ(shown[0].text, "The contents of the two files are the same.");
            EXPECT_EQ(shown[0].icon, Icon::Information);
            EXPECT_EQ(view("frmTLXCompare"), nullptr);
            break;
        case Differences: {
            EXPECT_TRUE(shown.empty());
            TextViewDialog* v = view("frmTLXCompare");
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->windowTitle(), "Compare: lobby.tlx with renamed.tlx");
            EXPECT_EQ(tavro::test::find<QPlainTextEdit>(v, "txtText")->toPlainText(), expected.text);
            EXPECT_TRUE(expected.text.contains("News") && expected.text.contains("Films")) << expected.text.toStdString();
            closeViews();
            break;
        }
        case Refused:
            // Its report in a warning box.
            ASSERT_EQ(shown.size(), 1u);
            // A refused file's title and text are shown in a warning box, with no view opened.
            EXPECT_EQ(shown[0].title, expected.problem->title);
            EXPECT_EQ(shown[0].text, expected.problem->text);
            EXPECT_EQ(shown[0].icon, Icon::Warning);
            EXPECT_EQ(view("frmTLXCompare"), nullptr);
            break;
        }
        // No comparison, whatever its result, changes the open file.
        EXPECT_EQ(open(), before);
    }
    EXPECT_EQ(Compare_Open_File_With(s(), tlxFolder + "/bad.tlx").problem->title, "Corrupted File");
    // The chooser starts where the last TLX file was chosen.
    EXPECT_EQ(app.prompter().fileDialogs.back().section(" | ", 1, 1), tlxFolder);
}

// Run with --gtest_also_run_disabled_tests to write file-manager-words.png, tlx-words.png and
// tlx-compare.png into $TAVRO_SHOTS_DIR.
TEST_F(FileManagerWordsTest, DISABLED_Screenshot)
{
    // Takes three pictures: the window with the profile highlighted, its in-words view, and the
    // comparison with renamed.tlx.
    w->show();
    clickItem("lvwTLXFile", "Z0 IMS");
    tavro::test::saveShot(w, "file-manager-words.png");
    click("cmdTLX_Words");
    ASSERT_NE(view("frmTLXWords"), nullptr);
    tavro::test::saveShot(view("frmTLXWords"), "tlx-words.png");
    writeFile(tlxFolder + "/renamed.tlx", wordsFile(s(), "Films"));
    app.prompter().files = {tlxFolder + "/renamed.tlx"};
    click("cmdTLX_Compare");
    ASSERT_NE(view("frmTLXCompare"), nullptr);
    tavro::test::saveShot(view("frmTLXCompare"), "tlx-compare.png");
}

TEST_F(FileManagerTest, TakingFromTheListAsksBeforeReplacingWorkNotInTheList)
{
    auto& shown = app.prompter().shown;
    // Adds one working RF channel, counts RF_Count again from the table and updates the labels.
    const auto addRFRow = [&](int logical) {
        exec(s().paths.working, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, "
                                "Attrib, RestrictZones) VALUES (" +
                                    std::to_string(logical) + ", 12, 12, 0, 'News', 255, '', 'O', '')");
        s().store.RF_Count = static_cast<int>(scalar(s().paths.working, "SELECT count(*) FROM RF_Channel_Map"));
        s().store.RF_Present = true;
        w->Update_Current_Labels();
    };
    // %1 names the changes and %2 what is being taken from the list.
    const QString question = "These hold changes that are not in the TAVRO Configuration List:\n\n%1\n\n"
                             "Taking the %2 from the list replaces them. Do you want to discard the changes?";

    // The maps: "<<" right after ">>" loses nothing and asks nothing.
    addRFRow(2);
    // ">>" and then "<<" of the same map finds nothing to lose and asks nothing.
    click("cmdChannel_Map_RT_Arrows");
    clickItem("lvwConfigList", "1 Mapped RF");
    click("cmdChannel_Map_LT_Arrows");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(s().store.RF_Count, 1);

    // A channel added since: "<<" (and the double click) ask; No keeps both channels.
    addRFRow(3);
    // Channel 3 now exists only in the working store, so "<<" and the double click must both ask
    // before replacing the map.
    for (const char* how : {"<<", "double click"}) {
        SCOPED_TRACE(how);
        shown.clear();
        app.prompter().answers = {Answer::No};
        QTreeWidgetItem* item = clickItem("lvwConfigList", "1 Mapped RF");
        if (QLatin1String(how) == QLatin1String("<<"))
            click("cmdChannel_Map_LT_Arrows");
        else
            doubleClickItem("lvwConfigList", item);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Discard Changes?");
        EXPECT_EQ(shown[0].text, question.arg("the RF Channel Map (2 channels)", "channel maps"));
        EXPECT_EQ(shown[0].buttons, Buttons::YesNo);
        // No keeps both working channels, and the label still shows 2.
        EXPECT_EQ(s().store.RF_Count, 2);
        EXPECT_EQ(get<QLabel>("lblRFChannelEntries")->text(), "2");
    }
    shown.clear();
    app.prompter().answers = {Answer::Yes};
    clickItem("lvwConfigList", "1 Mapped RF");
    // Yes replaces the working map with the list's one-channel map.
    click("cmdChannel_Map_LT_Arrows");
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(s().store.RF_Count, 1);

    // The profile: edited after its ">>", its "<<" asks; No keeps the edit, Yes takes the list's.
    loadTemplate("North America", "083-001:");
    // The profile is moved to the list and then edited, so its "<<" has an edit to lose.
    click("cmdInstall_RT_Arrows");
    editProfile(s());
    w->Update_Current_Labels();
    shown.clear();
    app.prompter().answers = {Answer::No};
    clickItem("lvwConfigList", "Z0 ");
    click("cmdInstall_LT_Arrows");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, question.arg("the Installer Menu settings of " + s().profile.Model_Text, "profile"));
    // No keeps the edit, and the label shows the one changed item.
    EXPECT_TRUE(get<QLabel>("lblInstall")->text().endsWith("(1 Item Mod)"));
    app.prompter().answers = {Answer::Yes};
    clickItem("lvwConfigList", "Z0 ");
    click("cmdInstall_LT_Arrows");
    EXPECT_EQ(shown.size(), 2u);
    // Yes takes the list's profile, and every item is back at its default.
    EXPECT_TRUE(get<QLabel>("lblInstall")->text().endsWith("(Items Default)"));
}

TEST_F(FileManagerTest, EnterAndCopyToListCopyTheHighlightedContentsItem)
{
    // A file with an RF map and a zone-0 type-11 profile, which is written twice.
    exec(s().paths.working, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, "
                            "RestrictZones) VALUES (2, 12, 12, 0, 'News', 255, '', 'O', '')");
    // A working channel and a template profile are moved and saved; the file then holds the map,
    // the profile and the profile's zone-less copy.
    s().store.RF_Present = true;
    s().store.RF_Count = 1;
    loadTemplate("North America", "094-001:");
    click("cmdChannel_Map_RT_Arrows");
    click("cmdInstall_RT_Arrows");
    const QString file = app.dir() + "/TLX/hotel.tlx";
    app.prompter().files = {file};
    click("cmdSave_List");
    auto* contents = get<QTreeWidget>("lvwTLXFile");
    ASSERT_EQ(texts("lvwTLXFile").size(), 3);
    ASSERT_TRUE(texts("lvwConfigList").isEmpty());

    // The zone-less copy says what it is for; the profile itself does not.
    const QString copyTip = "(copy for TVs that read only the older profile packet)";
    for (int i = 0; i < contents->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = contents->topLevelItem(i);
        SCOPED_TRACE(item->text(0).toStdString());
        // Only the third item, the copy, has a tooltip ending in the copy note.
        EXPECT_EQ(item->toolTip(0).endsWith(copyTip), i == 2);
    }

    // Nothing highlighted: "Copy to List" is off and Enter opens as before.
    QAction* copy = w->findChild<QAction*>("MnuTLX_Copy");
    ASSERT_NE(copy, nullptr);
    // "Copy to List" is the first action attached to the contents view.
    EXPECT_EQ(contents->actions().first(), copy);
    EXPECT_EQ(copy->text(), "Copy to &List");
    // With nothing highlighted, the action is off.
    EXPECT_FALSE(copy->isEnabled());

    // Enter on the highlighted map copies it, as a double click would; no dialog opens.
    const size_t dialogs = app.prompter().fileDialogs.size();
    contents->setCurrentItem(contents->topLevelItem(0));
    contents->setFocus();
    // Return on the highlighted map copies it as a double click would, opens no dialog and leaves
    // nothing highlighted.
    QTest::keyClick(contents, Qt::Key_Return);
    EXPECT_EQ(app.prompter().fileDialogs.size(), dialogs);
    EXPECT_EQ(texts("lvwConfigList"), QStringList{"1 Mapped RF Channels"});
    EXPECT_TRUE(contents->selectedItems().isEmpty());

    // The context menu's "Copy to List" copies the highlighted profile.
    contents->setCurrentItem(contents->topLevelItem(1));
    EXPECT_TRUE(copy->isEnabled());
    // The action copies the highlighted profile, which is listed after the map.
    copy->trigger();
    ASSERT_EQ(texts("lvwConfigList").size(), 2);
    EXPECT_TRUE(texts("lvwConfigList")[1].startsWith("Z0 IMS (Items Default) ")) << texts("lvwConfigList")[1].toStdString();
}

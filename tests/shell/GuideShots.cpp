// The pictures of the README's and the user guide's walk through a property, taken of the
// real windows. Not run by default; scripts/guide-shots.sh runs it and writes the PNG files
// into docs/help ($TAVRO_SHOTS_DIR).
#include "channelmap/ChannelMap.h"
#include "channelmap/MapEditing.h"
#include "channelmap/ui/ChannelMapWindow.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "configlist/ui/FileManagerWindow.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/InstallerWindow.h"
#include "kit/ui/TextView.h"
#include "shell/ui/Shell.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

class Guide : public ShellFixture {
protected:
    // A channel as the map editor stores it; an existing one is changed.
    void channel(MapKind kind, int logical, const char* label, const char* icon, bool hiddenInZone2 = false)
    {
        ChannelInput in;
        in.logical = logical;
        if (kind == MapKind::RF) {
            in.physical = in.major = QString::number(logical + 12);
            in.minor = QStringLiteral("0");
        } else {
            in.ip = {"239", "10", "1", QString::number(logical - 80)};
            in.src = {"0", "0", "0", "0"};
            in.port = QStringLiteral("5000");
            in.prog = QStringLiteral("1");
        }
        in.labelText = QString::fromLatin1(label);
        in.iconEntry = QString::fromLatin1(icon);
        in.attributes = {false, true, false};
        in.zones[1] = hiddenInZone2;
        const ChannelRow row = Build_Row(s(), kind, in);
        if (!Add_Channel(s(), kind, row)) {
            ASSERT_TRUE(Update_Channel(s(), kind, row));
        }
    }

    void loadTemplate(const QString& region, const QString& entryPrefix)
    {
        FileManagerWindow* w = shell->fileManager();
        auto* regions = find<QComboBox>(w, "cboRegion");
        choose(regions, region);
        auto* models = find<QComboBox>(w, "cboDefaultTemplates");
        for (int i = 0; i < models->count(); ++i)
            if (models->itemText(i).startsWith(entryPrefix))
                models->setCurrentIndex(i);
        click(w, "cmdDefault");
    }

    TextViewDialog* view(const char* name) const
    {
        const auto views = shell->fileManager()->findChildren<TextViewDialog*>(QString::fromLatin1(name));
        return views.isEmpty() ? nullptr : views.last();
    }
};

} // namespace

TEST_F(Guide, DISABLED_APropertyFromStartToFinish)
{
    start();
    const QString folder = QDir(app.dir()).filePath("TLX");

    // 1. The channel maps, built in the map editor.
    channel(MapKind::RF, 2, "News Desk", "0");
    channel(MapKind::RF, 3, "Weather Now", "10");
    channel(MapKind::RF, 4, "Sports One", "14");
    channel(MapKind::RF, 5, "Movie Max", "35", true);
    channel(MapKind::RF, 6, "Kids Zone", "44");
    channel(MapKind::IP, 100, "Lobby Cam", "146");
    channel(MapKind::IP, 101, "Pay Per View", "143", true);
    trigger(shell->fileManager(), "MnuChannelMap");
    ChannelMapWindow* main = shell->channelMap();
    saveShot(main, "guide-1-channel-map.png");
    mouseClick(main, "cmdRFEdit_Map");
    main->editor()->findChild<QListWidget*>("lstLogical")->setCurrentRow(5);
    saveShot(main->editor(), "guide-2-map-editor.png");
    main->editor()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // 2. A chassis template, then the Installer Menu: one value changed from its default.
    trigger(main, "MnuFileMgr");
    loadTemplate("North America", "094-001:");
    saveShot(shell->fileManager(), "guide-3-template.png");
    trigger(shell->fileManager(), "MnuInstall");
    ASSERT_TRUE(Save_Item_Value(s(), 7, 12)); // Start Volume
    trigger(shell->installer(), "MnuFileMgr");
    trigger(shell->fileManager(), "MnuInstall");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstallerWindow* installer = shell->installer();
    if (auto* tabs = installer->findChild<QTabBar*>("tabRTF")) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i).contains("Audio"))
                tabs->setCurrentIndex(i);
    }
    saveShot(installer, "guide-4-installer-menu.png");

    // 3. ">>" puts the maps and the profile into the configuration list.
    trigger(installer, "MnuFileMgr");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FileManagerWindow* fm = shell->fileManager();
    click(fm, "cmdChannel_Map_RT_Arrows");
    click(fm, "cmdInstall_RT_Arrows");
    saveShot(fm, "guide-5-list.png");

    // 4. Save writes the TLX file and shows what it holds.
    app.prompter().files = {folder + "/harbour-view.tlx"};
    click(fm, "cmdSave_List");
    saveShot(fm, "guide-6-saved.png");

    // 5. A year later: a channel renamed, saved again, and compared with last year's file.
    channel(MapKind::RF, 3, "Weather 24", "10");
    channel(MapKind::RF, 7, "Chef TV", "71");
    click(fm, "cmdChannel_Map_RT_Arrows");
    click(fm, "cmdInstall_RT_Arrows");
    app.prompter().files = {folder + "/harbour-view-2027.tlx"};
    click(fm, "cmdSave_List");
    app.prompter().files = {folder + "/harbour-view.tlx"};
    click(fm, "cmdOpen_TLX");
    app.prompter().files = {folder + "/harbour-view-2027.tlx"};
    click(fm, "cmdTLX_Compare");
    TextViewDialog* compared = view("frmTLXCompare");
    ASSERT_NE(compared, nullptr);
    saveShot(compared, "guide-7-compare.png");
    EXPECT_TRUE(app.prompter().shown.empty()) << app.prompter().shown[0].text.toStdString();
}

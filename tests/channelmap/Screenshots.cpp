// Pictures of the channel-map windows with a realistic map, for looking at them as a user
// would. Not run by default: run channelmap_gui_tests with
// --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'; the PNG files go to
// $TAVRO_SHOTS_DIR (default: the system's temporary folder).
#include "channelmap/ChannelMap.h"
#include "channelmap/MapCsv.h"
#include "channelmap/MapEditing.h"
#include "channelmap/ui/ChannelMapWindow.h"
#include "channelmap/ui/IconWindow.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "channelmap/ui/ReportPreview.h"
#include "configlist/ui/FileManagerWindow.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/Shell.h"
#include "MapRows.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

// Builds a map through the same Build_Row and Add_Channel path the editor uses, so the pictures
// show rows as the application stores them. There are ten RF channels on logicals 2 to 11 and six
// IP streams on 100 to 105.
void fillMaps(Session& s)
{
    const char* const names[] = {"News Desk", "Weather Now", "Sports One", "Movie Max", "Kids Zone", "Jazz FM",
                                 "Travel+", "Chef TV", "Hotel Info", "Spa & Pool"};
    const int icons[] = {0, 10, 14, 35, 44, 52, 69, 71, 123, 126};
    for (int i = 0; i < 10; ++i) {
        ChannelInput in;
        // For example, i = 3 gives logical 5, physical and major "23" (14 + 9), minor "0",
        // attributes {true, true, false} and zone 3 switched on, since 3 % 3 == 0.
        in.logical = 2 + i;
        in.physical = in.major = QString::number(14 + i * 3);
        in.minor = QString::number(i % 3);
        in.labelText = QString::fromLatin1(names[i]);
        in.iconEntry = QString::number(icons[i]);
        in.attributes = {i % 4 == 3, true, i == 5};
        // Only one zone per channel is touched, index i % 8, and it is on for every third channel.
        in.zones[static_cast<size_t>(i % 8)] = i % 3 == 0;
        Add_Channel(s, MapKind::RF, Build_Row(s, MapKind::RF, in));
    }
    const char* const streams[] = {"Lobby Cam", "Pay Per View", "Guest Msgs", "Chapel", "Karaoke", "Fireplace"};
    const int streamIcons[] = {146, 143, 149, 140, 156, 157};
    for (int i = 0; i < 6; ++i) {
        ChannelInput in;
        in.logical = 100 + i;
        in.ipType = i % 2 ? "RTP" : "UDP";
        in.ip = {"239", "10", "1", QString::number(20 + i)};
        in.src = {i == 2 ? "10" : "0", "0", "0", i == 2 ? "5" : "0"};
        in.port = QString::number(5000 + i * 2);
        in.prog = QString::number(1 + i);
        in.labelText = QString::fromLatin1(streams[i]);
        in.iconEntry = QString::number(streamIcons[i]);
        in.attributes = {i == 1, true, false};
        in.zones[3] = i == 4;
        Add_Channel(s, MapKind::IP, Build_Row(s, MapKind::IP, in));
    }
}

// Uses the fixture's start, shell, app and s() to run the full application against a test session.
class Screenshots : public ShellFixture {};

// The whole screen where the platform can take it (run under Xvfb with QT_QPA_PLATFORM=xcb
// to see menus and dialogs as they stand on a 1024 x 768 screen), otherwise the window.
void saveScreen(QWidget* w, const QString& name)
{
    // Pending paint and layout events are handled first, so the grab shows the window as it is
    // drawn.
    QCoreApplication::processEvents();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    // The offscreen platform can return a blank grab rather than a null one, so it also falls back
    // to the window's own picture.
    if (screen.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen")) {
        saveShot(w, name);
        return;
    }
    const QString dir = qEnvironmentVariable("TAVRO_SHOTS_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    EXPECT_TRUE(screen.save(QDir(dir).filePath(name))) << name.toStdString();
}

} // namespace

// The steps run in order on one main window: both map tabs, the editor on an RF and then an IP
// row, the icon window, and both printed reports.
TEST_F(Screenshots, DISABLED_ChannelMapWindows)
{
    start();
    fillMaps(s());
    shell->fileManager()->findChild<QAction*>("MnuChannelMap")->trigger();
    ChannelMapWindow* main = shell->channelMap();
    saveShot(main, "channel-map-rf.png");
    main->findChild<QTabWidget*>("tabMaps")->setCurrentIndex(1);
    saveShot(main, "channel-map-ip.png");

    main->findChild<QTabWidget*>("tabMaps")->setCurrentIndex(0);
    // The current logical is set before Edit is clicked, so the editor has a row to open on.
    s().maps.Current_Logical = "4";
    QTest::mouseClick(main->findChild<QPushButton*>("cmdRFEdit_Map"), Qt::LeftButton);
    MapEditorWindow* ed = main->editor();
    ASSERT_NE(ed, nullptr);
    ed->findChild<QListWidget*>("lstLogical")->setCurrentRow(4);
    saveShot(ed, "editor-rf.png");
    ed->findChild<QListWidget*>("lstLogical")->setCurrentRow(102);
    saveShot(ed, "editor-ip.png");

    QTest::mouseClick(ed->findChild<QPushButton*>("cmdIcon"), Qt::LeftButton);
    auto* icons = ed->findChild<IconWindow*>("frmIcon");
    auto* tree = icons->findChild<QTreeWidget*>("TvwAlphaIcon");
    // The A, B and C headings are opened so that the picture shows icons and not only collapsed
    // groups.
    for (const char* h : {"A", "B", "C"})
        tree->findItems(QString::fromLatin1(h), Qt::MatchExactly | Qt::MatchRecursive).value(0)->setExpanded(true);
    saveShot(icons, "icon-window.png");
    icons->close();
    ed->close();
    // Pending deferred deletions are processed, so the closed editor and icon window are gone
    // before the main window is used again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QTest::mouseClick(main->findChild<QPushButton*>("cmdRFPrint"), Qt::LeftButton);
    ASSERT_NE(main->reportPreview(), nullptr);
    saveShot(main->reportPreview(), "report-rf.png");
    main->reportPreview()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main->findChild<QTabWidget*>("tabMaps")->setCurrentIndex(1);
    QTest::mouseClick(main->findChild<QPushButton*>("cmdIPPrint"), Qt::LeftButton);
    ASSERT_NE(main->reportPreview(), nullptr);
    saveShot(main->reportPreview(), "report-ip.png");
    main->reportPreview()->close();
}

TEST_F(Screenshots, DISABLED_CsvMenuAndFaultReport)
{
    start();
    fillMaps(s());
    shell->fileManager()->findChild<QAction*>("MnuChannelMap")->trigger();
    ChannelMapWindow* main = shell->channelMap();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
    // The available screen area is kept for the later check that the fault report fits on it.
    const QRect screen = main->screen()->availableGeometry();
    // The main window must fit the 1024 x 768 screen that saveScreen is meant to show.
    EXPECT_LE(main->frameGeometry().width(), 1024);
    EXPECT_LE(main->frameGeometry().height(), 768);

    auto* file = main->findChild<QMenu*>("MnuFile");
    // Opens the File menu just below the menu bar's left end, at screen coordinates, where a click
    // on its title would put it.
    file->popup(main->menuBar()->mapToGlobal(QPoint(0, main->menuBar()->height())));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(file));
    saveScreen(file, "csv-file-menu.png");
    file->hide();

    // A file with faults, as a spreadsheet would hand it over, and the report it gets.
    const QString bad = QDir(app.dir()).filePath("line-up.csv");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header has a column beyond the map's own, and logical 3 occurs twice.
    f.write("Logical;Physical;Major;Minor;Label;Icon;Attributes;Zones;Colour\r\n"
            "2;14;14;0;News Desk;0;O;;red\r\n"
            "3;140;17;0;Weather \xE2\x82\xAC;10;O;;\r\n"
            "3;20;20;1;Sports One and More;14;EOX;9;\r\n"
            "100;23;23;0;Kids;;;;\r\n");
    f.close();
    // The test prompter answers the import's file question with this path, so no file dialog
    // opens.
    app.prompter().files = {bad};
    Import_Map_Csv(s(), MapKind::RF);
    // The prompter records messages instead of showing them, so the import must have produced
    // exactly one, the fault report.
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    const auto& report = app.prompter().shown[0];
    // The report is shown again through the real table dialog, built from the recorded text,
    // title, headings, rows and icon.
    QDialog* dialog = New_Table_Dialog(main, report.text, report.title, report.headings, report.rows, report.icon);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // On failure, the dialog's frame size is printed with the check.
    EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << dialog->frameGeometry().width() << "x"
                                                          << dialog->frameGeometry().height();
    saveScreen(dialog, "csv-fault-report.png");
    // The dialog was created here with new, so the test deletes it.
    delete dialog;
}

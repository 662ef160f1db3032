// Start-up, hand-over between the main windows, About and the exit question, driven
// through the windows' menus and the scripted prompter.
#include "channelmap/ui/ChannelMapWindow.h"
#include "channelmap/ui/IconWindow.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "channelmap/ui/ReportPreview.h"
#include "cli/ToolRun.h"
#include "channelmap/MapEditing.h"
#include "configlist/Moves.h"
#include "configlist/TemplateChooser.h"
#include "configlist/UnlistedWork.h"
#include "configlist/ui/FileManagerWindow.h"
#include "format/ChannelFields.h"
#include "installer/WorkingProfile.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/FileWrite.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/Shell.h"
#include "shell/ui/SplashWindow.h"
#include "store/Db.h"
#include "tlx/TlxFiles.h"
#include "support/ShotPrompter.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace tavro;
using tavro::test::exec;
using tavro::test::scalar;
using tavro::test::trigger;

namespace {

// Adds one helper to the shared shell fixture. The tests here use its shell, app, settings and
// s(), and most call start() before they drive the windows through menu actions and the scripted
// prompter.
class ShellTest : public tavro::test::ShellFixture {
protected:
    // The main windows on screen.
    QStringList shownMainWindows() const
    {
        // Names come from objectName, so the tests compare against form names such as "frmFileMgr"
        // rather than window titles.
        QStringList names;
        // Walks every top-level widget. The QMainWindow cast skips dialogs, and the visibility
        // check skips main windows that are hidden, so only the window the user would see is
        // reported.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->isVisible())
                names << w->objectName();
        return names;
    }
};

} // namespace

// Leaves data in the working and list databases and a saved port before start-up, then checks that
// start-up discards all of it and shows only the File Manager.
TEST_F(ShellTest, StartUpShowsTheFileManagerOverAFreshStore)
{
    // Whatever a previous run left behind is gone after start-up.
    exec(s().paths.working, "INSERT INTO RF_Channel_Map (Logical) VALUES (9); UPDATE Install SET InsVal = 1");
    // A row in the list database; the later count of zero shows that start-up empties the list
    // even when it holds rows.
    exec(s().paths.list, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                         "VALUES (4, 42, 12, 1, 1, '7')");
    // The stored port "3" comes back in the channel-map window's Settings label as "COM3" followed
    // by "9600,n,8,1".
    settings->setValue("Properties/CommPort", "3");
    // The leftover channel makes start-up ask about restoring. Declining it is what lets the
    // working store match the empty template below. It must be the only question shown.
    app.prompter().answers = {Answer::No}; // the offer to restore that map

    start();

    // The channel-map window already exists but stays hidden, and the splash is hidden again once
    // start-up returns.
    EXPECT_EQ(shownMainWindows(), QStringList{"frmFileMgr"});
    ASSERT_NE(shell->fileManager(), nullptr);
    EXPECT_EQ(shell->fileManager()->windowTitle(), "TAVRO File Manager");
    ASSERT_NE(shell->channelMap(), nullptr);
    EXPECT_FALSE(shell->channelMap()->isVisible());
    EXPECT_EQ(shell->channelMap()->windowTitle(), "TAVRO Channel Map Configuration Utility");
    EXPECT_FALSE(shell->splash()->isVisible());
    EXPECT_EQ(shell->channelMap()->findChild<QLabel*>("Settings")->text(), "Settings: COM3 9600,n,8,1");

    // Comparing dumps with the empty template covers both leftovers at once: the inserted RF
    // channel and the changed Install value.
    EXPECT_EQ(tavro::test::databaseDump(s().paths.working), tavro::test::databaseDump(s().paths.empty));
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Setup_Menu"), 0);
    // The list counts as saved and empty after start-up, which is why a plain exit asks nothing.
    // Mark_Non_Default starts on, matching the checked MnuAutoTemp entry.
    EXPECT_TRUE(s().list.List_Saved);
    EXPECT_FALSE(s().list.List_Has_Items);
    EXPECT_TRUE(s().profile.Mark_Non_Default);
    EXPECT_TRUE(s().shell.Auto_Increment);
    // Exactly one question, the restore offer; the reset of the list and store asks nothing.
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].title, "Restore Last Run?");
}

// A second Shell over the same folder, started while the first is alive, must refuse to start, say
// why, and change neither database.
TEST_F(ShellTest, ASecondRunFromTheSameFolderLeavesTheFirstRunsDataAlone)
{
    start();
    // Seeds both databases after the first start, then dumps them so that any write by the refused
    // second start would show.
    exec(s().paths.working, "INSERT INTO RF_Channel_Map (Logical) VALUES (9)");
    exec(s().paths.list, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                         "VALUES (4, 42, 12, 1, 1, '7')");
    const std::string working = tavro::test::databaseDump(s().paths.working);
    const std::string list = tavro::test::databaseDump(s().paths.list);

    // Started again (say by opening a TLX file from the desktop) while the first run goes on.
    tavro::test::ScriptedPrompter second;
    // The second session shares the paths and clock but has its own prompter, so its messages are
    // counted apart from the first run's.
    Session other(s().paths, second, *s().clock);
    Shell again(other, *settings);
    // Start_Up with no arguments returns false when the folder is taken.
    EXPECT_FALSE(again.Start_Up({}));
    ASSERT_EQ(second.shown.size(), 1u);
    // The message names the working database in native separators. It is shown with a Critical
    // icon under the plain title "TAVRO".
    EXPECT_EQ(second.shown[0].text, "TAVRO cannot start.\n\n" + QDir::toNativeSeparators(s().paths.working) +
                                        "\nIt is in use by another TAVRO running from the same folder; only one can "
                                        "run at a time.");
    EXPECT_EQ(second.shown[0].title, "TAVRO");
    EXPECT_EQ(second.shown[0].icon, Icon::Critical);
    // A refused start builds no windows.
    EXPECT_EQ(again.channelMap(), nullptr);
    // Both dumps are unchanged, so the refused run neither reset nor reopened the stores for
    // writing.
    EXPECT_EQ(tavro::test::databaseDump(s().paths.working), working);
    EXPECT_EQ(tavro::test::databaseDump(s().paths.list), list);

    // Once the first run has ended the folder is free again. It ended without its exit, so
    // the next start offers its channel.
    shell.reset();
    // With the first shell gone the folder is free. That run never went through its exit, so its
    // channel is offered back; No declines the offer.
    second.answers = {Answer::No};
    // Reuses the same session object that was refused before, showing that the refusal left
    // nothing that blocks a later start.
    Shell later(other, *settings);
    EXPECT_TRUE(later.Start_Up({}));
    // The last question shown is the restore offer, so the start went past the folder check.
    EXPECT_EQ(second.shown.back().title, "Restore Last Run?");
}

// Gives the reference database a Chassis_List table with the wrong fields. The table exists, but
// reading the model list fails while the windows are built.
TEST_F(ShellTest, ADatabaseThatFailsWhileTheWindowsAreBuiltEndsStartUpWithAMessage)
{
    // The chassis list is there (the start-up check finds it) but lacks its fields, so the
    // File Manager's model list cannot be read.
    exec(s().paths.reference, "DROP TABLE Chassis_List; CREATE TABLE Chassis_List (Unknown INTEGER)");

    // Called directly rather than through start() so that its false result can be checked.
    EXPECT_FALSE(shell->Start_Up({}));
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    const QString text = app.prompter().shown[0].text;
    EXPECT_TRUE(text.startsWith("TAVRO cannot start.\n\n")) << text.toStdString();
    // The message carries the missing column's name, so the database error text reaches the user
    // after the fixed opening line.
    EXPECT_TRUE(text.contains("ChassisNum")) << text.toStdString();
    EXPECT_EQ(app.prompter().shown[0].icon, Icon::Critical);
    // A failed build leaves neither window pointer set and no main window on screen.
    EXPECT_EQ(shell->fileManager(), nullptr);
    EXPECT_EQ(shell->channelMap(), nullptr);
    EXPECT_TRUE(shownMainWindows().isEmpty());
}

// Walks each menu hand-over between the three main windows and checks that exactly one main window
// is visible after each step.
TEST_F(ShellTest, WindowsHandOverSoThatOneMainWindowShows)
{
    start();

    trigger(shell->fileManager(), "MnuChannelMap");
    // Runs the posted deferred deletions so the File Manager, which was left, is really gone
    // before its pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownMainWindows(), QStringList{"frmMain"});
    EXPECT_EQ(shell->fileManager(), nullptr); // left windows are destroyed
    EXPECT_FALSE(shell->runHasEnded());

    // No flush is needed here because only visibility is checked, not whether the channel-map
    // window was destroyed.
    trigger(shell->channelMap(), "MnuInstall");
    EXPECT_EQ(shownMainWindows(), QStringList{"frmInstall"});
    EXPECT_EQ(shell->installer()->windowTitle(), "TAVRO Installer Menu Configuration Utility");
    // The hand-over flag for the installer is false once the installer window is up.
    EXPECT_FALSE(s().shell.Switching_Install);

    trigger(shell->installer(), "MnuFileMgr");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownMainWindows(), QStringList{"frmFileMgr"});
    EXPECT_EQ(shell->installer(), nullptr);
    EXPECT_FALSE(s().shell.Switching_FileMgr); // the new window cleared its own flag

    // Three hand-overs in a row bring the user back to the File Manager without any question and
    // without ending the run.
    trigger(shell->fileManager(), "MnuInstall");
    trigger(shell->installer(), "MnuChannelMap");
    trigger(shell->channelMap(), "MnuFileMgr");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownMainWindows(), QStringList{"frmFileMgr"});
    EXPECT_FALSE(shell->runHasEnded());
    EXPECT_TRUE(app.prompter().shown.empty());
}

// Checks the captions and shortcuts of the channel-map window's actions, plus the installer's two
// entries that the channel-map window lacks.
TEST_F(ShellTest, MenusCarryTheirCaptionsAndShortcuts)
{
    start();
    trigger(shell->fileManager(), "MnuChannelMap");
    struct Entry {
        const char* window;
        const char* name;
        const char* text;
        const char* shortcut;
    };
    // "&New " and "&Open " keep a trailing space in the channel-map window only; the other
    // windows' captions have none, as the next test shows.
    const Entry entries[] = {
        {"frmMain", "MnuNew", "&New ", "Ctrl+N"},         {"frmMain", "MnuOpen", "&Open ", "Ctrl+O"},
        {"frmMain", "MnuExit", "E&xit", "Ctrl+Q"},              {"frmMain", "MnuFileMgr", "TAVRO &File Manager", "Ctrl+F"},
        {"frmMain", "MnuInstall", "TAVRO &Installer Menu", "Ctrl+I"}, {"frmMain", "MnuAbout", "&About", ""},
    };
    // Each action is looked up by object name, so a renamed action fails at the null check and the
    // message names the entry.
    for (const Entry& e : entries) {
        auto* a = shell->channelMap()->findChild<QAction*>(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text(), e.text);
        EXPECT_EQ(a->shortcut().toString(), e.shortcut);
    }
    QStringList menus;
    for (QAction* a : shell->channelMap()->menuBar()->actions())
        menus << a->text();
    // The menu bar has exactly three top-level menus, in this order.
    EXPECT_EQ(menus, (QStringList{"&File", "&Configure", "&Help"}));

    trigger(shell->channelMap(), "MnuInstall");
    // The installer's "Mark when NOT the default" entry starts checked, in step with
    // Mark_Non_Default being true after start-up.
    auto* mark = shell->installer()->findChild<QAction*>("MnuAutoTemp");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), "&Mark when NOT the default");
    EXPECT_TRUE(mark->isChecked());
    // Only the installer and File Manager carry the channel-map entry, bound to Ctrl+M.
    EXPECT_EQ(shell->installer()->findChild<QAction*>("MnuChannelMap")->shortcut().toString(), "Ctrl+M");
}

namespace {

// The menu bar of a window, one line per menu, entry and separator, in order: menus as
// "name caption >", entries as "name caption [shortcut]", checkable entries with "(check)",
// and a submenu's lines indented under it.
QStringList menuLines(const QList<QAction*>& actions, const QString& indent = {})
{
    // Builds a flat text picture of a menu tree, so a whole menu bar can be compared with one
    // expected list.
    QStringList out;
    // Keeps the actions' order, so moving an entry or a separator changes the result.
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            // A separator becomes "-" at the current indent.
            out << indent + "-";
        } else if (QMenu* m = a->menu()) {
            // A submenu line uses the menu's own object name and title. Recursing with two more
            // spaces puts its entries beneath it; for example, the installer's Troubleshooting
            // menu sits at two spaces and its entry at four.
            out << indent + m->objectName() + " " + m->title() + " >";
            out << menuLines(m->actions(), indent + "  ");
        } else {
            // An entry with no shortcut gives "[]". Only checkable entries get " (check)".
            out << indent + a->objectName() + " " + a->text() + " [" + a->shortcut().toString() + "]" +
                       (a->isCheckable() ? " (check)" : "");
        }
    }
    return out;
}

} // namespace

// Gathers each window's menu lines as that window is reached by hand-over, then compares all three
// at the end.
TEST_F(ShellTest, EveryMainWindowCarriesItsMenusInTheirOrder)
{
    start();
    const QStringList fileManager = menuLines(shell->fileManager()->menuBar()->actions());
    trigger(shell->fileManager(), "MnuInstall");
    const QStringList installer = menuLines(shell->installer()->menuBar()->actions());
    trigger(shell->installer(), "MnuChannelMap");
    const QStringList channelMap = menuLines(shell->channelMap()->menuBar()->actions());

    // The channel-map window alone has the CSV import and export entries, whose captions end in a
    // real ellipsis character. Its New and Open captions carry a trailing space, so two spaces
    // come before the bracket.
    EXPECT_EQ(channelMap, (QStringList{"MnuFile &File >", "  MnuNew &New  [Ctrl+N]", "  -", "  MnuOpen &Open  [Ctrl+O]", "  -",
                                       QString::fromUtf8("  MnuImportRFCsv &Import RF Map from CSV\u2026 []"),
                                       QString::fromUtf8("  MnuImportIPCsv Import I&P Map from CSV\u2026 []"),
                                       QString::fromUtf8("  MnuExportRFCsv &Export RF Map to CSV\u2026 []"),
                                       QString::fromUtf8("  MnuExportIPCsv Export IP &Map to CSV\u2026 []"), "  -",
                                       "  MnuExit E&xit [Ctrl+Q]", "MnuConfigure &Configure >",
                                       "  MnuFileMgr TAVRO &File Manager [Ctrl+F]",
                                       "  MnuInstall TAVRO &Installer Menu [Ctrl+I]", "MnuHelp &Help >",
                                       "  MnuHelpGuide TAVRO &Help [F1]", "  MnuAbout &About []"}));
    // The File Manager lists the channel map and installer under Configure and has no
    // Troubleshooting menu.
    EXPECT_EQ(fileManager, (QStringList{"MnuFile &File >", "  MnuNew &New [Ctrl+N]", "  -", "  MnuOpen &Open [Ctrl+O]", "  -",
                                        "  MnuExit E&xit [Ctrl+Q]", "MnuConfigure &Configure >",
                                        "  MnuChannelMap TAVRO Channel &Map [Ctrl+M]",
                                        "  MnuInstall TAVRO &Installer Menu [Ctrl+I]", "MnuHelp &Help >",
                                       "  MnuHelpGuide TAVRO &Help [F1]", "  MnuAbout &About []"}));
    // The installer's Help menu holds the Troubleshooting submenu, whose single entry is
    // checkable.
    EXPECT_EQ(installer, (QStringList{"MnuFile &File >", "  MnuNew &New [Ctrl+N]", "  -", "  MnuOpen &Open [Ctrl+O]", "  -",
                                      "  MnuExit E&xit [Ctrl+Q]", "MnuConfigure &Configure >",
                                      "  MnuFileMgr TAVRO &File Manager [Ctrl+F]",
                                      "  MnuChannelMap TAVRO Channel &Map [Ctrl+M]", "MnuHelp &Help >",
                                      "  MnuTroubleshooting &Troubleshooting >",
                                      "    MnuAutoTemp &Mark when NOT the default [] (check)", "  MnuHelpGuide TAVRO &Help [F1]",
                                      "  MnuAbout &About []"}));
}

// Checks that New follows what is loaded: it is enabled by a map or a loaded profile, and it asks
// before clearing a map that is not in the configuration list.
TEST_F(ShellTest, ChannelMapNewIsEnabledOnlyWithAMapOrAProfileAndAsksBeforeLosingOne)
{
    start();
    trigger(shell->fileManager(), "MnuChannelMap");
    auto* mnuNew = shell->channelMap()->findChild<QAction*>("MnuNew");
    // Right after start-up there is no map and no profile, so New and Print are off and the RF
    // count reads 0.
    EXPECT_FALSE(mnuNew->isEnabled());
    EXPECT_EQ(shell->channelMap()->findChild<QLabel*>("lblRFChannelEntries")->text(), "0");
    EXPECT_FALSE(shell->channelMap()->findChild<QPushButton*>("cmdRFPrint")->isEnabled());

    // An IP channel written straight into the working database. Its label has two NUL characters
    // after "News", which the view does not show.
    exec(s().paths.working, "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, label, "
                            "logo_num, logo_text, Attrib, RestrictZones) VALUES (10, 'UDP', '239.1.1.10', 5000, 1, "
                            "'0.0.0.0', 'News' || char(0) || char(0), 255, '', 'EO', '_ 2 _ _ 5 _ _ _')");
    // A row written by SQL does not update the store's counters, so they are set by hand.
    // LVW_IPMAP then refills the IP view and Check_RML_Status updates which actions are enabled.
    s().store.IP_Present = true;
    s().store.IP_Count = 1;
    shell->channelMap()->LVW_IPMAP();
    shell->channelMap()->Check_RML_Status();
    EXPECT_TRUE(mnuNew->isEnabled());
    EXPECT_TRUE(shell->channelMap()->findChild<QPushButton*>("cmdIPPrint")->isEnabled());
    auto* ip = shell->channelMap()->findChild<QTreeWidget*>("lvwIPChannelMap");
    ASSERT_EQ(ip->topLevelItemCount(), 1);
    // The label column shows just "News", without the trailing NUL characters.
    EXPECT_EQ(ip->topLevelItem(0)->text(6), "News");

    // The IP map is not in the configuration list: New asks first, naming it; No keeps it.
    app.prompter().answers = {Answer::No};
    // The single queued No answers the discard question.
    mnuNew->trigger();
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].title, "Discard Changes?");
    // The question defaults to No, so pressing Enter keeps the work.
    EXPECT_TRUE(app.prompter().shown[0].noByDefault);
    // The text names each unlisted item with its count, here "the IP Channel Map (1 channel)".
    EXPECT_EQ(app.prompter().shown[0].text, "These hold changes that are not in the TAVRO Configuration List:\n\n"
                                            "the IP Channel Map (1 channel)\n\n"
                                            "New clears them. Do you want to discard the changes?");
    EXPECT_EQ(app.prompter().shown[0].buttons, Buttons::YesNo);
    // After No, both the view and the store's count are unchanged.
    EXPECT_EQ(ip->topLevelItemCount(), 1);
    EXPECT_EQ(s().store.IP_Count, 1);

    // Yes clears the IP view, disables it and New, and resets the IP count label to 0.
    app.prompter().answers = {Answer::Yes};
    mnuNew->trigger();
    EXPECT_EQ(ip->topLevelItemCount(), 0);
    EXPECT_FALSE(ip->isEnabled());
    EXPECT_FALSE(mnuNew->isEnabled());
    EXPECT_EQ(shell->channelMap()->findChild<QLabel*>("lblIPChannelEntries")->text(), "0");

    // A loaded profile alone, with both maps empty, is enough to turn New back on.
    s().profile.Install_Loaded = true;
    shell->channelMap()->Check_RML_Status();
    EXPECT_TRUE(mnuNew->isEnabled());
}

// About shows the splash window again with an OK button, and either a key press or OK closes it.
TEST_F(ShellTest, AboutReusesTheSplashWindowAndClosesOnAnyKey)
{
    start();
    trigger(shell->fileManager(), "MnuAbout");
    SplashWindow* splash = shell->splash();
    ASSERT_TRUE(splash->isVisible());
    // The OK button appears when the splash is shown as About.
    EXPECT_TRUE(splash->findChild<QPushButton*>("cmdOK")->isVisible());
    EXPECT_EQ(splash->findChild<QLabel*>("lblProductName")->text(), "TAVRO File Manager");
    EXPECT_EQ(splash->findChild<QLabel*>("lblVersion")->text(), "Version 1.0.0");
    // Any key closes it; "A" stands for an arbitrary key.
    QTest::keyClick(splash, Qt::Key_A);
    EXPECT_FALSE(splash->isVisible());

    trigger(shell->fileManager(), "MnuAbout");
    // The same splash object is returned the second time, so About does not build a new window.
    EXPECT_EQ(shell->splash(), splash);
    QTest::mouseClick(splash->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(splash->isVisible());
}

TEST_F(ShellTest, ExitWithASavedListAsksNothing)
{
    start();
    trigger(shell->fileManager(), "MnuExit");
    // The list counts as saved after start-up, so Exit ends the run with no question at all.
    EXPECT_TRUE(shell->runHasEnded());
    EXPECT_TRUE(app.prompter().shown.empty());
}

// A table of cases for the list-save question that Exit asks, across all three main windows.
TEST_F(ShellTest, ExitQuestionAnswers)
{
    // from is the window closed; answer is the reply; hasItems and saveSucceeds set up the list
    // and the stubbed save; ends and saves are the expected run end and number of save calls.
    struct Case {
        const char* name;
        const char* from; // the main window the user closes
        Answer answer;
        bool hasItems;
        bool saveSucceeds;
        bool ends;
        int saves;
    };
    // Example: "Yes with a cancelled save keeps the window" makes one save call that returns
    // false, so the run goes on and Exit_Cancelled is set.
    const Case cases[] = {
        {"No ends the run", "frmInstall", Answer::No, true, true, true, 0},
        {"Cancel keeps the window", "frmInstall", Answer::Cancel, true, true, false, 0},
        {"Yes saves and ends", "frmInstall", Answer::Yes, true, true, true, 1},
        {"Yes with a cancelled save keeps the window", "frmInstall", Answer::Yes, true, false, false, 1},
        {"Yes with an empty list writes nothing", "frmInstall", Answer::Yes, false, true, true, 0},
        {"Cancel keeps the File Manager", "frmFileMgr", Answer::Cancel, true, true, false, 0},
        {"No from the File Manager ends the run", "frmFileMgr", Answer::No, true, true, true, 0},
        {"Cancel keeps the channel-map window", "frmMain", Answer::Cancel, true, true, false, 0},
        {"No from the channel-map window ends the run", "frmMain", Answer::No, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh Shell on the same session. The old shell is destroyed first and
        // the prompter history cleared, so shown[0] is this case's question.
        shell.reset();
        app.prompter().shown.clear();
        shell = std::make_unique<Shell>(app.session(), *settings);
        start();
        int saves = 0;
        // Replaces the real save with a counter that returns the case's result. No file is
        // written, and the tests can see whether a Yes reached the save.
        shell->Save_List = [&] {
            ++saves;
            return c.saveSucceeds;
        };
        // Marking the list unsaved makes Exit ask. With hasItems false, a Yes ends the run without
        // calling save, as in the "empty list" case.
        s().list.List_Saved = false;
        s().list.List_Has_Items = c.hasItems;
        app.prompter().answers = {c.answer};

        // Every main window's close runs the same question.
        QWidget* window = shell->fileManager();
        // Reaches the chosen window by hand-over from the File Manager; the File Manager cases use
        // it directly.
        if (QLatin1String(c.from) == QLatin1String("frmInstall")) {
            trigger(shell->fileManager(), "MnuInstall");
            window = shell->installer();
        } else if (QLatin1String(c.from) == QLatin1String("frmMain")) {
            trigger(shell->fileManager(), "MnuChannelMap");
            window = shell->channelMap();
        }
        // Flushes the deletion of the window that was left, so shownMainWindows sees only the one
        // being closed.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        trigger(window, "MnuExit");

        // Exactly one question for every case; no discard question appears because no unlisted
        // work was made.
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        const auto& q = app.prompter().shown[0];
        EXPECT_EQ(q.text, "Do you want to save the TAVRO Configuration List changes to a TAVRO Configuration File (.tlx)?");
        EXPECT_EQ(q.title, "TAVRO Configuration File");
        EXPECT_EQ(q.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(q.icon, Icon::None);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(shell->runHasEnded(), c.ends);
        // Exit_Cancelled is always the opposite of whether the run ended.
        EXPECT_EQ(s().shell.Exit_Cancelled, !c.ends);
        // A kept run leaves its window visible, and the channel-map window still exists whichever
        // window was used.
        if (!c.ends) {
            EXPECT_EQ(shownMainWindows(), QStringList{c.from});
            EXPECT_NE(shell->channelMap(), nullptr);
        }
    }
}

// Opens one project file from each main window in turn and checks the file label, channel counts
// and the RF view.
TEST_F(ShellTest, FileOpenOfEveryMainWindowImportsAProjectAndRefreshesLabels)
{
    // A small project file: two RF channels, no Installer Menu values.
    const QString project = app.dir() + "/hotel.rml";
    // The project's raw table has Command, page, Data0 to Data31 and four more columns, 38 in all.
    std::string raw = "CREATE TABLE raw (Command INTEGER, page INTEGER";
    for (int i = 0; i < 32; ++i)
        raw += ", Data" + std::to_string(i) + " INTEGER";
    raw += ", MenuItemZero INTEGER, ChassisID INTEGER, PTCNVRAMver INTEGER, Reserved INTEGER);";
    // The project's channel table is named Cannel_Map. It holds two RF rows, logical 12 then 3,
    // and Install holds one row with no value.
    exec(project, raw +
                      "CREATE TABLE Cannel_Map (Logical INTEGER, Physical INTEGER, Major INTEGER, Minor INTEGER, "
                      "logo_num INTEGER, logo_text TEXT, label TEXT, Attrib TEXT);"
                      "INSERT INTO Cannel_Map VALUES (12, 12, 12, 1, 255, '', 'News', 'EO'), (3, 3, 3, 0, 255, '', 'Films', '');"
                      "CREATE TABLE Install (MenuNum INTEGER, InsVal INTEGER, InsDefault INTEGER, Iactive INTEGER);"
                      "INSERT INTO Install VALUES (1, NULL, 0, 1);");
    start();

    // The scripted prompter hands this path to the next file dialog.
    app.prompter().files = {project};
    trigger(shell->fileManager(), "MnuOpen");
    // The label shows the file name only, and the RF count reads 2.
    EXPECT_EQ(shell->fileManager()->findChild<QLabel*>("lblRMLFileText")->text(), "hotel.rml");
    EXPECT_EQ(shell->fileManager()->findChild<QLabel*>("lblRFChannelEntries")->text(), "2");
    // One file dialog was opened; its record shows the application folder as the start folder and
    // the .rml filter.
    ASSERT_EQ(app.prompter().fileDialogs.size(), 1u);
    EXPECT_TRUE(app.prompter().fileDialogs[0].contains(app.dir()));
    EXPECT_TRUE(app.prompter().fileDialogs[0].contains("TAVRO Project File (*.rml)"));

    trigger(shell->fileManager(), "MnuChannelMap");
    auto* rf = shell->channelMap()->findChild<QTreeWidget*>("lvwRFChannelMap");
    ASSERT_EQ(rf->topLevelItemCount(), 2);
    // Logical 3 comes first although it was inserted after 12, so the view sorts by logical
    // number.
    EXPECT_EQ(rf->topLevelItem(0)->text(0), "3"); // ascending logical order

    // From the channel-map window: New empties (after asking, since the project's map is not
    // in the configuration list), Open brings the project back.
    app.prompter().answers = {Answer::Yes};
    // New asks first, because the imported map is not in the configuration list; Yes empties the
    // view.
    trigger(shell->channelMap(), "MnuNew");
    EXPECT_EQ(rf->topLevelItemCount(), 0);
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].title, "Discard Changes?");
    app.prompter().shown.clear();
    app.prompter().files = {project};
    // Opening again from the channel-map window refills the view and sets that window's file
    // label.
    trigger(shell->channelMap(), "MnuOpen");
    EXPECT_EQ(rf->topLevelItemCount(), 2);
    EXPECT_EQ(shell->channelMap()->findChild<QLabel*>("lblRMLFileText")->text(), "hotel.rml");

    // From the Installer Menu window; a cancelled dialog changes nothing.
    trigger(shell->channelMap(), "MnuInstall");
    // An empty path stands for a cancelled dialog; the label keeps the previous name.
    app.prompter().files = {QString()};
    trigger(shell->installer(), "MnuOpen");
    EXPECT_EQ(shell->installer()->findChild<QLabel*>("lblRMLFileText")->text(), "hotel.rml");
    app.prompter().files = {project};
    trigger(shell->installer(), "MnuOpen");
    EXPECT_EQ(shell->installer()->findChild<QLabel*>("lblRMLFileText")->text(), "hotel.rml");
    // After two imports of the same project the RF count is 2, not 4, so an import replaces the
    // map.
    EXPECT_EQ(s().store.RF_Count, 2);
    // Neither Open asked a question, although the channel-map window's New did.
    EXPECT_TRUE(app.prompter().shown.empty());
}

// Checks that the real save dialog adds the filter's extension to a bare file name.
TEST(QtPrompterTest, SaveDialogAddsTheFilterExtension)
{
    QTemporaryDir dir;
    QtPrompter prompter;
    // Runs once the dialog's own event loop starts. It types "lobby" into the active modal file
    // dialog and accepts it; the ASSERT here only leaves the lambda.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile("lobby");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The returned path ends in "lobby.tlx", the extension taken from the filter.
    const QString chosen = prompter.saveFileName("Save", dir.path(), "TAVRO Configuration File (*.tlx)");
    EXPECT_EQ(QFileInfo(chosen).fileName(), "lobby.tlx");
}

// Checks that Widen_For_Title makes a message box wide enough for a title longer than its text.
TEST(QtPrompterTest, AMessageBoxIsWideEnoughForItsTitle)
{
    QMessageBox box;
    box.setWindowTitle("Filename Already Exists");
    box.setText("No?");
    box.setStandardButtons(QMessageBox::Ok);
    Widen_For_Title(box);
    QFont bold = box.font();
    bold.setBold(true);
    // The width hint must be at least the title's width in bold plus 100 pixels; "No?" alone would
    // give a much narrower box.
    EXPECT_GE(box.sizeHint().width(), QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100);
}

// Opens every main window and the editor, icon and report windows, and checks that each one's
// smallest size fits the room a 1024 x 768 screen leaves.
TEST_F(ShellTest, EveryWindowFitsA1024By768ScreenWithATaskBar)
{
    // The room a window's client area has on 1024 x 768 with a 40-pixel task bar, a title
    // bar and borders.
    const QSize room(1024 - 8, 768 - 40 - 32 - 8);
    // With the numbers above, room is 1016 x 688: 1024 less 8 of border, and 768 less 40, 32 and
    // 8.
    start();
    // One RF channel makes the RF print button usable, so the report preview can be opened.
    exec(s().paths.working, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, "
                            "RestrictZones) VALUES (2, 12, 12, 0, 'News', 255, '', 'O', '1 _ _ _ _ _ _ 8')");
    s().store.RF_Present = true;
    s().store.RF_Count = 1;
    // Checks both the layout's minimumSizeHint and any fixed minimumSize against the room. The
    // ASSERT only leaves the lambda, so a missing window fails without stopping the test.
    const auto fits = [&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        for (const QSize& least : {w->minimumSizeHint(), w->minimumSize()}) {
            EXPECT_LE(least.width(), room.width());
            EXPECT_LE(least.height(), room.height());
        }
    };
    fits(shell->fileManager());
    trigger(shell->fileManager(), "MnuInstall");
    fits(shell->installer());
    trigger(shell->installer(), "MnuChannelMap");
    ChannelMapWindow* main = shell->channelMap();
    fits(main);
    // The editor and the icon window are opened by mouse clicks, as a user would open them.
    tavro::test::mouseClick(main, "cmdRFEdit_Map");
    fits(main->editor());
    tavro::test::mouseClick(main->editor(), "cmdIcon");
    fits(main->editor()->findChild<IconWindow*>("frmIcon"));
    // The editor is closed and its deletion flushed before printing, so the report preview is
    // opened from the channel-map window alone.
    main->editor()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tavro::test::mouseClick(main, "cmdRFPrint");
    // The preview is closed after the check so it does not outlive the test.
    fits(main->reportPreview());
    main->reportPreview()->close();
}

// Pictures of the About box and the Installer Menu window, for looking at them as a user
// would. Not run by default: --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*';
// the PNG files go to $TAVRO_SHOTS_DIR (default: the system's temporary folder).
TEST_F(ShellTest, DISABLED_Screenshot)
{
    start();
    trigger(shell->fileManager(), "MnuAbout");
    // saveShot writes the splash as About to the shots folder.
    tavro::test::saveShot(shell->splash(), "about.png");
    shell->splash()->close();
    trigger(shell->fileManager(), "MnuInstall");
    tavro::test::saveShot(shell->installer(), "installer-menu.png");
}

// Sets up an import into the list database that was cut off mid-way. It then checks that a build
// reads the last committed list, that start-up rolls the journal back, and that the tool refuses
// the list while a run holds the folder.
TEST_F(ShellTest, AnImportKilledHalfWayBlocksNeitherABuildNorTheNextStart)
{
    const QString list = s().paths.list;
    // One setup row and one RF channel form the committed list that the cut-off import then tries
    // to replace.
    exec(list, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (8, 94, 1, 3, 4, '7');"
               "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) "
               "VALUES (5, 2, 2, 0, 'News', 255, '', '', '')");
    const QString before = QDir(app.dir()).filePath("before.tlx");
    // A first build gives the reference TLX file for the committed list.
    ASSERT_EQ(tavro::test::runTool({"build", list, before}, app.dir()).status, 0);

    // An import into the list killed half-way: the list holds part of it, its journal the rest.
    tavro::test::leaveHotJournal(list, "DELETE FROM RF_Channel_Map; DELETE FROM Setup_Menu");
    // Keeps the exact bytes of the list and its journal, so any write by the next build shows.
    const QByteArray listBytes = tavro::test::fileBytes(list);
    const QByteArray journal = tavro::test::fileBytes(tavro::db::journalPath(list));

    // Building reads the list as last committed, whole, and writes nothing to it.
    const QString after = QDir(app.dir()).filePath("after.tlx");
    // The build over the half-imported list writes the same file as before and leaves the list and
    // journal byte for byte unchanged.
    const tavro::test::ToolRun built = tavro::test::runTool({"build", list, after}, app.dir());
    EXPECT_EQ(built.status, 0) << built.err.toStdString();
    EXPECT_EQ(tavro::test::fileBytes(after), tavro::test::fileBytes(before));
    EXPECT_EQ(tavro::test::fileBytes(list), listBytes);
    EXPECT_EQ(tavro::test::fileBytes(tavro::db::journalPath(list)), journal);

    // The program starts: the journal is rolled back and the list emptied as at every start.
    start();
    // The roll-back at start-up asks nothing.
    EXPECT_TRUE(app.prompter().shown.empty());
    // The journal is gone and the database passes its integrity check.
    EXPECT_FALSE(QFileInfo::exists(tavro::db::journalPath(list)));
    EXPECT_EQ(tavro::test::scalarText(list, "PRAGMA integrity_check"), "ok");
    // No table named crash_filler is left, and the list is emptied as on every start.
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM sqlite_master WHERE name = 'crash_filler'"), 0);
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM Setup_Menu"), 0);

    // While it runs, the tool leaves its list alone and says why.
    exec(list, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (8, 94, 1, 3, 4, '7')");
    // While the run holds tavro.lock in the application folder, the tool names both the list and
    // the lock file.
    const QString expected = QStringLiteral("tavro-tlx: %1 is the list database of an application folder that a running TAVRO "
                                            "is using (it holds %2); the list is left as it is.\n")
                                 .arg(list, QDir(app.dir()).filePath("tavro.lock"));
    // Both import and build fail with status 1 and the same message.
    for (const QStringList& args : {QStringList{"import", before, list}, QStringList{"build", list, after}}) {
        const tavro::test::ToolRun r = tavro::test::runTool(args, app.dir());
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        EXPECT_EQ(r.err, expected);
    }
    // The refused import left the RF map empty.
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 0);
}

// Checks the table dialog used for import reports: its title and text, read-only rows, and a size
// that fits a 1024 x 768 screen.
TEST(QtPrompterTable, ShowsTheTextAndEveryRowReadOnlyWithinA1024By768Screen)
{
    std::vector<QStringList> rows;
    for (int line = 2; line < 60; ++line)
        rows.push_back({QString::number(line), "Physical", QString::number(line + 137) + " is outside 1 to 137"});
    // The dialog has no parent, so the unique_ptr owns and deletes it.
    std::unique_ptr<QDialog> dialog(New_Table_Dialog(nullptr, "\"big.csv\" was not imported.", "Import RF Map from CSV",
                                                     {"Line", "Column", "Reason"}, rows, Icon::Warning));
    EXPECT_EQ(dialog->windowTitle(), "Import RF Map from CSV");
    EXPECT_EQ(dialog->findChild<QLabel*>("lblReport")->text(), "\"big.csv\" was not imported.");
    auto* table = dialog->findChild<QTableWidget*>("tblReport");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 58);
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Reason");
    EXPECT_EQ(table->item(57, 0)->text(), "59");
    EXPECT_EQ(table->item(57, 2)->text(), "196 is outside 1 to 137");
    // No edit triggers, so the cells cannot be changed.
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Shown so that frameGeometry includes the window frame when it is compared with the screen
    // size.
    dialog->show();
    EXPECT_LE(dialog->frameGeometry().width(), 1024);
    EXPECT_LE(dialog->frameGeometry().height(), 768);
}

namespace {

// Work the configuration list does not hold: an IP channel and a profile with one value
// changed from its template.
void makeUnlistedWork(Session& s)
{
    // An IP channel at logical 100 that the list does not hold.
    ChannelRow ip;
    ip.Logical = 100;
    ip.Broadcast = "UDP";
    ip.IP_Addr = "239.10.1.20";
    ip.Src_Addr = "0.0.0.0";
    ip.Port_Addr = 5000;
    ip.Prog_Num = 1;
    // The label goes through Encode_Label, the same path the editor uses.
    ip.label = Encode_Label("Lobby Cam");
    ip.Attrib = "O";
    // An ASSERT in this void helper only returns from the helper; the calling test goes on.
    ASSERT_TRUE(Add_Channel(s, MapKind::IP, ip));
    // Loads the template with chassis 83 and version 1, which the crash test later expects back in
    // the profile.
    Load_Template(s, {83, 1});
    // Picks the lowest-numbered active item whose default lies between 0 and 254.
    const int item = static_cast<int>(
        scalar(s.paths.working, "SELECT min(MenuNum) FROM Install WHERE Iactive AND InsDefault BETWEEN 0 AND 254"));
    const int value =
        static_cast<int>(scalar(s.paths.working, "SELECT InsDefault FROM Install WHERE MenuNum = " + std::to_string(item)));
    // Setting that item to its default plus one changes exactly one value, which the File Manager
    // later shows as "(1 Item Mod)".
    ASSERT_TRUE(Save_Item_Value(s, item, value + 1));
}

} // namespace

// With an IP channel and a changed profile outside the list, Exit asks to discard them from every
// main window. No keeps the run; Yes goes on to the list's own question.
TEST_F(ShellTest, ExitAsksBeforeLosingWorkNotInTheList)
{
    struct Case {
        const char* from;
        Answer answer;
    };
    // Six cases: each of the three main windows with No and with Yes.
    const Case cases[] = {{"frmFileMgr", Answer::No}, {"frmMain", Answer::No},  {"frmInstall", Answer::No},
                          {"frmFileMgr", Answer::Yes}, {"frmMain", Answer::Yes}, {"frmInstall", Answer::Yes}};
    // A fresh run with work not in the list. A run refused its end (No) is then cut off here:
    // its start offers that work back, and is told No.
    const auto runWithUnlistedWork = [this] {
        shell.reset();
        app.prompter().shown.clear();
        shell = std::make_unique<Shell>(app.session(), *settings);
        // The No answers the restore offer of a run cut off by the previous case. The history is
        // cleared afterwards so each case's questions start at shown[0].
        app.prompter().answers = {Answer::No};
        start();
        app.prompter().answers.clear();
        app.prompter().shown.clear();
        // Each case starts from the same unlisted work.
        makeUnlistedWork(s());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.answer == Answer::Yes ? " Yes" : " No"));
        runWithUnlistedWork();
        // The list is unsaved as well: its own question follows a Yes.
        s().list.List_Saved = false;
        s().list.List_Has_Items = false;
        QWidget* window = shell->fileManager();
        if (QLatin1String(c.from) == QLatin1String("frmInstall")) {
            trigger(shell->fileManager(), "MnuInstall");
            window = shell->installer();
        } else if (QLatin1String(c.from) == QLatin1String("frmMain")) {
            trigger(shell->fileManager(), "MnuChannelMap");
            window = shell->channelMap();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The first answer is for the discard question. The second, No, answers the list question,
        // which comes only after a Yes.
        app.prompter().answers = {c.answer, Answer::No};
        // The close box and File > Exit ask alike.
        if (c.answer == Answer::No)
            window->close();
        else
            trigger(window, "MnuExit");

        ASSERT_GE(app.prompter().shown.size(), 1u);
        const auto& q = app.prompter().shown[0];
        EXPECT_EQ(q.title, "Discard Changes?");
        // The text lists each kind of unlisted work on its own line, with the channel count and
        // the profile's model text.
        EXPECT_EQ(q.text, "These hold changes that are not in the TAVRO Configuration List:\n\n"
                          "the IP Channel Map (1 channel)\nthe Installer Menu settings of " +
                              s().profile.Model_Text +
                              "\n\nExiting TAVRO loses them. Do you want to discard the changes?");
        EXPECT_EQ(q.buttons, Buttons::YesNo);
        if (c.answer == Answer::No) {
            // Everything stays; the list's question is not asked.
            EXPECT_EQ(app.prompter().shown.size(), 1u);
            // After No the run goes on, Exit_Cancelled is set and the IP channel is still there.
            EXPECT_FALSE(shell->runHasEnded());
            EXPECT_TRUE(s().shell.Exit_Cancelled);
            EXPECT_EQ(shownMainWindows(), QStringList{c.from});
            EXPECT_EQ(s().store.IP_Count, 1);
        } else {
            // After Yes the list question follows; its No ends the run without a save.
            ASSERT_EQ(app.prompter().shown.size(), 2u);
            EXPECT_EQ(app.prompter().shown[1].title, "TAVRO Configuration File");
            EXPECT_TRUE(shell->runHasEnded());
        }
    }

    // Work that is in the list is not asked about.
    runWithUnlistedWork();
    // Once both are moved into the list and the list is saved, Exit asks nothing.
    ASSERT_TRUE(IP_Map_To_List(s()).moved);
    ASSERT_TRUE(Profile_To_List(s()).moved);
    s().list.List_Saved = true;
    trigger(shell->fileManager(), "MnuExit");
    EXPECT_TRUE(shell->runHasEnded());
    EXPECT_TRUE(app.prompter().shown.empty());
}

// A run that dies holding unlisted work is offered back at the next start. Yes restores it, No
// discards it for good, and a confirmed exit leaves nothing to offer.
TEST_F(ShellTest, AfterACrashStartUpOffersTheLastRunsWork)
{
    // A run that built maps and a profile and ended without its exit (the process died).
    start();
    // The dump taken before the shell is reset without its exit stands for what a crashed run
    // leaves in the working store.
    makeUnlistedWork(s());
    const QString model = s().profile.Model_Text;
    const std::string crashed = tavro::test::databaseDump(s().paths.working);
    shell.reset();

    // Yes: the work of that run is the working store again, with what the windows show.
    {
        tavro::test::ScriptedPrompter prompter;
        prompter.answers = {Answer::Yes};
        // A new session over the same paths stands for the next launch of the program.
        Session next(s().paths, prompter, *s().clock);
        Shell again(next, *settings);
        ASSERT_TRUE(again.Start_Up({}));
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, "Restore the channel maps and profile of the last run?");
        EXPECT_EQ(prompter.shown[0].buttons, Buttons::YesNo);
        // Yes restores the working store exactly as the crashed run left it, together with the
        // store counters and the profile fields.
        EXPECT_EQ(tavro::test::databaseDump(next.paths.working), crashed);
        EXPECT_EQ(next.store.IP_Count, 1);
        EXPECT_TRUE(next.store.IP_Present);
        // Chassis 83 and version 1 come from the template that makeUnlistedWork loaded.
        EXPECT_EQ(next.profile.ChassisID, 83);
        EXPECT_EQ(next.profile.PTCNVRAMver, 1);
        EXPECT_TRUE(next.profile.Install_Loaded);
        EXPECT_EQ(next.profile.Model_Text, model);
        EXPECT_EQ(again.fileManager()->findChild<QLabel*>("lblIPChannelEntries")->text(), "1");
        // The File Manager's labels are refreshed from the restored work; the one changed value
        // shows as "(1 Item Mod)".
        EXPECT_TRUE(again.fileManager()->findChild<QLabel*>("lblInstall")->text().startsWith(model + " (1 Item Mod)"));
        // Restored, the work is still not in the list: its exit asks. This run dies as well.
        EXPECT_TRUE(Unlisted_Work(next, Clearing::Exit).ipMap);
        EXPECT_TRUE(Unlisted_Work(next, Clearing::Exit).profile);
    }

    // No: the run starts empty, and the offer is not made again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        tavro::test::ScriptedPrompter prompter;
        prompter.answers = {Answer::No};
        Session next(s().paths, prompter, *s().clock);
        Shell again(next, *settings);
        ASSERT_TRUE(again.Start_Up({}));
        // The offer is made only on the first of the two runs.
        EXPECT_EQ(prompter.shown.size(), run == 0 ? 1u : 0u);
        EXPECT_EQ(tavro::test::databaseDump(next.paths.working), tavro::test::databaseDump(next.paths.empty));
        EXPECT_EQ(next.store.IP_Count, 0);
        EXPECT_FALSE(next.profile.Install_Loaded);
    }

    // A run whose exit the user confirmed leaves nothing to offer.
    {
        tavro::test::ScriptedPrompter prompter;
        Session next(s().paths, prompter, *s().clock);
        Shell again(next, *settings);
        ASSERT_TRUE(again.Start_Up({}));
        // A run confirms its exit: the single Yes discards the unlisted work, and the list was
        // saved at start, so no further question is asked.
        makeUnlistedWork(next);
        prompter.answers = {Answer::Yes};
        trigger(again.fileManager(), "MnuExit");
        ASSERT_TRUE(again.runHasEnded());
    }
    tavro::test::ScriptedPrompter prompter;
    Session next(s().paths, prompter, *s().clock);
    Shell again(next, *settings);
    ASSERT_TRUE(again.Start_Up({}));
    // After a confirmed exit the next start asks nothing.
    EXPECT_TRUE(prompter.shown.empty());
}

// Pictures of the questions that keep work from being lost, the editor's warning about a
// doubtful channel and the editor itself, as they stand on the screen. Not run by default:
// under Xvfb (1024 x 768) with QT_QPA_PLATFORM=xcb, --gtest_also_run_disabled_tests
// --gtest_filter='*ScreenshotQuestions*'; the PNG files go to $TAVRO_SHOTS_DIR.
TEST_F(ShellTest, DISABLED_ScreenshotQuestions)
{
    // A run that died with its work.
    start();
    makeUnlistedWork(s());
    shell.reset();

    // ShotPrompter saves a picture of each question and gives the answer listed with it in steps.
    tavro::test::ShotPrompter shots;
    Session next(s().paths, shots, *s().clock);
    Shell again(next, *settings);
    // The restore offer is answered Yes, so the crashed run's work is back for the scenes that
    // follow.
    shots.steps = {{"restore-offer.png", Answer::Yes}};
    ASSERT_TRUE(again.Start_Up({}));
    FileManagerWindow* fm = again.fileManager();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fm));

    // "<<" of the maps over a working map that has changed since its ">>".
    tavro::test::click(fm, "cmdChannel_Map_RT_Arrows");
    // Adds an RF channel after ">>", so the working map differs from the copy in the list when
    // "<<" is clicked.
    ChannelRow rf;
    rf.Logical = 2;
    rf.Physical = rf.Major = 14;
    rf.label = Encode_Label("News Desk");
    rf.Attrib = "O";
    ASSERT_TRUE(Add_Channel(next, MapKind::RF, rf));
    // Refreshes the labels because the channel was added behind the window's back.
    fm->Update_Current_Labels();
    auto* list = fm->findChild<QTreeWidget*>("lvwConfigList");
    ASSERT_GT(list->topLevelItemCount(), 0);
    list->setCurrentItem(list->topLevelItem(0));
    // setCurrentItem does not emit itemClicked, so the click signal is sent by hand to select the
    // list entry.
    Q_EMIT list->itemClicked(list->topLevelItem(0), 0);
    // The question that "<<" raises is pictured and answered No, which keeps the working map.
    shots.steps = {{"take-maps-question.png", Answer::No}};
    tavro::test::click(fm, "cmdChannel_Map_LT_Arrows");

    // The editor: an address typed with its dots, and the warning about it.
    trigger(fm, "MnuChannelMap");
    ChannelMapWindow* main = again.channelMap();
    // Tab 1 holds the IP map, whose edit button is clicked next.
    main->findChild<QTabWidget*>("tabMaps")->setCurrentIndex(1);
    QTest::mouseClick(main->findChild<QPushButton*>("cmdIPEdit_Map"), Qt::LeftButton);
    MapEditorWindow* ed = main->editor();
    ASSERT_NE(ed, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ed));
    // Row 101 in the logical list.
    ed->findChild<QListWidget*>("lstLogical")->setCurrentRow(101);
    // The first address box; the whole address with its dots is typed into it.
    auto* first = ed->findChild<QLineEdit*>("txtIP(0)");
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, "232.10.1.20");
    QCoreApplication::processEvents();
    // The shots folder comes from TAVRO_SHOTS_DIR, or the system temporary folder if it is not
    // set.
    const QString dir = qEnvironmentVariable("TAVRO_SHOTS_DIR", QDir::tempPath());
    // grabWindow(0) grabs the whole screen, so the typed text appears as the user would see it.
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dir).filePath("editor-ip-typed.png"));
    // The warning that Add raises is pictured and answered Ok.
    shots.steps = {{"channel-warning.png", Answer::Ok}};
    QTest::mouseClick(ed->findChild<QPushButton*>("cmdIPAdd"), Qt::LeftButton);
    ed->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The end of the run with that work not in the list.
    shots.steps = {{"exit-question.png", Answer::No}};
    // Closing the channel-map window asks about the unlisted work. No keeps the run going, so the
    // File Manager scene can follow.
    main->close();
    EXPECT_FALSE(again.runHasEnded());

    // The contents view of the file the list is saved to, with its context menu.
    trigger(main, "MnuFileMgr");
    fm = again.fileManager();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fm));
    // The TLX folder may not exist yet in a fresh application folder.
    QDir().mkpath(next.paths.tlxFolder);
    // The save dialog gets hotel.tlx through the ShotPrompter's own script.
    shots.script.files = {QDir(next.paths.tlxFolder).filePath("hotel.tlx")};
    tavro::test::click(fm, "cmdSave_List");
    auto* contents = fm->findChild<QTreeWidget*>("lvwTLXFile");
    ASSERT_GT(contents->topLevelItemCount(), 0);
    contents->setCurrentItem(contents->topLevelItem(0));
    // The context menu is built from the contents view's actions and popped up at the first row's
    // center, so the screen grab shows it over that row.
    QMenu menu;
    menu.addActions(contents->actions());
    menu.popup(contents->viewport()->mapToGlobal(contents->visualItemRect(contents->topLevelItem(0)).center()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(dir).filePath("contents-menu.png"));
    menu.hide();
}

// Once work is saved to a TLX file it is no longer unlisted, even though the save emptied the
// list. Changing it again makes Exit ask once more.
TEST_F(ShellTest, WorkSavedToATlxFileIsNotAskedAboutThoughTheSaveEmptiedTheList)
{
    start();
    makeUnlistedWork(s());
    ASSERT_TRUE(IP_Map_To_List(s()).moved);
    ASSERT_TRUE(Profile_To_List(s()).moved);
    QDir().mkpath(s().paths.tlxFolder);
    app.prompter().files = {QDir(s().paths.tlxFolder).filePath("hotel.tlx")};
    // The real save runs with the scripted file name and reports Saved.
    ASSERT_EQ(Save_List(s()), SaveOutcome::Saved);
    ASSERT_FALSE(s().list.List_Has_Items); // the save emptied the list
    // Although the list is now empty, neither the IP map nor the profile counts as unlisted.
    EXPECT_FALSE(Unlisted_Work(s(), Clearing::Exit).any());

    // Changed after the save, the map is asked about again.
    ChannelRow ip;
    ip.Logical = 101;
    ip.Broadcast = "UDP";
    ip.IP_Addr = "239.10.1.21";
    ip.Src_Addr = "0.0.0.0";
    ip.Port_Addr = 5000;
    ip.Prog_Num = 2;
    // A new IP channel makes only the IP map unlisted; the profile stays as saved.
    ASSERT_TRUE(Add_Channel(s(), MapKind::IP, ip));
    const UnlistedWork work = Unlisted_Work(s(), Clearing::Exit);
    EXPECT_TRUE(work.ipMap);
    EXPECT_FALSE(work.profile);
    // No to the discard question keeps the run.
    app.prompter().answers = {Answer::No};
    trigger(shell->fileManager(), "MnuExit");
    EXPECT_FALSE(shell->runHasEnded());
    // Deleting the added channel brings the map back to what was saved, so the next Exit asks
    // nothing.
    Delete_Channel(s(), MapKind::IP, 101);

    // As saved, nothing is asked; a new run has saved nothing yet.
    app.prompter().shown.clear();
    trigger(shell->fileManager(), "MnuExit");
    EXPECT_TRUE(shell->runHasEnded());
    EXPECT_TRUE(app.prompter().shown.empty());
    // A new run starts without the saved-list record of the previous run.
    shell.reset();
    shell = std::make_unique<Shell>(app.session(), *settings);
    start();
    EXPECT_FALSE(QFileInfo::exists(s().paths.savedList));
}

// A save into a read-only folder that a killed run left cut short: the next start offers the
// kept copy back, and Yes puts it back before the File Manager shows.
TEST_F(ShellTest, StartUpOffersBackTheCopyOfASaveThatWasCutShort)
{
    // Sets up the traces of a save cut short: a record, a kept copy of the old file and an empty
    // target.
    const QString kept = Kept_Folder(s().paths);
    const QString target = app.dir() + "/hotel.tlx";
    // The old file's bytes are "TLX" followed by six bytes of 0x01, to be compared after the
    // restore.
    const QByteArray old = QByteArray("TLX") + QByteArray(6, '\1');
    ASSERT_TRUE(QDir().mkpath(kept));
    // The record's first line names the target; the kept copy holds the old bytes; the target is
    // left empty, as a cut-short write would leave it.
    for (const auto& [path, bytes] : {std::pair{kept + "/kept-1.record", (target + "\n200\n").toUtf8()},
                                      std::pair{kept + "/kept-1-hotel.tlx", old}, std::pair{target, QByteArray()}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    app.prompter().answers = {Answer::Yes};
    // Yes to the "Interrupted Save" question restores the old bytes into the target.
    start();
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].title, "Interrupted Save");
    EXPECT_EQ(app.prompter().shown[0].buttons, Buttons::YesNo);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    // The restore removes every file from the kept folder, and the File Manager shows afterwards.
    EXPECT_EQ(QDir(kept).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(shell->fileManager()->isVisible());
}

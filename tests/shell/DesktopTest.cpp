// TAVRO on a desktop: the program's icon and desktop entry name on every window, access keys
// on every menu entry and button, Escape and Ctrl+Q, the focus of lists, the questions that
// default to No, Help, and a later start handing its file to the running copy.
#include "channelmap/ui/ChannelMapWindow.h"
#include "channelmap/ui/IconWindow.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "channelmap/ui/ReportPreview.h"
#include "configlist/ui/FileManagerWindow.h"
#include "installer/ui/InstallerWindow.h"
#include "kit/ui/AppIcon.h"
#include "kit/ui/TextView.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/RunningCopy.h"
#include "shell/ui/Shell.h"
#include "shell/ui/SplashWindow.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFocusFrame>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace tavro;
using tavro::test::mouseClick;
using tavro::test::trigger;

namespace {

class DesktopTest : public tavro::test::ShellFixture {
protected:
    // Opens every kind of window of a run in turn and hands each, shown, to `visit`: the
    // three main windows, the map editor, the icon window, a report preview, a text view and
    // About.
    void everyWindow(const std::function<void(QWidget*)>& visit)
    {
        start();
        oneChannel();
        visit(shell->fileManager());
        trigger(shell->fileManager(), "MnuInstall");
        visit(shell->installer());
        trigger(shell->installer(), "MnuChannelMap");
        ChannelMapWindow* main = shell->channelMap();
        visit(main);
        mouseClick(main, "cmdRFEdit_Map");
        visit(main->editor());
        mouseClick(main->editor(), "cmdIcon");
        visit(main->editor()->findChild<IconWindow*>("frmIcon"));
        main->editor()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mouseClick(main, "cmdRFPrint");
        visit(main->reportPreview());
        main->reportPreview()->close();
        auto* view = new TextViewDialog(s(), "frmWords", "lobby.tlx - 2 Mapped RF Channels", "Channel 2", "lobby.pdf");
        view->show();
        visit(view);
        view->close();
        shell->About();
        visit(shell->splash());
        shell->splash()->close();
    }

    // An RF map of one channel, so that it can be printed.
    void oneChannel()
    {
        tavro::test::exec(s().paths.working, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, "
                                             "logo_text, Attrib, RestrictZones) VALUES (2, 12, 12, 0, 'News', 255, '', 'O', "
                                             "'_ _ _ _ _ _ _ _')");
        s().store.RF_Present = true;
        s().store.RF_Count = 1;
    }

    // Makes `w` the active window, so that its shortcuts are live.
    static void activate(QWidget* w)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << w->objectName().toStdString();
    }
};

// The access key of a caption ("E&xit": x), lower case; empty when there is none.
QString accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption.mid(i + 1, 1).toLower();
        ++i; // "&&" is a plain "&"
    }
    return {};
}

// Every entry of `menu` and its submenus without an access key, and keys taken twice in one
// menu, as "window: menu > entry".
void checkMenu(const QString& where, const QMenu* menu, QStringList& faults)
{
    QHash<QString, QString> taken;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString at = where + " > " + a->text();
        const QString key = accessKey(a->text());
        if (key.isEmpty())
            faults << at + ": no access key";
        else if (taken.contains(key))
            faults << at + ": access key also of " + taken[key];
        else
            taken[key] = a->text();
        if (a->menu())
            checkMenu(at, a->menu(), faults);
    }
}

} // namespace

TEST_F(DesktopTest, EveryWindowCarriesTheProgramsIconAndTheDesktopEntryName)
{
    const QImage icon = Application_Icon().pixmap(32, 32).toImage();
    everyWindow([&](QWidget* w) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), icon);
    });
    // The name of the installed desktop entry, so that docks group the windows under it.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(TAVRO_APP_ID));
}

TEST_F(DesktopTest, EveryMenuEntryAndButtonHasAnAccessKey)
{
    QStringList faults;
    everyWindow([&](QWidget* w) {
        const QString window = w->objectName();
        if (auto* main = qobject_cast<QMainWindow*>(w)) {
            QHash<QString, QString> taken;
            for (QAction* a : main->menuBar()->actions()) {
                const QString key = accessKey(a->text());
                if (key.isEmpty())
                    faults << window + ": menu " + a->text() + ": no access key";
                else if (taken.contains(key))
                    faults << window + ": menu " + a->text() + ": access key also of " + taken[key];
                taken[key] = a->text();
                checkMenu(window + ": " + a->text(), a->menu(), faults);
            }
        }
        // Context menus made of a control's own actions.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->contextMenuPolicy() != Qt::ActionsContextMenu)
                continue;
            for (QAction* a : c->actions())
                if (!a->isSeparator() && accessKey(a->text()).isEmpty())
                    faults << window + ": context menu of " + c->objectName() + " > " + a->text() + ": no access key";
        }
        // Buttons with a caption of words (a picture button has none; ">>" and "<<" have no
        // letter to underline).
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (!b->text().contains(QRegularExpression("[A-Za-z]")) || b->window() != w)
                continue;
            if (accessKey(b->text()).isEmpty())
                faults << window + ": button " + b->objectName() + " \"" + b->text() + "\": no access key";
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(DesktopTest, EscapeClosesTheEditorTheIconWindowTheReportPreviewAndTheTextView)
{
    start();
    oneChannel();
    trigger(shell->fileManager(), "MnuChannelMap");
    ChannelMapWindow* main = shell->channelMap();

    mouseClick(main, "cmdRFEdit_Map");
    QPointer<MapEditorWindow> editor = main->editor();
    mouseClick(editor, "cmdIcon");
    QPointer<IconWindow> icons = editor->findChild<IconWindow*>("frmIcon");
    activate(icons);
    QTest::keyClick(icons, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(icons.isNull() || !icons->isVisible());
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible()); // only the window in front closes

    activate(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(main->isVisible()); // the channel-map window is back

    mouseClick(main, "cmdRFPrint");
    QPointer<ReportPreview> preview = main->reportPreview();
    activate(preview);
    QTest::keyClick(preview, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull() || !preview->isVisible());
    EXPECT_TRUE(main->isVisible());

    QPointer<TextViewDialog> view = new TextViewDialog(s(), "frmWords", "lobby.tlx", "Channel 2", "lobby.pdf");
    view->show();
    activate(view);
    QTest::keyClick(view, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
    EXPECT_FALSE(shell->runHasEnded());
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST_F(DesktopTest, CtrlQQuitsFromEveryMainWindowThroughTheExitQuestion)
{
    start();
    s().list.List_Saved = false;
    s().list.List_Has_Items = true;
    // Cancel in each main window keeps it; No in the last ends the run.
    struct Step {
        const char* window;
        Answer answer;
    };
    for (const Step& step : {Step{"frmFileMgr", Answer::Cancel}, Step{"frmInstall", Answer::Cancel},
                             Step{"frmMain", Answer::Cancel}, Step{"frmMain", Answer::No}}) {
        SCOPED_TRACE(step.window);
        QWidget* w = QLatin1String(step.window) == QLatin1String("frmFileMgr") ? static_cast<QWidget*>(shell->fileManager())
                     : QLatin1String(step.window) == QLatin1String("frmInstall")
                         ? static_cast<QWidget*>(shell->installer())
                         : static_cast<QWidget*>(shell->channelMap());
        if (!w || !w->isVisible()) {
            // Go there from whichever main window shows.
            QWidget* from = shell->installer() && shell->installer()->isVisible() ? static_cast<QWidget*>(shell->installer())
                                                                                  : static_cast<QWidget*>(shell->fileManager());
            trigger(from, QLatin1String(step.window) == QLatin1String("frmInstall") ? "MnuInstall" : "MnuChannelMap");
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            w = QLatin1String(step.window) == QLatin1String("frmInstall") ? static_cast<QWidget*>(shell->installer())
                                                                          : static_cast<QWidget*>(shell->channelMap());
        }
        ASSERT_TRUE(w->isVisible());
        app.prompter().shown.clear();
        app.prompter().answers = {step.answer};
        activate(w);
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        EXPECT_EQ(app.prompter().shown[0].title, "TAVRO Configuration File");
        EXPECT_EQ(shell->runHasEnded(), step.answer == Answer::No);
        if (step.answer == Answer::Cancel) {
            EXPECT_TRUE(w->isVisible());
        }
    }
}

TEST_F(DesktopTest, AListShowsTheFocusAsSoonAsItGetsIt)
{
    start();
    oneChannel();
    trigger(shell->fileManager(), "MnuChannelMap");
    ChannelMapWindow* w = shell->channelMap();
    activate(w);
    // The list that the focus ring surrounds, if any.
    const auto ring = [&]() -> QWidget* {
        for (QFocusFrame* f : w->findChildren<QFocusFrame*>())
            if (f->widget() && f->isVisible())
                return f->widget();
        return nullptr;
    };
    auto* list = w->findChild<QTreeWidget*>("lvwRFChannelMap");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->currentItem(), nullptr); // nothing chosen yet, nothing else to see
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ring(), list);
    EXPECT_EQ(list->currentItem(), nullptr); // the focus alone chooses no channel
    w->findChild<QPushButton*>("cmdRFPrint")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ring(), nullptr);
}

TEST(QtPrompterQuestion, AQuestionBeforeALossDefaultsToNoAndShowsItsDetails)
{
    QtPrompter prompter;
    struct Case {
        bool beforeLoss;
        Answer onEnter;
    };
    for (const Case c : {Case{true, Answer::No}, Case{false, Answer::Yes}}) {
        QString details;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            details = box->detailedText();
            QTest::keyClick(box, Qt::Key_Return);
        });
        const Answer a = c.beforeLoss ? prompter.askBeforeLoss("Do want to replace the existing file?", "Filename Already Exists",
                                                               Buttons::YesNo, Icon::None, "/home/tv/lobby.tlx")
                                      : prompter.message("Do want to create a 'Zero Mapped Channels' file?",
                                                         "Zero Mapped Channels", Buttons::YesNo, Icon::None);
        EXPECT_EQ(a, c.onEnter);
        EXPECT_EQ(details, c.beforeLoss ? "/home/tv/lobby.tlx" : "");
    }
}

namespace {

// Receives the URLs the desktop is asked to open.
class UrlCatcher final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

TEST_F(DesktopTest, HelpOpensTheInstalledGuideFromEveryMainWindow)
{
    const QString guide = QDir(app.dir()).filePath("help/index.html");
    QDir().mkpath(QFileInfo(guide).path());
    QFile f(guide);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><title>TAVRO Help</title></html>");
    f.close();
    s().paths.manual = guide;

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    start();
    trigger(shell->fileManager(), "MnuHelpGuide");
    trigger(shell->fileManager(), "MnuInstall");
    trigger(shell->installer(), "MnuHelpGuide");
    trigger(shell->installer(), "MnuChannelMap");
    auto* help = shell->channelMap()->findChild<QAction*>("MnuHelpGuide");
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    activate(shell->channelMap());
    QTest::keyClick(shell->channelMap(), Qt::Key_F1);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(catcher.urls, QList<QUrl>(3, QUrl::fromLocalFile(guide)));
    EXPECT_TRUE(app.prompter().shown.empty());

    // A copy without the guide says so.
    s().paths.manual.clear();
    help->trigger();
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, "The TAVRO Help is not installed with this copy of TAVRO.");
}

TEST_F(DesktopTest, AHandedFileOpensInTheFileManagerUnlessTheRunWaitsForAnAnswer)
{
    const QString file = QDir(app.dir()).filePath("lobby.tlx");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_GOLDEN_DIR "/rf-ip-maps/expected.tlx"), file));
    start();
    trigger(shell->fileManager(), "MnuInstall");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A dialog waits for the user: nothing is opened, and the start is told why.
    QDialog question;
    question.setWindowTitle("Filename Already Exists");
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    HandOver r = shell->Take_Handed_Start(file);
    EXPECT_EQ(r.status, HandOver::Busy);
    EXPECT_EQ(r.reply, "TAVRO is waiting in its window \"Filename Already Exists\"; the file " + QDir::toNativeSeparators(file) +
                           " was not opened. Finish there, then open the file again.");
    question.close();
    QApplication::processEvents();
    EXPECT_TRUE(shell->installer()->isVisible());

    // The Installer Menu window hands over to the File Manager, which opens the file.
    r = shell->Take_Handed_Start(file);
    EXPECT_EQ(r.status, HandOver::Taken);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(shell->fileManager(), nullptr);
    EXPECT_TRUE(shell->fileManager()->isVisible());
    EXPECT_EQ(shell->installer(), nullptr);
    EXPECT_EQ(tavro::test::texts(shell->fileManager()->findChild<QTreeWidget*>("lvwTLXFile")),
              (QStringList{"4 Mapped RF Channels", "3 Mapped IP Channels"}));

    // A start without a file raises the run, which names what it shows.
    r = shell->Take_Handed_Start({});
    EXPECT_EQ(r.status, HandOver::Taken);
    EXPECT_EQ(r.reply, "TLX file \"lobby.tlx\": 2 items");
    EXPECT_TRUE(app.prompter().shown.empty());
    EXPECT_TRUE(s().list.List_Saved);
}

TEST(RunningCopy, ALaterStartHandsItsFileToTheRunningCopyAndEnds)
{
    tavro::test::AppFolder app;
    QTemporaryDir runtime;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_GOLDEN_DIR "/rf-ip-maps/expected.tlx"), elsewhere.filePath("hotel.tlx")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TAVRO_APP_DIR", app.dir());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("HOME", elsewhere.path());
    env.remove("TAVRO_QUIT_AFTER_START_UP");
    const auto started = [&](const QStringList& args) {
        auto* p = new QProcess;
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(elsewhere.path());
        p->start(QStringLiteral(TAVRO_PROGRAM), args);
        return p;
    };

    std::unique_ptr<QProcess> first(started({}));
    ASSERT_TRUE(first->waitForStarted(60000));
    // The first copy listens once its start-up is through.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString socket = Running_Copy_Socket(AppPaths::inFolder(app.dir()));
    EXPECT_TRUE(socket.startsWith(runtime.path() + "/")) << socket.toStdString();
    for (;;) {
        QLocalSocket probe;
        probe.connectToServer(socket);
        if (probe.waitForConnected(1000))
            break;
        ASSERT_EQ(first->state(), QProcess::Running) << first->readAllStandardError().toStdString();
        QThread::msleep(100);
    }
    // Only the user may connect.
    EXPECT_EQ(QFileInfo(socket).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    // A start with a file (named relative to its own folder) hands it over and ends at once.
    std::unique_ptr<QProcess> second(started({"hotel.tlx"}));
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(second->readAllStandardOutput()),
              "TAVRO is already running; opening " + elsewhere.filePath("hotel.tlx") + "\n");

    // A start without one raises the running copy, which has the file open.
    std::unique_ptr<QProcess> third(started({}));
    ASSERT_TRUE(third->waitForFinished(60000));
    EXPECT_EQ(third->exitCode(), 0);
    EXPECT_EQ(QString::fromLocal8Bit(third->readAllStandardOutput()),
              "TAVRO is already running; TLX file \"hotel.tlx\": 2 items\n");

    EXPECT_EQ(first->state(), QProcess::Running);
    first->terminate();
    first->waitForFinished(60000);
    qunsetenv("XDG_RUNTIME_DIR");
}

#include "DesktopTest.moc"

// The desktop program.
#include "shell/Session.h"
#include "shell/StartUp.h"
#include "store/Db.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/RunningCopy.h"
#include "shell/ui/Shell.h"
#include "tlx/TlxFiles.h"
#include "tlx/TlxRead.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace {

// A failed database operation inside a window event ends that operation with a message,
// not the run.
class TavroApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const auto failed = [](const QString& why) {
            QMessageBox::critical(QApplication::activeWindow(), tavro::kAppTitle,
                                  tavro::db::printable(QStringLiteral("The operation could not be completed.\n\n%1").arg(why)));
        };
        try {
            return QApplication::notify(receiver, event);
        } catch (const SQLite::Exception& e) {
            failed(tavro::db::errorText(e));
        } catch (const std::exception& e) {
            failed(QString::fromUtf8(e.what()));
        }
        return false;
    }
};

bool displayAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
#if defined(Q_OS_LINUX)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "tavro: no display available (DISPLAY is not set); start it on a desktop or under Xvfb.\n");
        return 1;
    }
    TavroApplication app(argc, argv);
    QApplication::setApplicationName(tavro::kAppTitle);
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(TAVRO_VERSION_MAJOR).arg(TAVRO_VERSION_MINOR).arg(TAVRO_VERSION_PATCH));
    QApplication::setQuitOnLastWindowClosed(false);

    tavro::QtPrompter prompter;
    tavro::QtClock clock;
    // After the application name: an installed run keeps its files in the user's folder,
    // which is named after it.
    tavro::Session session(tavro::AppPaths::forProgram(QCoreApplication::applicationDirPath()), prompter, clock);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();

    // A copy already running on this application folder takes the file (or is raised), and
    // this start ends.
    const QString socket = tavro::Running_Copy_Socket(session.paths);
    {
        const QString file = args.isEmpty() ? QString() : tavro::Command_Line_File(args.join(QLatin1Char(' ')));
        const tavro::HandOver handed =
            tavro::Hand_Over_To_Running_Copy(socket, file.isEmpty() ? QString() : QDir::current().absoluteFilePath(file));
        if (handed.status == tavro::HandOver::Taken) {
            std::printf("TAVRO is already running; %s\n", qPrintable(handed.reply));
            return 0;
        }
        if (handed.status == tavro::HandOver::Busy) {
            prompter.message(handed.reply, tavro::kAppTitle, tavro::Buttons::Ok, tavro::Icon::Information);
            return 0;
        }
    }

    if (auto err = tavro::Prepare_Application_Folder(session.paths)) {
        prompter.message(err->message(), tavro::kAppTitle, tavro::Buttons::Ok, tavro::Icon::Critical);
        return 1;
    }

    // The per-user settings, kept under the application's title.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, tavro::kAppTitle, tavro::kAppTitle);
    tavro::Shell shell(session, settings);
    QObject::connect(&shell, &tavro::Shell::runEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    if (!shell.Start_Up(args))
        return 1;

    // From now on a later start hands its file to this run.
    tavro::RunningCopyServer running([&shell](const QString& file) { return shell.Take_Handed_Start(file); });
    if (!socket.isEmpty() && !running.listen(socket))
        std::fprintf(stderr, "tavro: later starts cannot hand their files to this run: %s\n",
                     qPrintable(running.errorString()));

    // TAVRO_QUIT_AFTER_START_UP=1 ends the run as soon as start-up is through, after one line
    // on standard output naming the TLX file shown and its number of items: how the tests and
    // CI see that an installed copy starts. Nothing is asked or saved on the way out.
    if (qEnvironmentVariableIntValue("TAVRO_QUIT_AFTER_START_UP") == 1) {
        QTimer::singleShot(0, &app, [&session] {
            std::printf("TAVRO started; TLX file \"%s\": %zu items\n", qPrintable(session.tlx.TLX_File_Name),
                        tavro::TLX_File_Contents(session).size());
            QCoreApplication::quit();
        });
    }
    return app.exec();
}

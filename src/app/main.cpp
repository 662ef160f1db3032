// The desktop program.
#include "shell/Session.h"
#include "shell/StartUp.h"
#include "store/Db.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/Shell.h"
#include "tlx/TlxRead.h"

#include <QApplication>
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
    // The desktop matches the windows with the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRO_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);

    tavro::QtPrompter prompter;
    tavro::QtClock clock;
    // After the application name: an installed run keeps its files in the user's folder,
    // which is named after it.
    tavro::Session session(tavro::AppPaths::forProgram(QCoreApplication::applicationDirPath()), prompter, clock);

    if (auto err = tavro::Prepare_Application_Folder(session.paths)) {
        prompter.message(err->message(), tavro::kAppTitle, tavro::Buttons::Ok, tavro::Icon::Critical);
        return 1;
    }

    // The per-user settings, kept under the application's title.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, tavro::kAppTitle, tavro::kAppTitle);
    tavro::Shell shell(session, settings);
    QObject::connect(&shell, &tavro::Shell::runEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (!shell.Start_Up(args))
        return 1;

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

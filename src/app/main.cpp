// The desktop program.
#include "shell/Session.h"
#include "store/Db.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/Shell.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>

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
    tavro::Session session(tavro::AppPaths::inFolder(tavro::AppPaths::defaultAppDir(QCoreApplication::applicationDirPath())),
                           prompter, clock);

    // The per-user settings, kept under the application's title.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, tavro::kAppTitle, tavro::kAppTitle);
    tavro::Shell shell(session, settings);
    QObject::connect(&shell, &tavro::Shell::runEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (!shell.Start_Up(args))
        return 1;
    return app.exec();
}

#pragma once
// The application shell: start-up, the three main windows and the hand-over between them,
// About, and the exit question.
#include "shell/Session.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QKeySequence;
class QLockFile;
class QMenu;
class QSettings;
class QWidget;

namespace tavro {

class ChannelMapWindow;
class FileManagerWindow;
class InstallerWindow;
class SplashWindow;

class Shell final : public QObject {
    Q_OBJECT
public:
    // `settings` is the per-user settings store (read at start-up for the port text).
    Shell(Session& session, QSettings& settings);
    ~Shell() override;

    Session& session() { return s_; }
    // The per-user settings store.
    QSettings& settings() { return settings_; }

    // Start-up from claiming the application folder and the working-database copy on.
    // Returns false, after telling the user why, when the run cannot start; no window is
    // then left open.
    bool Start_Up(const QStringList& arguments);

    ChannelMapWindow* channelMap() const;
    FileManagerWindow* fileManager() const;
    InstallerWindow* installer() const;
    SplashWindow* splash() const;
    bool runHasEnded() const { return ended_; }

    // Moves between the main windows. `source` is the window the user is leaving.
    void Show_File_Manager(QWidget* source);
    void Show_Installer(QWidget* source);
    // `tab` 0 or 1 brings the RF or IP map to the front; -1 keeps the tab shown.
    void Show_Channel_Map(QWidget* source, int tab = -1);

    void About();

    // File > Open of every main window: asks for a project file, imports it, and refills the
    // channel-map window. Returns whether a file was chosen (the caller then refreshes its
    // own labels).
    bool Open_Project();

    // The exit question, run when the channel-map window closes. Returns whether the
    // close may go on; sets Exit_Cancelled.
    bool Exit_Procedure();
    // Closes the channel-map window (which runs the exit procedure). Returns whether
    // the run ended.
    bool Close_Channel_Map();
    // Called by the channel-map window once its close went through: the run ends.
    void Channel_Map_Closed();

    // Yes of the exit question: saves the configuration list to a TLX file, asking for its
    // name; false when the save was cancelled or failed. Tests may replace it.
    std::function<bool()> Save_List;

    // Builds a menu entry with its design name, caption and shortcut.
    static QAction* addEntry(QMenu* menu, const char* objectName, const QString& text,
                             const QKeySequence& shortcut);

Q_SIGNALS:
    void runEnded();

private:
    FileManagerWindow* createFileManager();
    InstallerWindow* createInstaller();
    void leave(QWidget* source);

    Session& s_;
    QSettings& settings_;
    std::unique_ptr<QLockFile> folderLock_; // held for the whole run
    QPointer<ChannelMapWindow> frmMain_;
    QPointer<FileManagerWindow> frmFileMgr_;
    QPointer<InstallerWindow> frmInstall_;
    QPointer<SplashWindow> frmSplash_;
    bool ended_ = false;
};

} // namespace tavro

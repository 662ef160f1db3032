#pragma once
// The application shell: start-up, the three main windows and the hand-over between them,
// About, and the exit question.
#include "kit/ui/Navigator.h"
#include "shell/Session.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;
class QSettings;
class QWidget;

namespace tavro {

class ChannelMapWindow;
class FileManagerWindow;
class InstallerWindow;
class SplashWindow;

class Shell final : public QObject, public Navigator {
    Q_OBJECT
public:
    // `settings` is the per-user settings store (read at start-up for the port text).
    Shell(Session& session, QSettings& settings);
    ~Shell() override;

    // Start-up from claiming the application folder and the working-database copy on.
    // Returns false, after telling the user why, when the run cannot start; no window is
    // then left open.
    bool Start_Up(const QStringList& arguments);

    ChannelMapWindow* channelMap() const;
    FileManagerWindow* fileManager() const;
    InstallerWindow* installer() const;
    SplashWindow* splash() const;
    bool runHasEnded() const { return ended_; }

    // Navigation of the main windows (see Navigator).
    void Show_File_Manager(QWidget* source) override;
    void Show_Installer(QWidget* source) override;
    void Show_Channel_Map(QWidget* source, int tab = -1) override;
    void About() override;
    bool Open_Project() override;
    bool Exit_Procedure() override;
    void Channel_Map_Closed() override;
    bool Close_Main_Window(bool switching) override;

    // Closes the channel-map window (which runs the exit procedure). Returns whether the run
    // ended.
    bool Close_Channel_Map();

    // Yes of the exit question: saves the configuration list to a TLX file, asking for its
    // name; false when the save was cancelled or failed. Tests may replace it.
    std::function<bool()> Save_List;

Q_SIGNALS:
    void runEnded();

private:
    FileManagerWindow* createFileManager();
    InstallerWindow* createInstaller();
    void leave(QWidget* source);
    // Start-up, once the working store is blank: when the previous run ended without its
    // exit and left work that would be lost, asks whether to restore it.
    void Offer_Last_Run();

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

#include "shell/ui/Shell.h"

#include "channelmap/ui/ChannelMapWindow.h"
#include "tlx/TlxFiles.h"
#include "configlist/ui/FileManagerWindow.h"
#include "installer/ProjectFile.h"
#include "installer/ui/InstallerWindow.h"
#include "shell/FileWrite.h"
#include "shell/StartUp.h"
#include "shell/ui/SplashWindow.h"
#include "configlist/ConfigList.h"
#include "configlist/LastRun.h"
#include "kit/ui/WindowKit.h"
#include "installer/WorkingStore.h"
#include "store/Db.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTabWidget>

namespace tavro {

Shell::Shell(Session& session, QSettings& settings) : s_(session), settings_(settings)
{
    s_.settings = &settings_;
    s_.shell.JXQ_Access_Code = Panel_Access_Code(settings_);
    Save_List = [this] {
        const bool saved = tavro::Save_List(s_) == SaveOutcome::Saved;
        if (saved && frmFileMgr_) {
            frmFileMgr_->LVW_TLXFile();
            frmFileMgr_->LVW_ConfigList();
            frmFileMgr_->LVW_TVSetup();
            frmFileMgr_->Update_List_State();
        }
        return saved;
    };
}

Shell::~Shell()
{
    // Windows left at the end of a run (or of a test) go with the shell.
    delete frmFileMgr_.data();
    delete frmInstall_.data();
    delete frmMain_.data();
    delete frmSplash_.data();
    s_.settings = nullptr;
}

ChannelMapWindow* Shell::channelMap() const { return frmMain_; }
FileManagerWindow* Shell::fileManager() const { return frmFileMgr_; }
InstallerWindow* Shell::installer() const { return frmInstall_; }
SplashWindow* Shell::splash() const { return frmSplash_; }

bool Shell::Start_Up(const QStringList& arguments)
{
    folderLock_ = std::make_unique<QLockFile>(s_.paths.lock);
    if (auto err = Claim_Application_Folder(s_.paths, *folderLock_)) {
        folderLock_.reset();
        s_.ui->message(err->message(), kAppTitle, Buttons::Ok, Icon::Critical);
        return false;
    }
    if (auto err = Check_Databases(s_.paths)) {
        s_.ui->message(err->message(), kAppTitle, Buttons::Ok, Icon::Critical);
        return false;
    }
    Keep_Last_Working_Database(s_.paths);
    QFile::remove(s_.paths.savedList); // this run has saved no list yet
    if (auto err = Create_Working_Database(s_.paths)) {
        s_.ui->message(err->message(), kAppTitle, Buttons::Ok, Icon::Critical);
        return false;
    }

    frmSplash_ = new SplashWindow;
    frmSplash_->showSplash();
    s_.clock->Pause(1.0);

    frmMain_ = new ChannelMapWindow(s_, *this);

    frmSplash_->close();

    // A database that passed the start-up check can still fail here (a table without the
    // fields the windows read, a file locked by another program): the run then ends with
    // the reason, not with a crash.
    const QString* preparing = &s_.paths.list;
    try {
        Clear_List_Database(s_);
        preparing = &s_.paths.working;
        Reset_All(s_);
        preparing = &s_.paths.appDir;

        frmMain_->setPortSettings(Port_Settings_Text(settings_));
        s_.profile.Mark_Non_Default = true;
        s_.shell.Auto_Increment = true;
        preparing = &s_.paths.working;
        Offer_Last_Run();
        preparing = &s_.paths.appDir;
        // A TLX file whose save was cut short by the end of a run gets its old content back.
        Offer_Kept_Copies(s_);

        Show_File_Manager(nullptr);

        // A TLX file named on the command line is opened into the contents view; the
        // configuration list stays empty and saved.
        if (!arguments.isEmpty())
            frmFileMgr_->Open_Command_Line_File(arguments.join(QLatin1Char(' ')));
    } catch (const std::exception& e) {
        const auto* store = dynamic_cast<const SQLite::Exception*>(&e);
        s_.ui->message(QStringLiteral("TAVRO cannot start.\n\n%1\nThe databases of the application folder cannot be "
                                      "prepared (%2).")
                           .arg(QDir::toNativeSeparators(*preparing),
                                store ? db::errorText(*store, *preparing) : QString::fromUtf8(e.what())),
                       kAppTitle, Buttons::Ok, Icon::Critical);
        delete frmFileMgr_.data();
        delete frmMain_.data();
        return false;
    }
    return true;
}

FileManagerWindow* Shell::createFileManager()
{
    if (!frmFileMgr_)
        frmFileMgr_ = new FileManagerWindow(s_, *this);
    return frmFileMgr_;
}

InstallerWindow* Shell::createInstaller()
{
    if (!frmInstall_)
        frmInstall_ = new InstallerWindow(s_, *this);
    return frmInstall_;
}

void Shell::leave(QWidget* source)
{
    if (!source)
        return;
    if (source == frmMain_) {
        frmMain_->hide();
        return;
    }
    // The window left is destroyed once its close is through; a window shown later is a
    // new one, even before the old one is gone.
    if (source == frmFileMgr_) {
        s_.shell.Switching_FileMgr = true;
        frmFileMgr_ = nullptr;
    } else if (source == frmInstall_) {
        s_.shell.Switching_Install = true;
        frmInstall_ = nullptr;
    }
    source->close();
}

void Shell::Show_File_Manager(QWidget* source)
{
    createFileManager()->show();
    frmFileMgr_->raise();
    frmFileMgr_->activateWindow();
    leave(source);
}

void Shell::Show_Installer(QWidget* source)
{
    createInstaller()->show();
    frmInstall_->raise();
    frmInstall_->activateWindow();
    leave(source);
}

void Shell::Show_Channel_Map(QWidget* source, int tab)
{
    frmMain_->LVW_RFMAP();
    frmMain_->LVW_IPMAP();
    frmMain_->Check_RML_Status();
    if (auto* tabs = frmMain_->findChild<QTabWidget*>(QStringLiteral("tabMaps")); tabs && tab >= 0)
        tabs->setCurrentIndex(tab);
    frmMain_->show();
    frmMain_->raise();
    frmMain_->activateWindow();
    leave(source);
}

void Shell::About()
{
    if (!frmSplash_)
        frmSplash_ = new SplashWindow;
    frmSplash_->showAbout();
}

bool Shell::Open_Project()
{
    const ProjectOpenResult r = Open_RML(s_);
    if (!r.chosen)
        return false;
    frmMain_->Show_Working_Maps();
    return true;
}

void Shell::Offer_Last_Run()
{
    if (!Last_Run_Work(s_).any())
        return;
    if (s_.ui->message(kRestoreQuestion, kRestoreTitle, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    const QString error = Restore_Last_Run(s_);
    if (!error.isEmpty())
        s_.ui->message(QStringLiteral("The channel maps and profile of the last run cannot be restored.\n\n%1\n\nTAVRO "
                                      "starts with an empty working store.")
                           .arg(error),
                       kAppTitle, Buttons::Ok, Icon::Warning);
}

bool Shell::Exit_Procedure()
{
    s_.shell.Exit_Cancelled = false;
    s_.tlx.List_Save_Cancelled = false;

    // Working maps or a profile that the list does not hold would be gone with the run.
    if (!May_Clear_Working_Data(s_, Clearing::Exit)) {
        s_.shell.Exit_Cancelled = true;
        return false;
    }

    if (!s_.list.List_Saved) {
        const Answer a = s_.ui->message(
            QStringLiteral("Do you want to save the TAVRO Configuration List changes to a TAVRO Configuration File (.tlx)?"),
            QStringLiteral("TAVRO Configuration File"), Buttons::YesNoCancel, Icon::None);
        if (a == Answer::Yes) {
            if (s_.list.List_Has_Items && Save_List && !Save_List())
                s_.tlx.List_Save_Cancelled = true;
        } else if (a == Answer::Cancel) {
            s_.shell.Exit_Cancelled = true;
        }
    }

    if (s_.tlx.List_Save_Cancelled || s_.shell.Exit_Cancelled) {
        s_.shell.Exit_Cancelled = true;
        return false;
    }
    s_.shell.Exit_Cancelled = false;
    return true;
}

void Shell::Channel_Map_Closed()
{
    ended_ = true;
    // The run ended as the user asked: its working store is not offered at the next start.
    Keep_Profile_State(s_, true);
    Q_EMIT runEnded();
}

bool Shell::Close_Channel_Map()
{
    if (!frmMain_)
        return true;
    frmMain_->close();
    return ended_;
}

bool Shell::Close_Main_Window(bool switching)
{
    if (switching)
        return true;
    Close_Channel_Map();
    return !s_.shell.Exit_Cancelled;
}

} // namespace tavro

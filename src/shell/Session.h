#pragma once
// The run-wide values: one Session per run, created by start-up and handed to whoever
// needs it. Grouped by the subsystem that owns each value; every value starts as it
// does at start-up.
#include "shell/AppPaths.h"
#include "shell/Prompter.h"

#include <QByteArray>
#include <QString>

class QSettings;

namespace tavro {

class ReferenceReads;

struct ShellState {
    bool Exit_Cancelled = false;
    bool Switching_FileMgr = false; // frmFileMgr is closing to hand over, not to end the run
    bool Switching_Install = false; // the same for frmInstall
    bool Auto_Increment = true;     // the map editor's "Auto" check while the editor is closed
    QString JXQ_Access_Code;        // shows #113's "JXQ Disable" box; a per-user setting, never shown
};

struct StoreState {
    int RF_Count = 0;
    int IP_Count = 0;
    bool RF_Present = false;
    bool IP_Present = false;
    bool WiFi_Present = false;
    bool Found_RF = false;
    bool Found_IP = false;
};

struct ProjectState {
    QString Project_Path;
    QString Project_Title;
    bool Project_Current = true;
    bool Has_Profile = false; // the opened project carries Installer Menu values
    // While an Open runs: the SQLite form of Project_Path that the copy steps read (the file
    // itself, or the copy converted from an Access file).
    QString Project_Readable;
};

// The helper program that reads Access project files, and what it may take.
struct JetReaderSettings {
    QString program;                   // empty: tavro-jet-reader where the programs are installed
    int seconds = 20;                  // wall-clock and processor time
    qint64 memoryBytes = 1024LL << 20; // address space
    qint64 outputBytes = 256LL << 20;  // the converted copy
};

struct MapState {
    QString Current_Logical = QStringLiteral("0");
    bool Item_Clicked_RF = false;
    bool Item_Clicked_IP = false;
};

struct ProfileState {
    int ChassisID = 0;
    int PTCNVRAMver = 255;
    int Zone = 0; // the zone the working profile is meant for
    int MenuItemZero = 0;
    QString IMTemplate;
    QString BonusTemplate;
    QString Model_Text;
    int IMPacketType = 3;
    bool WiFiZones = false;
    bool Install_Loaded = false;
    bool Bonus_Loaded = false;
    bool IMS_Defaults_Ready = false;
    bool Bonus_Defaults_Ready = false;
    bool Apply_Defaults = false;
    bool Domain_Name_Mode = false;
    bool Mark_Non_Default = true;
    bool Mark_Suspended = false;
};

// Identity of the last clicked item of the configuration list or the Setup Menu List.
struct ListItemId {
    int type = 0;
    int chassis = 0;
    int version = 0;
    int zone = 0;
    bool hasZone = false;
};

struct ListState {
    bool List_Saved = true;
    bool List_Has_Items = false;
    ListItemId Selected;
};

struct TlxState {
    QByteArray File_Image;
    int Packet_Count = 0;
    bool Has_Type10 = false;
    bool Has_Type11 = false;
    QString TLX_File_Name; // name (no folder) of the TLX file last opened or saved
    bool List_Save_Cancelled = false;
};

struct Session {
    Session(AppPaths p, Prompter& prompter, Clock& pause) : paths(std::move(p)), ui(&prompter), clock(&pause) {}

    AppPaths paths;
    Prompter* ui;
    Clock* clock;
    // The per-user settings store (the file dialogs' last folders); none: nothing is kept.
    QSettings* settings = nullptr;
    // The reference database while an operation holds it open (shell/Reference.h), or none.
    ReferenceReads* reference = nullptr;

    ShellState shell;
    StoreState store;
    ProjectState project;
    JetReaderSettings jetReader;
    MapState maps;
    ProfileState profile;
    ListState list;
    TlxState tlx;
};

} // namespace tavro

#pragma once
#include <QString>

namespace tavro {

// Where every file of a run lives. Two layouts:
// - one folder (a build folder, or $TAVRO_APP_DIR): the delivered databases and everything a
//   run writes sit together in the application folder;
// - installed: the delivered databases are read from the installed data folder (read-only,
//   shared by every user) and everything a run writes goes to the user's own folder, made
//   on the first start, where the delivered list and report databases are copied when missing.
struct AppPaths {
    QString appDir;    // the folder a run writes in (without a trailing separator)
    QString dataDir;   // the folder of the delivered read-only databases (appDir in one folder)
    bool installed = false;

    QString working;   // tavro.mdb: the project being edited
    QString empty;     // empty.mdb: the blank working database
    QString reference; // defaults.mdb: chassis list, icon list, templates
    QString list;      // TLX.mdb: the configuration list
    QString report;    // report.mdb: rows the channel-map reports read
    // The delivered list and report databases that a missing `list` or `report` is copied
    // from; the same files as `list` and `report` in one folder.
    QString listTemplate;
    QString reportTemplate;
    QString lock;      // tavro.lock: marks the folder as in use by a run
    // tavro.run: the working profile's identity beside the working database (which rows do
    // not hold), and whether the run ended as the user asked.
    QString workingState;
    // tavro-last.mdb, tavro-last.run: the previous run's working database and its state, kept
    // by start-up before the working database is replaced.
    QString lastWorking;
    QString lastState;
    // TLX-saved.mdb: the configuration list as the run's last save wrote it to a TLX file
    // (saving empties the list), removed at start-up.
    QString savedList;
    QString tlxFolder; // "TLX": where the TLX file dialogs start

    // Everything in one folder.
    static AppPaths inFolder(const QString& dir);
    // Delivered files from `dataDir`, written files in `userDir`.
    static AppPaths installedIn(const QString& dataDir, const QString& userDir);

    // The layout of a program whose executable lies in `executableDir`, given the value of
    // $TAVRO_APP_DIR (`appDirSetting`, may be empty) and the user's application-data folder:
    // - `appDirSetting` when set: that one folder;
    // - the executable's folder when the delivered databases lie beside the executable and
    //   the folder can be written (a build folder);
    // - otherwise installed: the data folder is the executable's folder when the delivered
    //   databases lie there, else the installed data folder relative to it (../share/tavro),
    //   and the user's folder takes what is written.
    static AppPaths locate(const QString& executableDir, const QString& appDirSetting, const QString& userDataDir);

    // locate() with $TAVRO_APP_DIR and the user's application-data folder of this system
    // (which follows the application name: set it first).
    static AppPaths forProgram(const QString& executableDir);
};

} // namespace tavro

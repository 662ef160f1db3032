#pragma once
#include <QString>

namespace tavro {

// The application folder and the five database files in it.
struct AppPaths {
    QString appDir;    // without a trailing separator
    QString working;   // tavro.mdb: the project being edited
    QString empty;     // empty.mdb: the blank working database
    QString reference; // defaults.mdb: chassis list, icon list, templates
    QString list;      // TLX.mdb: the configuration list
    QString report;    // report.mdb: rows the channel-map reports read

    static AppPaths inFolder(const QString& dir);

    // The folder the program runs from: $TAVRO_APP_DIR when set, otherwise the folder
    // of the executable.
    static QString defaultAppDir(const QString& executableDir);
};

} // namespace tavro

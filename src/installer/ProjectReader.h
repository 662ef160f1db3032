#pragma once
// Project files come in two kinds of database: the Access (Jet 3 and Jet 4) files that
// installers keep from older tools, and SQLite files. Which one a file is, its first bytes
// say, not its name. An Access file is read by a helper program of our own
// (tavro-jet-reader), which turns its three tables into a SQLite project file in a temporary
// folder; the import then reads that copy as it reads any SQLite project file. The Access
// library can crash or hang on a damaged file: the helper runs with a time and memory limit,
// and whatever becomes of it is one reason the caller can show.
#include "shell/Session.h"

#include <QString>

#include <memory>

class QTemporaryDir;

namespace tavro {

enum class ProjectFormat { Missing, Empty, Jet, SQLite, Other };

// The kind of database the file at `path` holds, from its first bytes. Anything but a regular
// file (a folder, a pipe, a device) is Missing: nothing is read from it.
ProjectFormat Project_File_Format(const QString& path);

// The project file at `path` in the form the import reads.
struct ReadableProject {
    QString path;    // a SQLite project file; empty when the file cannot be read
    QString problem; // why not, completing "could not be read as a TAVRO Configuration File: "
    std::shared_ptr<QTemporaryDir> folder; // holds the copy converted from an Access file
};
// An Access file is read by `reader.program`, or, when that is empty, by the helper of the
// running program.
ReadableProject Readable_Project_File(const QString& path, const JetReaderSettings& reader = {});

// Where the helper program is for a program in `programDir`: beside it (a build folder),
// else in the installed folder of helper programs relative to it.
QString Jet_Reader_Program(const QString& programDir);

} // namespace tavro

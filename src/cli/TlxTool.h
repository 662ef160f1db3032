#pragma once
// tavro-tlx: lists, builds, imports, dumps, shows and compares TLX files from the command
// line, over the same core operations as the File Manager.
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tavro::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // a rejected file, a list that cannot be written
inline constexpr int kExitUsage = 2;  // a usage error, a file that cannot be read
inline constexpr int kExitDiffer = 1; // diff: the contents of the two files differ

// Runs one command. `args` are the arguments after the program name; `programDir` is the
// folder of the executable (the default application folder).
int Run_TLX_Tool(const QStringList& args, const QString& programDir, QTextStream& out, QTextStream& err);

} // namespace tavro::cli

// tavro-tlx: the command-line tool for TLX files.
#include "cli/TlxTool.h"
#include "shell/Prompter.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The desktop program's name, so that both find the same user folder.
    QCoreApplication::setApplicationName(tavro::kAppTitle);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const int status = tavro::cli::Run_TLX_Tool(args, QCoreApplication::applicationDirPath(), out, err);
    out.flush();
    err.flush();
    return status;
}

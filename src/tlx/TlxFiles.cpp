#include "tlx/TlxFiles.h"

#include "tlx/TlxRead.h"
#include "tlx/TlxWrite.h"

#include <QDir>
#include <QFileInfo>

namespace tavro {

QString TLX_Folder(Session& s)
{
    const QString& folder = s.paths.tlxFolder;
    QDir().mkpath(folder);
    return folder;
}

SaveOutcome Save_List(Session& s)
{
    s.tlx.List_Save_Cancelled = true;
    QString fileName;
    for (;;) {
        fileName = s.ui->saveFileName(QStringLiteral("Save"), TLX_Folder(s), kTLXFileFilter);
        if (fileName.isEmpty())
            return SaveOutcome::Cancelled;
        if (!QFileInfo::exists(fileName))
            break;
        const Answer a = s.ui->message(QStringLiteral("Do want to replace the existing file?"),
                                       QStringLiteral("Filename Already Exists"), Buttons::YesNo, Icon::None);
        if (a == Answer::Yes)
            break;
    }
    const QString error = Save_List_File(s, fileName);
    if (!error.isEmpty()) {
        s.ui->message(QStringLiteral("The TAVRO Configuration File was not saved.\n\n%1").arg(error), kAppTitle, Buttons::Ok,
                      Icon::Warning);
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

// Opens and checks the file; false when it could not be read (the open file stays as it was).
static bool openAndReport(Session& s, const QString& path)
{
    const TlxOpen r = Open_TLX_File(s, path);
    if (r.status != TlxOpen::Listed)
        s.ui->message(r.report.text, r.report.title, Buttons::Ok, Icon::Warning);
    return r.status != TlxOpen::Unreadable;
}

bool Open_TLX_Dialog(Session& s)
{
    const QString fileName = s.ui->openFileName(QStringLiteral("Open"), TLX_Folder(s), kTLXFileFilter);
    return !fileName.isEmpty() && openAndReport(s, fileName);
}

void Open_TLX_Command_Line(Session& s, QString argument)
{
    argument = argument.trimmed();
    if (argument.size() >= 2 && argument.startsWith(QLatin1Char('"')) && argument.endsWith(QLatin1Char('"')))
        argument = argument.mid(1, argument.size() - 2);
    if (!argument.isEmpty())
        openAndReport(s, argument);
}

} // namespace tavro

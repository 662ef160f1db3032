#include "tlx/TlxFiles.h"

#include "shell/FileFolders.h"
#include "shell/FileWrite.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavro {

SaveOutcome Save_List(Session& s)
{
    s.tlx.List_Save_Cancelled = true;
    // A save cut short before (a killed run) is offered back before another is written.
    Offer_Kept_Copies(s);
    QString fileName;
    for (;;) {
        fileName = s.ui->saveFileName(QStringLiteral("Save"), Dialog_Folder(s, FileKind::TLX), kTLXFileFilter);
        if (fileName.isEmpty())
            return SaveOutcome::Cancelled;
        Remember_Folder(s, FileKind::TLX, fileName);
        if (!QFileInfo::exists(fileName))
            break;
        const Answer a = s.ui->message(QStringLiteral("Do want to replace the existing file?"),
                                       QStringLiteral("Filename Already Exists"), Buttons::YesNo, Icon::None);
        if (a == Answer::Yes)
            break;
    }
    // Saving empties the list; a copy of it as saved tells later questions what the file holds.
    QByteArray saved;
    if (QFile list(s.paths.list); list.open(QIODevice::ReadOnly))
        saved = list.readAll();
    const QString error = Save_List_File(s, fileName);
    if (!error.isEmpty()) {
        s.ui->message(QStringLiteral("The TAVRO Configuration File was not saved.\n\n%1").arg(error), kAppTitle, Buttons::Ok,
                      Icon::Warning);
        return SaveOutcome::Failed;
    }
    QSaveFile copy(s.paths.savedList);
    if (saved.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(saved) != saved.size() || !copy.commit())
        QFile::remove(s.paths.savedList); // an older copy would claim what this file does not hold
    return SaveOutcome::Saved;
}

// Opens and checks the file; false when it could not be read or was rejected, which leaves
// the file open before (its image, packets, marks and name) as it was.
static bool openAndReport(Session& s, const QString& path)
{
    const TlxState before = s.tlx;
    const TlxOpen r = Open_TLX_File(s, path);
    switch (r.status) {
    case TlxOpen::Listed:
        return true;
    case TlxOpen::Empty:
        s.ui->message(r.report.text, r.report.title, Buttons::Ok, Icon::Information);
        return true;
    case TlxOpen::Unreadable:
    case TlxOpen::Rejected:
        break;
    }
    s.ui->message(r.report.text, r.report.title, Buttons::Ok, Icon::Warning);
    s.tlx = before;
    return false;
}

bool Open_TLX_Dialog(Session& s)
{
    const QString fileName = s.ui->openFileName(QStringLiteral("Open TLX File"), Dialog_Folder(s, FileKind::TLX), kTLXFileFilter);
    if (fileName.isEmpty())
        return false;
    Remember_Folder(s, FileKind::TLX, fileName);
    return openAndReport(s, fileName);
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

/*
 * Gives each file dialog its start folder: every FileKind has its own key in the session's
 * settings, Dialog_Folder reads it and otherwise falls back to the TLX folder, which is created on
 * demand, and Remember_Folder stores the folder of the chosen file under that key.
 */
#include "shell/FileFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tavro {

namespace {

QString settingKey(FileKind kind)
{
    switch (kind) {
    case FileKind::TLX: return QStringLiteral("Folders/TLX");
    case FileKind::Project: return QStringLiteral("Folders/Project");
    case FileKind::PDF: return QStringLiteral("Folders/PDF");
    case FileKind::CSV: return QStringLiteral("Folders/CSV");
    }
    return {};
}

} // namespace

QString TLX_Folder(const Session& s)
{
    const QString& folder = s.paths.tlxFolder;
    QDir().mkpath(folder);
    return folder;
}

QString Dialog_Folder(const Session& s, FileKind kind)
{
    if (s.settings) {
        const QString last = s.settings->value(settingKey(kind)).toString();
        // A stored folder that has since been removed, or is now a file, is ignored.
        if (!last.isEmpty() && QFileInfo(last).isDir())
            return last;
    }
    return TLX_Folder(s);
}

void Remember_Folder(Session& s, FileKind kind, const QString& chosenFile)
{
    if (!s.settings || chosenFile.isEmpty())
        return;
    // Only the folder is kept: for /home/u/maps/a.csv, Folders/CSV becomes /home/u/maps.
    s.settings->setValue(settingKey(kind), QFileInfo(chosenFile).absolutePath());
}

bool May_Replace_File(Session& s, const QString& path)
{
    return s.ui->askBeforeLoss(QStringLiteral("Do want to replace the existing file?"), QStringLiteral("Filename Already Exists"),
                               Buttons::YesNo, Icon::None,
                               QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())) == Answer::Yes;
}

} // namespace tavro

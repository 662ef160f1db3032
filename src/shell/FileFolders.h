#pragma once
// Where the file dialogs start. Each kind of file the user picks (TLX files, project files,
// PDF files of a text view, channel-map CSV files) has its own last folder, kept in the
// per-user settings; the first time, and whenever that folder has gone, the dialogs start in
// the user's "TLX" folder (AppPaths::tlxFolder).
#include "shell/Session.h"

#include <QString>

namespace tavro {

enum class FileKind { TLX, Project, PDF, CSV };

// The "TLX" folder (AppPaths::tlxFolder); created when missing.
QString TLX_Folder(const Session& s);

// The folder the open or save dialog for `kind` starts in.
QString Dialog_Folder(const Session& s, FileKind kind);

// Keeps the folder of `chosenFile` as the last folder of `kind` (nothing without settings).
void Remember_Folder(Session& s, FileKind kind, const QString& chosenFile);

// The question of a save whose file exists, "Do want to replace the existing file?"
// ("Filename Already Exists", Yes/No), with No as the default and the file's full name in the
// box's details. True for Yes.
bool May_Replace_File(Session& s, const QString& path);

} // namespace tavro

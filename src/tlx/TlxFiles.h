#pragma once
// Saving the configuration list to a TLX file the user names, and opening one: the dialogs
// and questions around the TLX core, shared by the File Manager's buttons and the exit
// question.
#include "shell/Session.h"

#include <QString>

namespace tavro {

inline const QString kTLXFileFilter = QStringLiteral("TAVRO Configuration File (*.tlx)");

// The application folder's "TLX" folder, where the file dialogs start; created when missing.
QString TLX_Folder(Session& s);

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save_List: the save dialog, the overwrite question ("No" asks for another name), then the
// file is built and written, becomes the open TLX file and the list is emptied. A cancelled
// dialog or a failure (told to the user with its reason) leaves the list as it was and sets
// List_Save_Cancelled.
SaveOutcome Save_List(Session& s);

// Open_TLX_Dialog: the open dialog; on a choice the file is read and checked. Returns false
// when the dialog was cancelled or the file could not be read, which leaves the open file
// as it was. A file that cannot be read or is rejected is reported to the user; a rejected
// file leaves an empty contents view.
bool Open_TLX_Dialog(Session& s);

// Opens a file named on the command line (surrounding quotes removed), as Open does.
void Open_TLX_Command_Line(Session& s, QString argument);

} // namespace tavro

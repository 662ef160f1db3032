#pragma once
// Saving the configuration list to a TLX file the user names, and opening one: the dialogs
// and questions around the TLX core, shared by the File Manager's buttons and the exit
// question.
#include "shell/Session.h"

#include <QString>

namespace tavro {

inline const QString kTLXFileFilter = QStringLiteral("TAVRO Configuration File (*.tlx)");

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save_List: the save dialog, the overwrite question ("No" asks for another name), then the
// file is built and written, becomes the open TLX file and the list is emptied. A cancelled
// dialog or a failure (told to the user with its reason) leaves the list as it was and sets
// List_Save_Cancelled.
SaveOutcome Save_List(Session& s);

// The save and open dialogs start in the last folder a TLX file was saved to or opened from.
//
// Open_TLX_Dialog: the open dialog; on a choice the file is read and checked. Returns whether
// another file is now open (the contents view is then rebuilt). A file that cannot be read or
// is rejected is reported to the user and leaves the file open before as it was; a file that
// holds no packet is opened with a message that it holds no items.
bool Open_TLX_Dialog(Session& s);

// The file a command line names: the argument with surrounding quotes removed.
QString Command_Line_File(QString argument);

// Opens a file named on the command line (surrounding quotes removed), as Open does.
void Open_TLX_Command_Line(Session& s, QString argument);

} // namespace tavro

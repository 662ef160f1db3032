#pragma once
// Row access of the list database shared by the configuration-list operations.
#include "shell/Session.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavro::listdb {

// Deletes the rows of one list key (see Remove_List_Item) inside the caller's transaction.
void removeKey(SQLite::Database& list, const ListItemId& item);

} // namespace tavro::listdb

/*
 * Opens the reference database on first use; only a ReferenceScope that finds none held installs,
 * and later clears, the session's shared reads.
 */
#include "shell/Reference.h"

namespace tavro {

SQLite::Database& ReferenceReads::db()
{
    if (!db_)
        db_.emplace(db::openRead(path_));
    return *db_;
}

ReferenceScope::ReferenceScope(Session& s) : s_(s)
{
    if (!s_.reference) {
        own_ = std::make_unique<ReferenceReads>(s_.paths.reference);
        s_.reference = own_.get();
    }
}

ReferenceScope::~ReferenceScope()
{
    if (own_)
        s_.reference = nullptr;
}

} // namespace tavro

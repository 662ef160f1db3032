#pragma once
// The reference database (defaults.mdb) held open for one operation: a listing, an import
// or the contents view after a save looks up a model and its templates for every profile,
// and would otherwise open the file and read the same template rows again for each. Inside
// a ReferenceScope the lookups share one connection and read each template once; outside
// one, each lookup opens the file for itself.
#include "shell/Session.h"
#include "store/Db.h"

#include <QString>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tavro {

// One open connection to the reference database and what has been read through it.
class ReferenceReads {
public:
    explicit ReferenceReads(QString path) : path_(std::move(path)) {}

    // Opened on first use.
    SQLite::Database& db();

    // What `read(db())` gives for `key`, read at the first call only.
    template <typename T, typename F>
    const T& remember(const std::string& key, F&& read)
    {
        auto known = rows_.find(key);
        if (known == rows_.end())
            known = rows_.emplace(key, std::any(T(read(db())))).first;
        return std::any_cast<const T&>(known->second);
    }

private:
    QString path_;
    std::optional<SQLite::Database> db_;
    std::map<std::string, std::any> rows_;
};

// Holds the reference database for `s` while it lives. Inside another scope it leaves the
// outer one in place.
class ReferenceScope {
public:
    explicit ReferenceScope(Session& s);
    ~ReferenceScope();
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

private:
    Session& s_;
    std::unique_ptr<ReferenceReads> own_;
};

// `use(db)` on the held reference database, or on one opened for this call alone.
template <typename F>
auto With_Reference(const Session& s, F&& use)
{
    if (s.reference)
        return use(s.reference->db());
    SQLite::Database db = db::openRead(s.paths.reference);
    return use(db);
}

// `read(db)` for `key`: once per scope, or at every call outside one.
template <typename T, typename F>
T Remember_Reference(const Session& s, const std::string& key, F&& read)
{
    if (s.reference)
        return s.reference->remember<T>(key, read);
    return With_Reference(s, read);
}

} // namespace tavro

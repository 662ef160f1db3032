// Build-time tool: turns the SQL text of a delivered database into its database file.
// Usage: tavro_mkdb OUT.mdb SCRIPT.sql
#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: tavro_mkdb OUT.mdb SCRIPT.sql\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "tavro_mkdb: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::ostringstream sql;
    sql << in.rdbuf();

    // Build next to the target and rename, so a failed build never leaves half a database.
    const std::filesystem::path tmp = out.string() + ".tmp";
    std::filesystem::remove(tmp);
    try {
        {
            SQLite::Database db(tmp.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Transaction tr(db);
            db.exec(sql.str());
            tr.commit();
        }
        std::filesystem::rename(tmp, out);
    } catch (const std::exception& e) {
        std::cerr << "tavro_mkdb: " << argv[2] << ": " << e.what() << "\n";
        std::filesystem::remove(tmp);
        return 1;
    }
    return 0;
}

// Build-time helper.
//   tenora-makedb create <schema.sql> <out.accdb>   make a fresh database file
//   tenora-makedb place <delivered.accdb> <target>   copy it there when none exists
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

static int create(const fs::path& schema, const fs::path& out)
{
    std::ifstream in(schema);
    if (!in) {
        std::cerr << "cannot read " << schema << "\n";
        return 1;
    }
    std::stringstream sql;
    sql << in.rdbuf();
    fs::create_directories(out.parent_path());
    // The schema is built in a side file and renamed into place only after COMMIT, so a failed run
    // never leaves a half-made database at out; a leftover side file from an earlier run is
    // removed first.
    const fs::path tmp = out.string() + ".tmp";
    fs::remove(tmp);
    sqlite3* db = nullptr;
    // sqlite3_open can hand back a handle even when it fails, which is why its message is read and
    // the handle closed.
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::cerr << "cannot create " << tmp << ": " << sqlite3_errmsg(db) << "\n";
        sqlite3_close(db);
        return 1;
    }
    char* err = nullptr;
    // Wrapping the script in one transaction makes its statements apply all together or not at
    // all.
    const std::string script = "BEGIN;\n" + sql.str() + "\nCOMMIT;";
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::cerr << "schema.sql: " << (err ? err : "error") << "\n";
        sqlite3_free(err);
        sqlite3_close(db);
        fs::remove(tmp);
        return 1;
    }
    sqlite3_close(db);
    fs::rename(tmp, out);
    return 0;
}

static int place(const fs::path& delivered, const fs::path& target)
{
    // An existing database at the target is kept as it is and counts as success.
    if (fs::exists(target))
        return 0;
    fs::create_directories(target.parent_path());
    fs::copy_file(delivered, target);
    std::cout << "Placed the delivered database at " << target.string() << "\n";
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tenora-makedb create <schema.sql> <out> | place <delivered> <target>\n";
        return 2;
    }
    const std::string verb = argv[1];
    // Filesystem calls throw on failure, such as copy_file with a missing source; they end in exit
    // code 1, while usage errors give 2.
    try {
        if (verb == "create")
            return create(argv[2], argv[3]);
        if (verb == "place")
            return place(argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cerr << "unknown verb " << verb << "\n";
    return 2;
}

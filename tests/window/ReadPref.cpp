// read-pref DATABASE KEY: prints the value the game stored under KEY, read-only, so the window
// test can look at the game's own state while it runs. Exit 0 with the value, 3 when the key is
// absent, 1 when the database can't be read.
#include <sqlite3.h>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: read-pref DATABASE KEY\n";
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::cerr << "read-pref: " << sqlite3_errmsg(db) << "\n";
    sqlite3_close(db);
    return 1;
  }
  sqlite3_busy_timeout(db, 2000);
  sqlite3_stmt* query = nullptr;
  int status = 1;
  if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(query, 1, argv[2], -1, SQLITE_TRANSIENT);
    const int step = sqlite3_step(query);
    if (step == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(query, 0);
      std::cout << (text ? reinterpret_cast<const char*>(text) : "") << "\n";
      status = 0;
    } else if (step == SQLITE_DONE) {
      status = 3;
    }
  }
  if (status == 1) std::cerr << "read-pref: " << sqlite3_errmsg(db) << "\n";
  sqlite3_finalize(query);
  sqlite3_close(db);
  return status;
}

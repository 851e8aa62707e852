/*
 * Keeps preferences in a map in memory and mirrors each change to a SQLite table. Open() runs
 * TryOpen(), which checks the file and loads its rows; a file that is no valid store goes through
 * SetAside() and a second TryOpen(), and one that cannot be written falls back to OpenReadOnly().
 * A null _db is the mark of memory-only mode, so the writing methods test it before they touch a
 * statement. Setters go through Put() and Step(), while getters look only at the map.
 */
#include "engine/platform/PrefsStore.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/base/Debug.h"
#include "engine/platform/Files.h"

namespace {
// Rows and the error text are dropped here; callers that want the reason ask the connection for it
// afterwards.
bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Runs a pragma that answers one text row.
bool PragmaText(sqlite3* db, const char* sql, std::string& answer) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
  int rc = sqlite3_step(st);
  bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(st, 0);
    answer = text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(st);
  return ok;
}

// Separates bad content, where a fresh file helps, from trouble around the file such as a lock or
// an I/O error, where the file must stay in place. Extended codes carry the primary code in the
// low byte: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsNotAStore(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT ||
         primary == SQLITE_MISMATCH;
}
}  // namespace

PrefsStore::~PrefsStore() { Close(); }

bool PrefsStore::Open(const std::string& file) {
  Close();
  _file = file;
  _setAside.clear();
  _writeErrorReported = false;
  std::string error;
  // A folder in the store's place is set aside like any other unusable store.
  OpenResult result = Files::DirectoryExists(file) ? (error = "it is a folder", OpenResult::NotAStore) : TryOpen(error);
  if (result == OpenResult::NotAStore) {
    // Copied because SetAside() and the second TryOpen() write their own message into the error
    // string.
    std::string reason = error;
    if (!SetAside(error)) {
      Debug::LogError("prefs: " + file + " is not a valid store (" + reason + ") and cannot be moved aside: " + error +
                      "; keeping values in memory only");
      return false;
    }
    Debug::LogError("prefs: " + file + " is not a valid store (" + reason + "); kept as " + _setAside +
                    ", starting a fresh one");
    result = TryOpen(error);
  }
  // Also reached when the fresh file fails after the old one was moved; there is no second move.
  if (result != OpenResult::Ok) {
    CloseHandles();
    _values.clear();
    // A read-only folder or a store another program holds: its values still count.
    if (Files::FileExists(file) && OpenReadOnly()) {
      Debug::LogError("prefs: cannot write " + file + " (" + error +
                      "); its values are read, but changes will not be saved");
      return false;
    }
    Debug::LogError("prefs: cannot open " + file + ": " + error + "; keeping values in memory only");
    return false;
  }
  return true;
}

PrefsStore::OpenResult PrefsStore::TryOpen(std::string& error) {
  CloseHandles();
  _values.clear();
  int rc = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and it holds the better
    // message. It must be closed as well, which CloseHandles() does.
    error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
    CloseHandles();
    return OpenResult::Unusable;
  }
  sqlite3_busy_timeout(_db, 2000);
  // Code and message belong to the connection, so both are read before it is closed. The kind
  // passed in is only a proposal: NotAStore becomes Unusable when the code does not speak of bad
  // content, so a busy file (SQLITE_BUSY) is never moved aside.
  auto fail = [&](OpenResult kind) {
    int code = sqlite3_extended_errcode(_db);
    error = sqlite3_errmsg(_db);
    if (kind == OpenResult::NotAStore && !IsNotAStore(code)) kind = OpenResult::Unusable;
    CloseHandles();
    return kind;
  };
  std::string answer;
  // SQLite opens files lazily, so a file that is no database is noticed by the first statement
  // that reads it, not by the open call.
  if (!PragmaText(_db, "PRAGMA journal_mode=WAL", answer)) return fail(OpenResult::NotAStore);
  // Commits reach the WAL without a sync each; Save() syncs. A killed process loses nothing.
  if (!Exec(_db, "PRAGMA synchronous=NORMAL")) return fail(OpenResult::NotAStore);
  if (!PragmaText(_db, "PRAGMA quick_check", answer)) return fail(OpenResult::NotAStore);
  // Damage found here arrives as a text row and not as an error code. Going through fail() would
  // therefore turn it into Unusable and leave the damaged file in place.
  if (answer != "ok") {
    error = "integrity check: " + answer;
    CloseHandles();
    return OpenResult::NotAStore;
  }
  // The value column has no declared type, so SQLite keeps the type that was bound: 1.0f comes
  // back as a float and not as the integer 1, and ReadValues() relies on that. A table of the same
  // name with other columns is left as it is; the SELECT then fails with SQLITE_ERROR, which
  // counts as not a store.
  if (!Exec(_db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))
    return fail(OpenResult::NotAStore);

  if (!ReadValues(_db)) return fail(OpenResult::NotAStore);

  // Prepared once and reused for every write until CloseHandles(). If one fails, fail() releases
  // those already made.
  if (sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &_upsert, nullptr) !=
          SQLITE_OK ||
      sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(_db, "DELETE FROM prefs", -1, &_deleteAll, nullptr) != SQLITE_OK)
    return fail(OpenResult::Unusable);
  return OpenResult::Ok;
}

bool PrefsStore::ReadValues(sqlite3* db) {
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &all, nullptr) != SQLITE_OK) return false;
  for (;;) {
    int rc = sqlite3_step(all);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) {
      sqlite3_finalize(all);
      return false;
    }
    // Pointer and byte count together keep zero bytes inside a key: "a", 0, "b" stays three bytes
    // long. SQLite gives a null pointer for an empty value, hence the fallback to an empty literal
    // with length 0.
    const char* k = reinterpret_cast<const char*>(sqlite3_column_blob(all, 0));
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(all, 0)));
    switch (sqlite3_column_type(all, 1)) {
      case SQLITE_INTEGER: _values[key] = static_cast<int>(sqlite3_column_int64(all, 1)); break;
      // Put() widened the float to double, which is exact, so narrowing it here gives back the
      // same float.
      case SQLITE_FLOAT: _values[key] = static_cast<float>(sqlite3_column_double(all, 1)); break;
      case SQLITE_TEXT: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_blob(all, 1));
        _values[key] = std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(all, 1)));
        break;
      }
      default: break;  // not one of ours: ignored
    }
  }
  sqlite3_finalize(all);
  return true;
}

// Uses a connection of its own and never sets _db, so the store stays in memory-only mode and
// later changes do not reach the file.
bool PrefsStore::OpenReadOnly() {
  // As a URI so that the file can be opened read-only; then, when even that needs a lock or a
  // journal file it cannot have, as an unchanging file (read once, no locks).
  std::string uri = "file:";
  for (char c : _file) {
    // These characters have a meaning in a URI and are written as a percent sign with two hex
    // digits: "a#b" becomes "a%23b". Three characters and the terminator fill the buffer.
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
    sqlite3* db = nullptr;
    bool read =
        sqlite3_open_v2((uri + query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
    if (read) {
      sqlite3_busy_timeout(db, 500);
      read = ReadValues(db);
    }
    sqlite3_close_v2(db);
    if (read) return true;
    // Drops rows that a failed attempt had already loaded, so the next one, or the caller, starts
    // from an empty map.
    _values.clear();
  }
  return false;
}

bool PrefsStore::SetAside(std::string& error) {
  CloseHandles();
  std::string aside;
  // Takes the first free name, so earlier rejects are kept: when ".bad-1" exists the file becomes
  // ".bad-2". Folders are checked too, since a folder may have been set aside before.
  for (int n = 1; n < 1000; n++) {
    aside = _file + ".bad-" + std::to_string(n);
    if (!Files::FileExists(aside) && !Files::DirectoryExists(aside)) break;
  }
  if (std::rename(_file.c_str(), aside.c_str()) != 0) {
    error = "rename failed";
    return false;
  }
  // The journal belongs to the bad file: keep it beside it; the shared-memory index is rebuilt.
  std::string wal = _file + "-wal";
  if (Files::FileExists(wal)) std::rename(wal.c_str(), (aside + "-wal").c_str());
  std::remove((_file + "-shm").c_str());
  _setAside = aside;
  return true;
}

// Statements go before the connection they belong to. Finalizing null does nothing and the
// pointers are cleared, so calling this twice, or after a half-done TryOpen(), is fine.
void PrefsStore::CloseHandles() {
  sqlite3_finalize(_upsert);
  sqlite3_finalize(_delete);
  sqlite3_finalize(_deleteAll);
  _upsert = _delete = _deleteAll = nullptr;
  if (_db) sqlite3_close_v2(_db);
  _db = nullptr;
}

void PrefsStore::Close() {
  // Copies the journal into the database file and cuts it to zero length, so the main file alone
  // holds all values.
  if (_db) Exec(_db, "PRAGMA wal_checkpoint(TRUNCATE)");
  CloseHandles();
  _values.clear();
}

// Runs one of the prepared writes, which give no rows, so only SQLITE_DONE is success. The reset
// makes the statement usable again, and clearing the bindings keeps an old key or value out of the
// next run.
bool PrefsStore::Step(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE) return true;
  ReportWriteError();
  return false;
}

// Logs once for each Open(), which resets the flag; a full disk would otherwise log on every
// change.
void PrefsStore::ReportWriteError() {
  if (_writeErrorReported) return;
  _writeErrorReported = true;
  Debug::LogError("prefs: cannot write " + _file + ": " + sqlite3_errmsg(_db) + "; later changes may be lost");
}

void PrefsStore::Put(const std::string& key, Value value) {
  auto it = _values.find(key);
  // The variant compares type as well as value, so an equal value costs no write, while replacing
  // int 1 with float 1.0 does.
  if (it != _values.end() && it->second == value) return;
  // Memory is changed before the file, so the getters see the new value even if the write fails or
  // there is no file.
  _values[key] = value;
  if (!_db) return;
  // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes. The explicit length keeps zero
  // bytes inside the text.
  sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int64(_upsert, 2, *i);
  else if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(_upsert, 2, static_cast<double>(*f));
  else {
    auto& s = std::get<std::string>(value);
    sqlite3_bind_text(_upsert, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  Step(_upsert);
}

void PrefsStore::SetInt(const std::string& key, int value) { Put(key, value); }
void PrefsStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void PrefsStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  auto* v = std::get_if<int>(&it->second);
  // There is no conversion between types: a key set to the int 3 gives GetFloat() its default, not
  // 3.0.
  return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

bool PrefsStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }

void PrefsStore::DeleteKey(const std::string& key) {
  // A key missing from the map needs no SQL.
  if (_values.erase(key) == 0 || !_db) return;
  sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  Step(_delete);
}

void PrefsStore::DeleteAll() {
  _values.clear();
  // Runs even when the map is empty, and so also removes rows whose type ReadValues() skipped.
  if (_db) Step(_deleteAll);
}

void PrefsStore::Save() {
  if (!_db) return;
  // A checkpoint syncs the journal and the database file.
  if (!Exec(_db, "PRAGMA wal_checkpoint(FULL)")) ReportWriteError();
}

#pragma once
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// A key-value store of integers, floats and strings in one SQLite file. Reads come from memory;
// every change is written through at once (WAL journal), so a killed process loses nothing that
// was set before the kill and never leaves a half-written file. Keys and values are bound as
// parameters, never spliced into SQL.
class PrefsStore {
 public:
  PrefsStore() = default;
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Opens or creates the store file. A file (or folder) that is not a valid store is reported once,
  // moved aside (see setAsidePath()) and replaced by a fresh one. Returns false when the file cannot
  // be written; values then live in memory only, starting from those a read-only look could read.
  bool Open(const std::string& file);
  // Writes everything out and closes the file; the values are forgotten.
  void Close();
  bool isPersistent() const { return _db != nullptr; }
  const std::string& file() const { return _file; }
  // Where the last unusable store file was moved; empty when none was.
  const std::string& setAsidePath() const { return _setAside; }

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // A missing key, or one that holds another type, gives the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Makes every change so far durable on disk (also against power loss).
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;
  enum class OpenResult { Ok, NotAStore, Unusable };
  OpenResult TryOpen(std::string& error);
  bool SetAside(std::string& error);
  // Reads the rows of an open store into _values.
  bool ReadValues(sqlite3* db);
  // Reads the values of a store that cannot be written; false when even that fails.
  bool OpenReadOnly();
  void CloseHandles();
  void Put(const std::string& key, Value value);
  bool Step(sqlite3_stmt* statement);
  void ReportWriteError();

  std::unordered_map<std::string, Value> _values;
  std::string _file;
  std::string _setAside;
  sqlite3* _db = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _deleteAll = nullptr;
  bool _writeErrorReported = false;
};

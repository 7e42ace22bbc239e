#include "platform/store/PreferenceStore.h"

#include <sqlite3.h>

#include <memory>

#include "platform/io/DataFolder.h"
#include "platform/io/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Clock.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

enum Kind { kInt = 0, kText = 1 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT) WITHOUT ROWID";

// The columns of that table as the check below reads them back: name, type, not null, primary key. A
// table of another shape (an older program, another program's store) would take no write.
constexpr const char* kColumnsCheck =
    "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk, ', ')"
    " FROM (SELECT * FROM pragma_table_info('preferences') ORDER BY cid)";
constexpr const char* kExpectedColumns =
    "key TEXT 1 1, kind INTEGER 1 0, int_value INTEGER 0 0, text_value TEXT 0 0";

}  // namespace

// One prepared statement with its parameters bound; finalized on scope exit.
class PreferenceStore::Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return statement_ != nullptr; }
  Statement& bind(int index, std::string_view text) {
    if (statement_)
      sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int index, int64_t value) {
    if (statement_) sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
  int64_t intColumn(int index) const { return sqlite3_column_int64(statement_, index); }
  std::string textColumn(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, index)))
                : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) {
  const Opening opening = open();
  if (opening == Opening::Ready) return;
  close();
  if (opening == Opening::Damaged) {
    // Keep the damaged file for a look later, out of the way of the new store.
    const fs::path aside = file_.string() + ".damaged-" + std::to_string(unixMillisNow());
    std::error_code error;
    fs::rename(file_, aside, error);
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(file_.string() + suffix, error);
    logWarning("The preference store " + file_.string() + " was damaged; it was moved to " + aside.string() +
               " and the preferences start empty");
    if (open() == Opening::Ready) return;
    close();
  }
  // Busy (another copy of the program holds it) or not writable: the file is left alone, and this run
  // works on a store in memory rather than crash.
  logError("The preference store " + file_.string() +
           " cannot be opened; preferences of this run will not be kept");
  keepsWrites_ = false;
  sqlite3_open(":memory:", &db_);
  execute(kSchema);
}

PreferenceStore::~PreferenceStore() {
  if (runtime_) {
    runtime_->removeFrameHook(frameHook_);
    quitSubscription_.reset();
  }
  commit();
  close();
}

PreferenceStore& PreferenceStore::shared() {
  static PreferenceStore store(DataFolder::path() / "preferences.sqlite");
  if (!store.runtime_) {
    if (Runtime* runtime = Runtime::currentOrNull()) store.commitWith(*runtime);
  }
  return store;
}

PreferenceStore::Opening PreferenceStore::open() {
  std::error_code error;
  fs::create_directories(file_.parent_path(), error);
  // SQLite would wait for ever on a named pipe; what is not a regular file is not opened at all.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path part = file_.string() + suffix;
    if (fs::exists(part, error) && !fs::is_regular_file(part, error)) {
      logWarning("The preference store's " + part.string() + " is not a regular file");
      return Opening::Unavailable;
    }
  }
  if (fs::is_regular_file(file_, error) && fs::file_size(file_, error) == 0 && !error) {
    logWarning("The preference store " + file_.string() + " was empty; the preferences start empty");
  }
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    return Opening::Unavailable;
  }
  sqlite3_busy_timeout(db_, 2000);
  // Only a file that reads as damaged is moved aside; a busy or unreadable one never is.
  const auto failure = [this] {
    const int code = sqlite3_errcode(db_);
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? Opening::Damaged : Opening::Unavailable;
  };
  // WAL with normal syncing: a commit survives the program being killed, and never blocks for long.
  if (!execute("PRAGMA journal_mode=WAL") || !execute("PRAGMA synchronous=NORMAL")) return failure();
  {
    Statement check(db_, "PRAGMA quick_check");
    const int result = check.step();
    if (result != SQLITE_ROW) return failure();
    if (check.textColumn(0) != "ok") return Opening::Damaged;
  }
  if (!execute(kSchema)) return failure();
  Statement columns(db_, kColumnsCheck);
  if (columns.step() != SQLITE_ROW) return failure();
  if (columns.textColumn(0) != kExpectedColumns) {
    logWarning("The preference store's table has the columns \"" + columns.textColumn(0) + "\"");
    return Opening::Damaged;
  }
  return Opening::Ready;
}

void PreferenceStore::close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  inTransaction_ = false;
}

bool PreferenceStore::execute(const char* sql) {
  Statement statement(db_, sql);
  int result = statement.step();
  while (result == SQLITE_ROW) result = statement.step();
  return statement.ok() && result == SQLITE_DONE;
}

void PreferenceStore::reportFailure(const char* what) {
  logError(std::string("The preference store could not ") + what + ": " +
           (db_ ? sqlite3_errmsg(db_) : "closed"));
}

void PreferenceStore::beginIfNeeded() {
  if (inTransaction_) return;
  inTransaction_ = execute("BEGIN IMMEDIATE");
  if (inTransaction_) return;
  keepsWrites_ = false;
  reportFailure("begin a transaction");
}

// Outside a frame loop nothing would ever commit, so each write does.
void PreferenceStore::endWrite() {
  if (!runtime_) commit();
}

void PreferenceStore::commit() {
  if (!inTransaction_) return;
  if (execute("COMMIT")) {
    ++commits_;
  } else {
    keepsWrites_ = false;
    reportFailure("commit");
    execute("ROLLBACK");
  }
  inTransaction_ = false;
}

void PreferenceStore::commitWith(Runtime& runtime) {
  runtime_ = &runtime;
  frameHook_ = runtime.addFrameHook(Runtime::Phase::StoreCommit, [this] { commit(); });
  quitSubscription_ = runtime.onQuit().subscribeScoped([this] {
    commit();
    runtime_ = nullptr;  // the runtime is on its way out
  });
}

int32_t PreferenceStore::getInt(std::string_view key, int32_t defaultValue) {
  Statement read(db_, "SELECT int_value FROM preferences WHERE key = ?1 AND kind = ?2");
  read.bind(1, key).bind(2, int64_t{kInt});
  return read.step() == SQLITE_ROW ? static_cast<int32_t>(read.intColumn(0)) : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) {
  Statement read(db_, "SELECT text_value FROM preferences WHERE key = ?1 AND kind = ?2");
  read.bind(1, key).bind(2, int64_t{kText});
  return read.step() == SQLITE_ROW ? read.textColumn(0) : std::string(defaultValue);
}

void PreferenceStore::setInt(std::string_view key, int32_t value) {
  beginIfNeeded();
  Statement write(
      db_, "INSERT OR REPLACE INTO preferences (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, NULL)");
  write.bind(1, key).bind(2, int64_t{kInt}).bind(3, int64_t{value});
  if (write.step() != SQLITE_DONE) reportFailure("store a value");
  endWrite();
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  beginIfNeeded();
  Statement write(
      db_, "INSERT OR REPLACE INTO preferences (key, kind, int_value, text_value) VALUES (?1, ?2, NULL, ?3)");
  write.bind(1, key).bind(2, int64_t{kText}).bind(3, value);
  if (write.step() != SQLITE_DONE) reportFailure("store a value");
  endWrite();
}

bool PreferenceStore::hasKey(std::string_view key) {
  Statement read(db_, "SELECT 1 FROM preferences WHERE key = ?1");
  read.bind(1, key);
  return read.step() == SQLITE_ROW;
}

void PreferenceStore::deleteKey(std::string_view key) {
  beginIfNeeded();
  Statement erase(db_, "DELETE FROM preferences WHERE key = ?1");
  erase.bind(1, key);
  if (erase.step() != SQLITE_DONE) reportFailure("delete a key");
  endWrite();
}

void PreferenceStore::deleteAll() {
  beginIfNeeded();
  if (!execute("DELETE FROM preferences")) reportFailure("delete every key");
  endWrite();
}

}  // namespace platform

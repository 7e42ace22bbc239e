#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Runtime;

// The per-user key-value store of integers and texts, kept in one SQLite table. Every value is bound
// as a parameter, never spliced into SQL. A write is visible to the next read at once. Tied to a
// runtime (commitWith), the writes of one frame form one transaction, committed at the store-commit
// point of that frame and when the program quits; without a runtime each write commits at once. Either
// way a program killed at any moment keeps every frame it completed. A damaged file is moved aside
// with a warning and the store starts empty; so does an empty file, with a warning of its own. Main-thread
// use.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::filesystem::path file);
  // Commits what is pending.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The store of the program, "preferences.sqlite" in the data folder, opened on first use and tied to
  // the current runtime whenever it is not tied to one.
  static PreferenceStore& shared();

  // A key holding the other kind of value reads as absent.
  int32_t getInt(std::string_view key, int32_t defaultValue = 0);
  std::string getString(std::string_view key, std::string_view defaultValue = "");
  void setInt(std::string_view key, int32_t value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key);
  void deleteKey(std::string_view key);
  void deleteAll();

  // Ends the open transaction, if any.
  void commit();
  // Commits at the store-commit point of each frame of the runtime and when it quits. Either of the two
  // may be destroyed first.
  void commitWith(Runtime& runtime);
  // How many transactions were committed: one per frame that wrote.
  uint64_t commitsSoFar() const { return commits_; }
  // False once it is known that this run's writes are not kept: the file could not be opened (a folder
  // that cannot be written, a file or its "-wal" or "-shm" that is no regular file) and the store works
  // in memory, or a write could not be committed (a full disk).
  bool keepsWrites() const { return keepsWrites_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  class Statement;
  enum class Opening { Ready, Damaged, Unavailable };
  Opening open();
  void close();
  void beginIfNeeded();
  void endWrite();
  bool execute(const char* sql);
  void reportFailure(const char* what);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool inTransaction_ = false;
  bool keepsWrites_ = true;
  uint64_t commits_ = 0;
  Runtime* runtime_ = nullptr;  // until it quits
  uint64_t frameHook_ = 0;
  Subscription quitSubscription_;
};

}  // namespace platform

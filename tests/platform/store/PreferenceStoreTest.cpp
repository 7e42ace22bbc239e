/*
 * Exercises a key-value store kept in an SQLite file: typed reads and writes, when writes are
 * committed, and what happens when the file is damaged or cannot be opened. A store tied to a
 * runtime by commitWith gathers the writes of a frame into one commit, while a store on its own
 * commits at once. Tests prove what reached the disk by opening the file again through another
 * store. For bad files there are two outcomes: a damaged one is moved aside and replaced, and one
 * that cannot be opened is left in place while values live in memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>

#include "../../support/DamagedCopies.h"
#include "../TempFolder.h"
#include "platform/io/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/store/PreferenceStore.h"
#include "platform/threading/ChildProcess.h"

namespace platform {
namespace {

using testing::TempFolder;

// A damage that makes a sound database holding `sql`.
std::function<void(const std::filesystem::path&)> withSql(std::string sql) {
  // The text is captured by value because the returned function is called long after the argument
  // has gone.
  return [sql](const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this lambda, which has to return void for it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  };
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  TempFolder temp_;
  // Built from temp_, so it must stay declared after it. Nothing exists at this path until a test
  // or a store creates it.
  std::filesystem::path file_ = temp_.path() / "preferences.sqlite";
};

TEST_F(PreferenceStoreTest, TypedValuesWithDefaults) {
  PreferenceStore store(file_);
  EXPECT_EQ(store.getInt("absent", 7), 7);
  EXPECT_EQ(store.getString("absent", "fallback"), "fallback");
  EXPECT_FALSE(store.hasKey("absent"));

  struct Case {
    const char* key;
    std::string text;
  };
  // The SQL fragments serve as a value and as a key, since both reach the database. The text with
  // a zero byte is given its length, 6 + 1 + 5 = 12; built from the bare literal it would stop
  // after "before".
  const Case texts[] = {
      {"empty", ""},
      {"quote", "it's \"quoted\""},
      {"sql", "x'); DROP TABLE preferences; --"},
      {"unicode", "\xd8\xb4\xd8\xb7\xd8\xb1\xd9\x86\xd8\xac \xe8\xb1\xa1\xe6\xa3\x8b"},
      {"lines", "a;1\nb;2\n"},
      {"nul", std::string("before\0after", 12)},
      {"'; DELETE FROM preferences; --", "key with SQL"},
  };
  // All the texts are written before any is read back, so a key or value that upset the table
  // would show in the others too.
  for (const Case& c : texts) store.setString(c.key, c.text);
  for (const int32_t value :
       {0, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    store.setInt("int" + std::to_string(value), value);
    // The default of 99 is none of the values written, so a lost write cannot pass for a stored
    // one.
    EXPECT_EQ(store.getInt("int" + std::to_string(value), 99), value);
  }
  for (const Case& c : texts) {
    EXPECT_TRUE(store.hasKey(c.key)) << c.key;
    EXPECT_EQ(store.getString(c.key, "default"), c.text) << c.key;
  }
  // The other kind of value reads as absent.
  EXPECT_EQ(store.getInt("quote", 5), 5);
  EXPECT_EQ(store.getString("int0", "none"), "none");
  // The write replaces the text under the same key, so a key holds one kind at a time.
  store.setInt("quote", 3);
  EXPECT_EQ(store.getInt("quote", 5), 3) << "a key changes kind when written with the other kind";
}

TEST_F(PreferenceStoreTest, DeletesAndPersistence) {
  {
    PreferenceStore store(file_);
    store.setInt("kept", 1);
    store.setString("gone", "x");
    store.deleteKey("gone");
    EXPECT_FALSE(store.hasKey("gone"));
    // Deleting an absent key is allowed and has no effect.
    store.deleteKey("never there");
  }
  {
    PreferenceStore store(file_);
    EXPECT_EQ(store.getInt("kept"), 1) << "closing commits";
    EXPECT_FALSE(store.hasKey("gone"));
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("kept"));
  }
  // A third opening shows that deleteAll reached the file and did not just empty the open store.
  PreferenceStore store(file_);
  EXPECT_FALSE(store.hasKey("kept"));
}

// Three writes in a frame raise the count from 0 to 1, and five raise it from 2 to 3; a frame
// without writes leaves it alone. The fourth write sets k0 to the 0 it already holds and still
// counts as a commit.
TEST_F(PreferenceStoreTest, EachFrameThatWroteCommitsOneTransaction) {
  double clock = 0;
  Runtime runtime(Runtime::Options{[&] { return clock; }, false});
  PreferenceStore store(file_);
  store.commitWith(runtime);
  const struct {
    int writes;
    uint64_t commitsAfter;
  } frames[] = {{0, 0}, {3, 1}, {1, 2}, {0, 2}, {5, 3}};
  for (const auto& f : frames) {
    // Posted work runs inside the next frame, so the references it captures are still valid when
    // it is called.
    runtime.dispatcher().post([&] {
      for (int i = 0; i < f.writes; ++i) store.setInt(std::string("k").append(std::to_string(i)), i);
    });
    runtime.runFrame();
    EXPECT_EQ(store.commitsSoFar(), f.commitsAfter);
  }
  runtime.dispatcher().post([&] { store.setInt("at quit", 1); });
  runtime.runFrame();
  // No frame follows this write, so only quitting can bring it to the file.
  store.setInt("after the last frame", 1);
  runtime.quit();
  runtime.run();  // ends at once, quitting
  PreferenceStore reader(file_);
  EXPECT_TRUE(reader.hasKey("after the last frame")) << "quitting commits";
}

TEST_F(PreferenceStoreTest, WritesReachTheFileAtTheEndOfTheFrameOrAtOnceWithoutARuntime) {
  double clock = 0;
  Runtime runtime(Runtime::Options{[&] { return clock; }, false});
  PreferenceStore framed(file_);
  framed.commitWith(runtime);
  // SQLite lets one connection at a time write to a database; with a file of its own this store
  // never has to wait for the other.
  PreferenceStore loose(temp_.path() / "loose.sqlite");
  // Written outside a frame, it stays pending until the next frame ends.
  framed.setInt("framed", 1);
  loose.setInt("loose", 1);
  // A second connection sees only what was committed.
  EXPECT_FALSE(PreferenceStore(file_).hasKey("framed"));
  EXPECT_TRUE(PreferenceStore(temp_.path() / "loose.sqlite").hasKey("loose"));
  runtime.runFrame();
  EXPECT_TRUE(PreferenceStore(file_).hasKey("framed"));
}

TEST_F(PreferenceStoreTest, StoreAndRuntimeMayEndInEitherOrder) {
  // Held by pointer so that the test decides which of the two is destroyed first.
  auto runtime = std::make_unique<Runtime>();
  {
    PreferenceStore first(file_);
    first.commitWith(*runtime);
  }
  // The store has gone by now, so this frame must no longer reach for it.
  runtime->runFrame();
  auto store = std::make_unique<PreferenceStore>(file_);
  store->commitWith(*runtime);
  store->setInt("written", 1);
  // The runtime ends with a write still pending and no frame to commit it; the value must be in
  // the file once both are gone.
  runtime.reset();
  store.reset();
  EXPECT_EQ(PreferenceStore(file_).getInt("written"), 1);
}

TEST_F(PreferenceStoreTest, KilledWriterKeepsEveryCompletedFrame) {
  std::mutex mutex;
  std::condition_variable changed;
  int completed = 0;
  ChildProcess::Options options;
  options.argv = {TEST_CHILD_PATH, "store-writer", file_.string()};
  options.onStdoutLine = [&](std::string_view line) {
    std::lock_guard lock(mutex);
    // Reads the number after the first space, so "word 41" gives 41. Without a space find gives
    // npos, npos + 1 wraps to 0 and the whole line is parsed.
    completed = std::stoi(std::string(line.substr(line.find(' ') + 1)));
    changed.notify_all();
  };
  auto writer = ChildProcess::start(std::move(options));
  ASSERT_NE(writer, nullptr);
  {
    std::unique_lock lock(mutex);
    // Waits for at least 40 reported frames so that the kill falls in the middle of steady
    // writing; the predicate also covers lines that came before the wait began.
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(20), [&] { return completed >= 40; }));
  }
  // SIGKILL cannot be caught, so the writer gets no chance to commit or close its database.
  ASSERT_EQ(::kill(writer->pid(), SIGKILL), 0);
  ASSERT_TRUE(writer->waitForExit(std::chrono::seconds(20)));
  EXPECT_EQ(writer->exitStatus()->signal, SIGKILL);
  // More lines may have arrived between the wait and the kill, so the final count is taken after
  // the exit, under the lock.
  const int reported = [&] {
    std::lock_guard lock(mutex);
    return completed;
  }();

  PreferenceStore store(file_);
  // The writer may have committed a frame whose line never arrived, so the file may be ahead of
  // the report but never behind it.
  EXPECT_GE(store.getInt("last", -1), reported);
  for (int frame = 1; frame <= reported; ++frame) {
    ASSERT_EQ(store.getInt("int" + std::to_string(frame), -1), frame) << "frame " << frame;
    ASSERT_EQ(store.getString("text" + std::to_string(frame)), "value " + std::to_string(frame));
  }
}

// Three things must hold for each kind of damage: the old contents are not visible, new writes
// survive a reopening, and exactly one file is set aside.
TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  };
  const Case cases[] = {
      {"not a database", [](const auto& file) { std::ofstream(file) << "this is not a database at all"; }},
      {"pages overwritten",
       [](const auto& file) {
         {
           PreferenceStore store(file);
           // 2000 values of 100 bytes make at least 200000 bytes, far more than the range
           // overwritten below.
           for (int i = 0; i < 2000; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
         }
         // Pages left in the write-ahead log could stand in for the overwritten ones and hide the
         // damage.
         std::filesystem::remove(file.string() + "-wal");
         // Opening for both reading and writing keeps the existing contents; an output stream
         // alone would cut the file to nothing.
         std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
         // Overwrites bytes 12288 to 28671. The header at the start stays whole, so the file still
         // looks like a database and the damage lies deeper.
         bytes.seekp(4096 * 3);
         const std::string garbage(4096 * 4, '\x5a');
         bytes.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
       }},
      // Sound databases whose table has another shape: a write there fails or is lost.
      {"other columns", withSql("CREATE TABLE preferences (name TEXT, value BLOB); "
                                "INSERT INTO preferences VALUES ('key1', 'x')")},
      {"no primary key", withSql("CREATE TABLE preferences (key TEXT NOT NULL, kind INTEGER NOT NULL,"
                                 " int_value INTEGER, text_value TEXT)")},
      {"types swapped",
       withSql("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
               " int_value TEXT, text_value INTEGER) WITHOUT ROWID")},
      {"a view", withSql("CREATE VIEW preferences AS SELECT 'key1' AS key, 0 AS kind, 1 AS int_value,"
                         " NULL AS text_value")},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const auto file = folder.path() / "preferences.sqlite";
    c.damage(file);
    // Capture begins after the damage is done, so the warning can only come from the opening
    // below.
    ScopedLogCapture log;
    {
      PreferenceStore store(file);
      EXPECT_TRUE(log.contains(LogLevel::Warning, "damaged")) << c.name;
      EXPECT_FALSE(store.hasKey("key1")) << c.name;
      store.setInt("fresh", 1);
      EXPECT_EQ(store.getInt("fresh"), 1) << c.name;
    }
    // Reads through a new store after the first has closed, which shows that the replacement file
    // is itself accepted.
    EXPECT_EQ(PreferenceStore(file).getInt("fresh"), 1) << c.name << ": the write is kept";
    size_t asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++asideFiles;
    }
    // A count of one also shows that the second opening did not set the replacement aside.
    EXPECT_EQ(asideFiles, 1u) << c.name;
  }
}

// The standard damaged copies of a store file: each is moved aside as damaged (the store then starts
// empty), or opens with no value other than its own; either way writes work, and the sound file opens
// with every value afterwards.
TEST_F(PreferenceStoreTest, DamagedCopiesOfAStoreFileStartEmptyOrKeepTheirValues) {
  {
    PreferenceStore store(file_);
    for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), "value " + std::to_string(i));
  }
  // From here on the main file alone must carry the data, as only its bytes are copied.
  std::filesystem::remove(file_.string() + "-wal");
  std::filesystem::remove(file_.string() + "-shm");
  std::ifstream in(file_, std::ios::binary);
  const std::string sound{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file of a single 4096-byte block would leave the copies little to damage beyond the header.
  ASSERT_GT(sound.size(), 4096u);
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(sound)) {
    // Declared before the store, so the store closes before its folder is removed.
    TempFolder folder;
    const auto file = folder.write("preferences.sqlite", copy.bytes);
    ScopedLogCapture log;
    PreferenceStore store(file);
    const bool movedAside = log.contains(LogLevel::Warning, "damaged");
    // Samples nine keys, from 0 to 296, spread over the whole range.
    for (int i = 0; i < 300; i += 37) {
      const std::string key = "key" + std::to_string(i);
      // After a move the store must be empty. Otherwise a key may be lost to the damage, but one
      // that is still there must have its own value.
      if (movedAside) {
        EXPECT_FALSE(store.hasKey(key)) << copy.name;
      } else if (store.hasKey(key)) {
        EXPECT_EQ(store.getString(key), "value " + std::to_string(i)) << copy.name;
      }
    }
    store.setInt("fresh", 1);
    EXPECT_EQ(store.getInt("fresh"), 1) << copy.name;
  }
  // The undamaged bytes go through the same copying, which shows that the losses above come from
  // the damage and not from the way the file is copied.
  TempFolder folder;
  PreferenceStore store(folder.write("preferences.sqlite", sound));
  EXPECT_EQ(store.getString("key299"), "value 299");
}

// Each row blocks the path in its own way and returns a function that lifts the block. The store
// must report an error rather than damage, because moving a busy file aside would take it from the
// program using it.
TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndTheRunGoesOnInMemory) {
  {
    PreferenceStore earlier(file_);
    earlier.setInt("earlier", 5);
  }
  struct Case {
    const char* name;
    std::filesystem::path file;
    std::function<std::function<void()>()> block;  // returns the release
  };
  const Case cases[] = {
      {"a folder in its place", temp_.path() / "folder.sqlite",
       [&] {
         std::filesystem::create_directory(temp_.path() / "folder.sqlite");
         return std::function<void()>([] {});
       }},
      {"held by another program", file_,
       [&] {
         sqlite3* holder = nullptr;
         sqlite3_open(file_.c_str(), &holder);
         // The open exclusive transaction keeps other connections out until the handle is closed.
         sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
         // The handle is captured by value, since the local variable ends with this function.
         return std::function<void()>([holder] { sqlite3_close(holder); });
       }},
      // SQLite would wait for ever reading a named pipe.
      {"a named pipe in its place", temp_.path() / "pipe.sqlite",
       [&] {
         ::mkfifo((temp_.path() / "pipe.sqlite").c_str(), 0600);
         return std::function<void()>([] {});
       }},
      {"a named pipe as its -wal", file_,
       [&] {
         const std::filesystem::path wal = file_.string() + "-wal";
         // mkfifo fails if the name is already taken, so a leftover log has to go first.
         std::filesystem::remove(wal);
         ::mkfifo(wal.c_str(), 0600);
         return std::function<void()>([wal] { std::filesystem::remove(wal); });
       }},
  };
  for (const Case& c : cases) {
    const std::function<void()> release = c.block();
    {
      ScopedLogCapture log;
      PreferenceStore store(c.file);
      EXPECT_TRUE(log.contains(LogLevel::Error, "cannot be opened")) << c.name;
      EXPECT_FALSE(log.contains(LogLevel::Warning, "damaged")) << c.name;
      store.setString("this run", "kept in memory");
      EXPECT_EQ(store.getString("this run"), "kept in memory") << c.name;
      // Reads and writes work as usual, so this is how a caller can tell that the values will not
      // outlast the run.
      EXPECT_FALSE(store.keepsWrites()) << c.name;
    }
    release();
    // Looks through the shared folder after each row, so a file set aside by any row up to this
    // one would be found.
    for (const auto& entry : std::filesystem::directory_iterator(temp_.path())) {
      EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << c.name;
    }
  }
  EXPECT_EQ(PreferenceStore(file_).getInt("earlier"), 5) << "the busy file was not touched";
}

TEST_F(PreferenceStoreTest, AnEmptyFileStartsAfreshWithAWarning) {
  // Leaves a file of zero bytes. SQLite takes such a file for a new database and reports no error,
  // so the store has to notice the loss itself.
  std::ofstream(file_).close();
  ScopedLogCapture log;
  PreferenceStore store(file_);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "was empty")) << "a store lost its contents";
  store.setInt("fresh", 1);
  // Unlike a file that cannot be opened, an empty one is used as it is and new values are kept.
  EXPECT_TRUE(store.keepsWrites());
}

}  // namespace
}  // namespace platform

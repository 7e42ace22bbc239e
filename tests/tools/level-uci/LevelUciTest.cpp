#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../../platform/TempFolder.h"
#include "Debug/QmProcess.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/ChessBook.h"
#include "platform/threading/ChildProcess.h"

namespace {

bool legalIn(const tarnlock::ChessBoard& board, const std::string& bestmove) {
  const std::string move = bestmove.substr(9);
  for (const auto& m : board.getLegalMoves())
    if (m.toEngineString() == move) return true;
  return false;
}

TEST(LevelUciTest, EachEngineOfTheLadderAnswersWithALegalMove) {
  // Level 3 (the first engine with random moves), 11 (the first engine's handicap), 17 (our own engine), and
  // levels given an Elo or a temperature of their own.
  const char* const position =
      "position startpos moves e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 e7e5";
  tarnlock::ChessBoard board;
  for (const char* move :
       {"e2e4", "c7c5", "g1f3", "d7d6", "d2d4", "c5d4", "f3d4", "g8f6", "b1c3", "a7a6", "c1e3", "e7e5"})
    board.playAt(board.getMoveFromEngineString(move), true);
  for (const char* level : {"3", "11", "17", "5 --elo 650", "17 --temperature 1300"}) {
    QmProcess program;
    ASSERT_TRUE(program.start(QmProcess::joinPath(CHESS_BINARY_DIR, "tools/level-uci/level-uci"),
                              std::string("--level ") + level));
    EXPECT_EQ(program.write("uci", "uciok").get(), "uciok") << level;
    program.write(position);
    const std::string best = program.write("go movetime 50", "bestmove").get();
    EXPECT_TRUE(legalIn(board, best)) << level << ": " << best;
    program.write("quit");
  }
}

}  // namespace

namespace {

using namespace std::chrono_literals;

// Far longer than any answer below needs, far shorter than the searches asked for.
constexpr auto kPatience = 20s;

// A position out of the book, so that every level asks its engine.
const char* const kMiddleGame =
    "position fen r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";

// The program run with its output lines kept, in a temporary folder of its own and with extra resource
// folders searched first.
class LevelUci {
 public:
  explicit LevelUci(std::vector<std::string> arguments, const std::string& resourcesFirst = "",
                    const std::filesystem::path& temporary = std::filesystem::temp_directory_path()) {
    arguments.insert(arguments.begin(), QmProcess::joinPath(CHESS_BINARY_DIR, "tools/level-uci/level-uci"));
    ScopedVariable resources("CHESS_RESOURCE_PATH",
                             resourcesFirst.empty() ? ""
                                                    : resourcesFirst + ":" + CHESS_BINARY_DIR +
                                                          "/resources:" + CHESS_SOURCE_DIR + "/resources");
    ScopedVariable tmpdir("TMPDIR", temporary.string());
    platform::ChildProcess::Options options;
    options.argv = std::move(arguments);
    options.onStdoutLine = [this](std::string_view line) { keep(_out, line); };
    options.onStderrLine = [this](std::string_view line) { keep(_err, line); };
    _process = platform::ChildProcess::start(std::move(options));
  }

  platform::ChildProcess& process() { return *_process; }
  void send(const std::string& line) { _process->writeLine(line); }

  // The next line of the output that starts with `start`, skipping others; empty when none comes.
  std::string awaitLine(const std::string& start) {
    std::unique_lock lock(_mutex);
    std::string found;
    _changed.wait_for(lock, kPatience, [&] {
      while (_read < _out.size()) {
        if (_out[_read++].starts_with(start)) {
          found = _out[_read - 1];
          return true;
        }
      }
      return false;
    });
    return found;
  }
  std::vector<std::string> out() {
    std::lock_guard lock(_mutex);
    return _out;
  }
  std::string err() {
    std::lock_guard lock(_mutex);
    std::string text;
    for (const std::string& line : _err) text += line + "\n";
    return text;
  }
  // How the program ended, once it has.
  std::optional<platform::ExitStatus> ended() {
    if (!_process->waitForExit(kPatience)) return std::nullopt;
    return _process->exitStatus();
  }

 private:
  // An environment setting for the start of the child only.
  class ScopedVariable {
   public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
      if (const char* old = std::getenv(name)) _old = old;
      if (value.empty())
        unsetenv(name);
      else
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
      if (_old)
        setenv(_name, _old->c_str(), 1);
      else
        unsetenv(_name);
    }

   private:
    const char* _name;
    std::optional<std::string> _old;
  };

  void keep(std::vector<std::string>& lines, std::string_view line) {
    std::lock_guard lock(_mutex);
    lines.emplace_back(line);
    _changed.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<std::string> _out;
  std::vector<std::string> _err;
  std::size_t _read = 0;
  std::unique_ptr<platform::ChildProcess> _process;  // last: its threads use the members above
};

tarnlock::ChessBoard boardOf(const std::string& position) {
  tarnlock::ChessBoard board;
  const std::string fen = position.substr(std::string("position fen ").size());
  EXPECT_TRUE(board.setFen(tarnlock::Fen(fen)));
  return board;
}

size_t bestMoves(const std::vector<std::string>& lines) {
  return static_cast<size_t>(std::count_if(
      lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("bestmove"); }));
}

// Commands a client may send while a search runs: stop and the end of the input act at once, whatever the
// think time asked for, and every go ends in exactly one legal bestmove.
TEST(LevelUciTest, CommandsAreReadWhileASearchRuns) {
  struct Case {
    const char* name;
    std::vector<std::string> commands;  // sent in order after the position, each after the last answer
    size_t goes;
    bool closeInput;  // else the last command is quit
  };
  const Case cases[] = {
      {"stop a search of a week", {"go movetime 600000000", "stop"}, 1, false},
      {"stop a search of the largest int", {"go movetime 2147483647", "stop"}, 1, false},
      {"stop a search past 64 bits", {"go movetime 99999999999999999999999", "stop"}, 1, false},
      {"quit during a search", {"go movetime 600000000", "quit"}, 1, false},
      {"the input ends during a search", {"go movetime 600000000"}, 1, true},
      {"isready during a search", {"go movetime 600000000", "isready", "stop"}, 1, false},
      {"a go during a search", {"go movetime 600000000", "go movetime 600000000", "stop"}, 2, false},
      {"a position during a search", {"go movetime 600000000", kMiddleGame, "go movetime 50"}, 2, false},
      {"an unreadable movetime", {"go movetime soon"}, 1, false},
      {"a negative movetime", {"go movetime -1"}, 1, false},
      {"a stop when idle", {"stop", "go movetime 50"}, 1, false},
  };
  const tarnlock::ChessBoard board = boardOf(kMiddleGame);
  for (const char* level : {"5", "17"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", level " + level);
      LevelUci program({"--level", level});
      program.send("uci");
      ASSERT_EQ(program.awaitLine("uciok"), "uciok");
      program.send(kMiddleGame);
      for (const std::string& command : c.commands) {
        program.send(command);
        if (command == "isready") {
          EXPECT_EQ(program.awaitLine("readyok"), "readyok");
        }
        if (command.starts_with("go")) std::this_thread::sleep_for(200ms);  // the search is under way
      }
      if (c.closeInput)
        program.process().closeInput();
      else
        program.send("quit");
      const std::optional<platform::ExitStatus> status = program.ended();
      ASSERT_TRUE(status) << "the program still runs";
      EXPECT_TRUE(status->exited && status->code == 0) << program.err();
      const std::vector<std::string> out = program.out();
      EXPECT_EQ(bestMoves(out), c.goes);
      for (const std::string& line : out) {
        if (line.starts_with("bestmove")) {
          EXPECT_TRUE(legalIn(board, line)) << line;
        }
      }
    }
  }
}

TEST(LevelUciTest, TheCommandLineIsReadStrictly) {
  const std::vector<std::string> refused[] = {
      {},
      {"--level"},
      {"--level", "4294967313"},
      {"--level", "0"},
      {"--level", "19"},
      {"--level", "-1"},
      {"--level", "17x"},
      {"--level", " 5"},
      {"--level", "9223372036854775808"},
      {"--level", "16", "--elo", "700"},
      {"--level", "5", "--elo", "0"},
      {"--level", "5", "--elo", "4294968296"},
      {"--level", "5", "--elo"},
      {"--level", "15", "--temperature", "1300"},
      {"--level", "18", "--temperature", "1300"},
      {"--level", "16", "--temperature", "-1"},
  };
  for (const std::vector<std::string>& arguments : refused) {
    std::string shown;
    for (const std::string& argument : arguments) shown += argument + " ";
    LevelUci program(arguments);
    const std::optional<platform::ExitStatus> status = program.ended();
    ASSERT_TRUE(status) << shown;
    EXPECT_TRUE(status->exited && status->code == 2) << shown;
    EXPECT_NE(program.err().find("level-uci: "), std::string::npos) << shown << ": " << program.err();
    EXPECT_TRUE(program.out().empty()) << shown;
  }
}

// Damaged resources: a book is left out as the game leaves it out, a book move is played only when legal,
// and an engine that cannot start ends the program with a message rather than an abort.
TEST(LevelUciTest, DamagedResourcesAreRefusedClearly) {
  platform::testing::TempFolder damaged;
  std::filesystem::create_directories(damaged.path() / "Corvane");
  damaged.write("Corvane/640HL-S-5io8-6116M-FRCv1.nnue", "not the weights of a network");
  platform::testing::TempFolder truncatedBook;
  truncatedBook.write("Elite_2021_openings", std::string("\x00\x00\x05\x34\x09", 5));
  // A sound tree whose replies the rules do not allow from the start.
  platform::testing::TempFolder illegalBook;
  std::string tree{'\0', '\0', '\3'};
  for (const char* move : {"e2e5", "e1g1", "a7a5"}) {
    tarnlock::ChessBoard start;
    const std::uint16_t code = ChessBook::moveToShort(
        tarnlock::Move(tarnlock::Piece::Pawn(), tarnlock::Position(std::string(move, 2)),
                       tarnlock::Position(std::string(move + 2, 2))));
    tree += {static_cast<char>(code & 0xff), static_cast<char>(code >> 8), '\0'};
  }
  illegalBook.write("Elite_2021_openings", tree);

  tarnlock::ChessBoard start;
  ASSERT_TRUE(start.setFen(tarnlock::Fen(tarnlock::Fen::StartPosition)));
  struct Case {
    const char* name;
    const platform::testing::TempFolder& resources;
    const char* level;
    int status;
    const char* said;
  };
  const Case cases[] = {
      {"a damaged network, our engine", damaged, "17", 1, "cannot start: "},
      {"a damaged network, the first engine", damaged, "5", 0, nullptr},
      {"a truncated book", truncatedBook, "5", 0, "the opening book is damaged"},
      {"a book of illegal moves", illegalBook, "5", 0, nullptr},
      {"a book of illegal moves, our engine", illegalBook, "18", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int game = 0; game < (c.status == 0 ? 4 : 1); ++game) {
      LevelUci program({"--level", c.level}, c.resources.path().string());
      program.send("position startpos");
      program.send("go movetime 50");
      if (c.status == 0) {
        EXPECT_TRUE(legalIn(start, program.awaitLine("bestmove")));
      }
      program.send("quit");
      const std::optional<platform::ExitStatus> status = program.ended();
      ASSERT_TRUE(status);
      EXPECT_TRUE(status->exited && status->code == c.status) << status->code << " " << program.err();
      if (c.said) {
        EXPECT_NE(program.err().find(c.said), std::string::npos) << program.err();
      }
    }
  }
}

// The folder of the player data is gone after a run however it ended: by quit, by a signal, or, for a run
// killed outright, at the next start.
TEST(LevelUciTest, TheRunFolderIsRemovedHoweverTheRunEnds) {
  platform::testing::TempFolder temporary;
  const auto runFolders = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temporary.path()))
      names.push_back(entry.path().filename().string());
    return names;
  };
  // Not ours to touch: another user's kind of name, and a folder of a run that still runs (this one).
  const std::string living = "level-uci-" + std::to_string(::getpid()) + "-abcdef";
  std::filesystem::create_directory(temporary.path() / living);
  std::filesystem::create_directory(temporary.path() / "level-uci-notes");
  const std::vector<std::string> kept = {"level-uci-notes", living};
  const auto sorted = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  };
  struct Case {
    const char* name;
    int signal;  // 0: quit
    int status;
  };
  const Case cases[] = {{"quit", 0, 0},
                        {"SIGTERM", SIGTERM, 128 + SIGTERM},
                        {"SIGINT", SIGINT, 128 + SIGINT},
                        {"SIGHUP", SIGHUP, 128 + SIGHUP},
                        {"SIGKILL", SIGKILL, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      LevelUci program({"--level", "5"}, "", temporary.path());
      program.send("isready");
      ASSERT_EQ(program.awaitLine("readyok"), "readyok");
      EXPECT_EQ(runFolders().size(), kept.size() + 1) << "the run's folder";
      program.send(kMiddleGame);
      program.send("go movetime 600000000");
      if (c.signal == 0)
        program.send("quit");
      else
        ::kill(program.process().pid(), c.signal);
      const std::optional<platform::ExitStatus> status = program.ended();
      ASSERT_TRUE(status);
      if (c.status >= 0)
        EXPECT_TRUE(status->exited && status->code == c.status) << status->code << " " << status->signal;
      else
        EXPECT_EQ(status->signal, SIGKILL);
    }
    if (c.signal == SIGKILL) {
      EXPECT_EQ(runFolders().size(), kept.size() + 1) << "left by the killed run";
      LevelUci next({"--level", "5"}, "", temporary.path());
      next.send("quit");
      ASSERT_TRUE(next.ended());
    }
    EXPECT_EQ(sorted(runFolders()), sorted(kept));
  }
}

}  // namespace

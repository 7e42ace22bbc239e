/*
 * Keeps one position and searches it for a level's move, with at most one search running on its
 * own thread. The constructor starts the engine, waits for its ready line and hands it to the move
 * run; from then on setPosition stores a board and go searches it. Both call finish first, so the
 * position changes only while no search thread is reading it.
 */
#include "LevelPlayer.h"

#include <sstream>

#include "QmPlayerPrefs.h"
#include "QmSingleton.h"
#include "chessapi/book/OpeningBookResource.h"
#include "chessapi/endpoint/ChessEngineFactory.h"

LevelPlayer::LevelPlayer(int level) {
  QmSingleton::Instance().game_difficulty = level;  // the engine choice reads the level handed over
  std::shared_ptr<ChessBook> book;
  try {
    book = OpeningBookResource::Instance();
  } catch (const ChessBook::FormatError& error) {
    // As the game does: a damaged book only costs the opening replies.
    _bookProblem = error.what();
  }
  std::unique_ptr<IChessEngine> engine =
      ChessEngineFactory::Create({QmPlayerPrefs::useCorvane(), QmPlayerPrefs::getCorvaneBaseElo()});
  // Ownership moves into the handle on the next line, so this plain pointer is kept for writing to
  // the engine directly.
  IChessEngine* engineLink = engine.get();
  auto uci = std::make_unique<UciHandle>(std::move(engine));
  uci->start();
  uci->setDifficulty(level);
  waitUntilReady(*uci, *engineLink);
  _run = std::make_unique<LevelMoveRun>(std::move(uci), level, std::move(book), std::random_device{}());
}

LevelPlayer::~LevelPlayer() {
  finish();
}

void LevelPlayer::go(std::int64_t moveTimeMs, Answer answer) {
  finish();
  // Comes after the join: the stop request that finish may have raised must not carry over into
  // the new search.
  _run->clearStop();
  _search = std::thread([this, moveTimeMs, answer = std::move(answer)] {
    answer(_run->choose({_board, _moves, _fromStart}, moveTimeMs).move);
  });
}

void LevelPlayer::stop() {
  _run->stop();
}

void LevelPlayer::finish() {
  // A search that has already answered is still joinable and has to be joined, because assigning a
  // new thread over a joinable one terminates the program.
  if (!_search.joinable()) return;
  stop();
  _search.join();
}

void LevelPlayer::waitUntilReady(UciHandle& uci, IChessEngine& engine) {
  // The engine loads its evaluation when it starts; a game's first search must not pay for that, as the
  // game's own start-up warms the engines up before the first move.
  uci.onNewLine = [this](const std::string& line) {
    if (line != "readyok") return;
    std::lock_guard lock(_readyMutex);
    _ready = true;
    _readyChanged.notify_all();
  };
  engine.write("isready");
  std::unique_lock lock(_readyMutex);
  // The predicate also covers a ready line that came before this wait began.
  _readyChanged.wait_for(lock, std::chrono::seconds(30), [&] { return _ready; });
}

bool LevelPlayer::setPosition(const std::string& command) {
  finish();
  std::istringstream words(command);
  std::string word;
  words >> word >> word;
  std::string fen;
  if (word == "startpos") {
    fen = tarnlock::Fen::StartPosition;
    words >> word;
  } else if (word == "fen") {
    while (words >> word && word != "moves") fen += (fen.empty() ? "" : " ") + word;
  } else {
    return false;
  }
  // Board and moves are built in locals and stored only at the end, so a bad FEN or an illegal
  // move leaves the previous position in place.
  tarnlock::ChessBoard board;
  if (!board.setFen(tarnlock::Fen(fen))) return false;
  std::vector<tarnlock::Move> moves;
  if (word == "moves") {
    while (words >> word) {
      const tarnlock::Move move = board.getMoveFromEngineString(word);
      if (!move.isValid() || !board.playAt(move, true)) return false;
      moves.push_back(move);
    }
  }
  // The texts are compared, so a "fen" command that spells out the start position counts as the
  // start too.
  _fromStart = fen == tarnlock::Fen::StartPosition;
  _board = board;
  _moves = std::move(moves);
  return true;
}

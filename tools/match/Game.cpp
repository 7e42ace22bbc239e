/*
 * Referees one game: it replays the opening on a board, starts both programs, then asks the side
 * to move for a move until the board reports an ending or a player commits a fault. The board
 * judges legality and endings, while the move list is sent in full with every request. In the
 * per-side arrays index 0 is White and index 1 is Black.
 */
#include "Game.h"

#include <array>

#include "MatchBoard.h"

namespace match {

namespace {

constexpr std::chrono::milliseconds kStartTimeout{10000};

// `white` tells who lost, so lostBy(true, ...) gives BlackWins.
GameResult lostBy(bool white, std::string reason, std::vector<std::string> moves) {
  return {white ? Outcome::BlackWins : Outcome::WhiteWins, std::move(reason), std::move(moves)};
}

}  // namespace

const char* resultText(Outcome outcome) {
  switch (outcome) {
    case Outcome::WhiteWins:
      return "1-0";
    case Outcome::BlackWins:
      return "0-1";
    case Outcome::Draw:
      return "1/2-1/2";
  }
  return "*";
}

GameResult playGame(const EngineSpec& white, const EngineSpec& black, const std::vector<std::string>& opening,
                    const TimeControl& tc) {
  MatchBoard board;
  std::vector<std::string> moves;
  for (const std::string& move : opening) {
    if (!board.play(move)) return {Outcome::Draw, "opening move " + move + " is illegal", moves};
    moves.push_back(move);
  }
  // Owned by this function, so each return from here on also shuts down the programs that were
  // started.
  std::array<std::unique_ptr<UciPlayer>, 2> players;
  const std::array<const EngineSpec*, 2> specs = {&white, &black};
  for (int side = 0; side < 2; ++side) {
    std::string error;
    players[side] = UciPlayer::start(*specs[side], kStartTimeout, &error);
    if (!players[side]) return lostBy(side == 0, specs[side]->name + " did not start: " + error, moves);
  }
  std::array<long long, 2> remainingMs = {tc.baseMs, tc.baseMs};

  while (true) {
    if (const Ending ending = board.ending(); ending != Ending::None) {
      // In a checkmate the side to move is the mated one, hence the loser.
      if (ending == Ending::Checkmate) return lostBy(board.whiteToMove(), describeEnding(ending), moves);
      return {Outcome::Draw, describeEnding(ending), moves};
    }
    const int side = board.whiteToMove() ? 0 : 1;
    std::string position = "position startpos";
    if (!moves.empty()) position += " moves";
    for (const auto& m : moves) position += " " + m;
    std::string go;
    long long allowedMs = 0;
    // A fixed move time takes precedence over the programs' own time, and the clock is used only
    // when neither is positive.
    if (tc.moveTimeMs > 0) {
      go = "go movetime " + std::to_string(tc.moveTimeMs);
      allowedMs = tc.moveTimeMs;
    } else if (tc.ownTimeMs > 0) {
      go = "go";
      allowedMs = tc.ownTimeMs;
    } else {
      go = "go wtime " + std::to_string(remainingMs[0]) + " btime " + std::to_string(remainingMs[1]) +
           " winc " + std::to_string(tc.incrementMs) + " binc " + std::to_string(tc.incrementMs);
      allowedMs = remainingMs[side];
    }
    // Taken before the commands are written, so the time charged to a player includes the trip
    // through the pipes.
    const auto started = UciPlayer::Clock::now();
    const auto deadline = started + std::chrono::milliseconds(allowedMs + tc.graceMs);
    const auto move = players[side]->bestMove(position, go, deadline);
    const auto usedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(UciPlayer::Clock::now() - started).count();
    const std::string& name = specs[side]->name;
    if (!move) return lostBy(side == 0, name + " gave no move in time", moves);
    if (!board.play(*move)) return lostBy(side == 0, name + " played the illegal move " + *move, moves);
    moves.push_back(*move);
    if (tc.baseMs > 0) {
      // The clock is checked again after the reply, since waitForLine accepts a line that is
      // already queued even when the deadline has just passed.
      if (usedMs > remainingMs[side] + tc.graceMs) return lostBy(side == 0, name + " lost on time", moves);
      // The grace lets a move use more than was left, so the rest is held at 0 before the
      // increment is added: 300 ms left, 900 used and an increment of 100 leave 100, not -500.
      remainingMs[side] = std::max(0LL, remainingMs[side] - usedMs) + tc.incrementMs;
    }
  }
}

}  // namespace match

#pragma once

#include <string>
#include <string_view>

#include "chessapi/endpoint/IChessEngine.h"

// What every UCI client of the program writes to its engine, and the checks that keep outside text from
// changing what is written: a line with CR or LF is refused (no text can add a second command), and a FEN
// the engine could not take never leaves the program.
namespace uci {

bool startsWith(std::string_view text, std::string_view prefix);

// Passes one command line to the engine; a line holding CR or LF is refused with a warning.
void writeLine(IChessEngine& engine, const std::string& line);

// The engine's start, its listener, then "uci"; the engine's answer, and nothing written when it refuses.
bool startEngine(IChessEngine& engine, const std::string& path);
// Both engines run in the program, so no executable is looked for anywhere: the engine gets no path, and
// the hash size follows the "uci" line.
bool startInProcess(IChessEngine& engine);

std::string setOptionLine(const std::string& name, const std::string& value);
// The go parameters of a search bounded by depth or by thinking time.
std::string depthParams(int depth);
std::string movetimeParams(int millis);

// Writes "position fen ..." when the engine can take the position; false (and a warning) when it cannot.
bool sendPosition(IChessEngine& engine, const std::string& fen);

// The move text of a "bestmove" line as its readers expect it (a following ponder move leaves one space).
std::string bestMoveText(const std::string& line);

}  // namespace uci

/*
 * Builds UCI command text and sends it to any IChessEngine, keeping no state of its own. Lines
 * sent from here go through writeLine, which refuses line breaks, and positions must also pass a
 * check in sendPosition.
 */
#include "chessapi/endpoint/UciCommands.h"

#include "Quillmarsh/utils/Utils.h"
#include "chessapi/EnginePositionCheck.h"
#include "platform/io/Log.h"

namespace uci {

namespace {

bool holdsLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

bool startsWith(std::string_view text, std::string_view prefix) {
  // substr shortens itself to the text available, so a text shorter than the prefix simply
  // compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

void writeLine(IChessEngine& engine, const std::string& line) {
  if (holdsLineBreak(line)) {
    platform::logWarning("Engine: a command with a line break was refused");
    return;
  }
  engine.write(line);
}

bool startEngine(IChessEngine& engine, const std::string& path) {
  if (!engine.start(path)) return false;
  // The listener starts before "uci" is written, so it is in place for the answer.
  engine.startAsyncListener();
  writeLine(engine, "uci");
  return true;
}

bool startInProcess(IChessEngine& engine) {
  if (!startEngine(engine, std::string())) return false;
  writeLine(engine, setOptionLine("Hash", "8"));
  return true;
}

std::string setOptionLine(const std::string& name, const std::string& value) {
  return "setoption name " + name + " value " + value;
}

std::string depthParams(int depth) {
  return "depth " + std::to_string(depth);
}
std::string movetimeParams(int millis) {
  return "movetime " + std::to_string(millis);
}

// On false the engine still holds its earlier position, so a "go" sent afterwards would search
// that one.
bool sendPosition(IChessEngine& engine, const std::string& fen) {
  if (!tarnlock::IsEngineSafeFen(fen)) {
    platform::logWarning("Engine: a position the engine cannot take was not sent: " +
                         (holdsLineBreak(fen) ? std::string("(line break)") : fen));
    return false;
  }
  writeLine(engine, "position fen " + fen);
  return true;
}

std::string bestMoveText(const std::string& line) {
  // Word 0 is "bestmove", so "bestmove e2e4 ponder e7e5" gives "e2e4".
  return Utils::getParam(line, 1);
}

}  // namespace uci

/*
 * Builds the engine adapter the caller chose. Both creation methods first consult one process-wide
 * maker, which an Override sets for its lifetime, and build the real adapter only when it is
 * empty.
 */
#include "chessapi/endpoint/ChessEngineFactory.h"

#include "chessapi/endpoint/Sablecrest.h"

namespace {

ChessEngineFactory::Override::Maker& overridingMaker() {
  static ChessEngineFactory::Override::Maker maker;
  return maker;
}

}  // namespace

ChessEngineFactory::Override::Override(Maker maker) {
  overridingMaker() = std::move(maker);
}

// Clears the maker instead of restoring an earlier one, so only one Override should live at a
// time.
ChessEngineFactory::Override::~Override() {
  overridingMaker() = nullptr;
}

std::unique_ptr<IChessEngine> ChessEngineFactory::Create(const EngineChoice& choice) {
  return choice.useCorvane ? CreateCorvane(choice.corvaneBaseElo) : CreateSablecrest();
}

std::unique_ptr<IChessEngine> ChessEngineFactory::CreateCorvane(int baseElo) {
  if (overridingMaker()) return overridingMaker()(true);
  return std::make_unique<CorvaneEngine>(baseElo);
}

std::unique_ptr<IChessEngine> ChessEngineFactory::CreateSablecrest() {
  if (overridingMaker()) return overridingMaker()(false);
  return std::make_unique<Sablecrest>();
}

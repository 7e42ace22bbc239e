#include "chessapi/endpoint/ChessEngineFactory.h"

#include "chessapi/endpoint/Sablecrest.h"

std::unique_ptr<IChessEngine> ChessEngineFactory::Create(const EngineChoice& choice) {
  return choice.useCorvane ? CreateCorvane(choice.corvaneBaseElo) : CreateSablecrest();
}

std::unique_ptr<IChessEngine> ChessEngineFactory::CreateCorvane(int baseElo) {
  return std::make_unique<CorvaneEngine>(baseElo);
}

std::unique_ptr<IChessEngine> ChessEngineFactory::CreateSablecrest() {
  return std::make_unique<Sablecrest>();
}

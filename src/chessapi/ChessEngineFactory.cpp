/*
 * Picks one of two engine adapters by asking the player preference on each Create call, and
 * returns a newly made object behind the common IChessEngine interface.
 */
#include "chessapi/ChessEngineFactory.h"

#include "QmPlayerPrefs.h"
#include "chessapi/CorvaneEngine.h"
#include "chessapi/Sablecrest.h"

std::unique_ptr<IChessEngine> ChessEngineFactory::Create() {
  return QmPlayerPrefs::useCorvane() ? CreateCorvane() : CreateSablecrest();
}

std::unique_ptr<IChessEngine> ChessEngineFactory::CreateCorvane() {
  return std::make_unique<CorvaneEngine>();
}

std::unique_ptr<IChessEngine> ChessEngineFactory::CreateSablecrest() {
  return std::make_unique<Sablecrest>();
}

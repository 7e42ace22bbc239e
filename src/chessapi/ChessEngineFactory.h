#pragma once

#include <memory>

#include "chessapi/IChessEngine.h"

// Creates the engine adapters; the caller owns what it gets.
class ChessEngineFactory {
 public:
  // The second engine when QmPlayerPrefs::useCorvane(), else the first.
  static std::unique_ptr<IChessEngine> Create();
  static std::unique_ptr<IChessEngine> CreateCorvane();
  static std::unique_ptr<IChessEngine> CreateSablecrest();
};

#pragma once

#include <functional>
#include <memory>

#include "chessapi/endpoint/CorvaneEngine.h"
#include "chessapi/endpoint/IChessEngine.h"

// What the game decides about the engine, handed down so that the endpoint reads no player data: which
// engine plays, and the full strength in Elo from which our engine turns a UCI_Elo into a temperature.
struct EngineChoice {
  bool useCorvane = false;
  int corvaneBaseElo = CorvaneEngine::kDefaultBaseElo;
};

// Creates the engine adapters; the caller owns what it gets.
class ChessEngineFactory {
 public:
  static std::unique_ptr<IChessEngine> Create(const EngineChoice& choice);
  static std::unique_ptr<IChessEngine> CreateCorvane(int baseElo);
  static std::unique_ptr<IChessEngine> CreateSablecrest();

  // While one lives, every engine made here is what `maker` makes (given whether the second engine was
  // asked for): tests put a scripted engine behind the code that asks for a real one.
  class Override {
   public:
    using Maker = std::function<std::unique_ptr<IChessEngine>(bool corvane)>;
    explicit Override(Maker maker);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
  };
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chessapi/endpoint/ScriptedEngine.h"

// A UCI client over a scripted engine, with the moves it handed on.
template <class Handle>
struct ScriptedUci {
  using Lines = std::vector<std::string>;

  ScriptedEngine::Journal journal;
  ScriptedEngine* engine = nullptr;
  std::unique_ptr<Handle> uci;
  Lines moves;

  explicit ScriptedUci(bool accepts = true) {
    auto scripted = std::make_unique<ScriptedEngine>(journal, accepts);
    engine = scripted.get();
    uci = std::make_unique<Handle>(std::move(scripted));
    uci->onBestMove = [this](const std::string& move) { moves.push_back(move); };
  }

  // Each step: "go" starts a search through `go`, "stop!" is uci_stop(true), "stop" uci_stop(false),
  // anything else is a line the engine sends.
  template <class Go>
  void play(const Lines& steps, Go go) {
    for (const std::string& step : steps) {
      if (step == "go") {
        go(*uci);
      } else if (step == "stop!") {
        uci->uci_stop(true);
      } else if (step == "stop") {
        uci->uci_stop(false);
      } else {
        engine->send(step);
      }
    }
  }
};

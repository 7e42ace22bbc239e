#pragma once

#include "ChessGame/opponent/OpponentHost.h"

class ChessGameObject;

// What the computer opponent sees of the game screen: the board, the level, the recorded game, and the
// few things it does to the screen.
class ChessGameOpponentLink : public OpponentHost {
 public:
  explicit ChessGameOpponentLink(ChessGameObject& game) : _game(game) {}

  std::string boardFen() const override;
  int level() const override;
  const Times& times() const override;
  const std::vector<tarnlock::Move>& moves() const override;
  std::string initialFen() const override;
  bool userWhite() const override;
  bool isGameFinished() const override;
  void playComputerMove(const std::string& uciMove) override;
  void endThinking() override;
  void showDrawButton() override;
  void showMessage(const std::string& textKey) override;
  void printLog(const std::string& line) override;
  void addLog(const std::string& marker) override;
  void sendLog() override;
  void reportEnginePlaysBadly(const std::string& fen) override;

 private:
  ChessGameObject& _game;
  mutable Times _times;
};

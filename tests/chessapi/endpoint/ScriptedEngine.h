/*
 * Stands in for a real engine: writes and stops go into a Journal owned by the test, and send()
 * calls the registered callback directly, so a line has been handled when send() returns.
 */
#pragma once

#include <string>
#include <vector>

#include "chessapi/endpoint/IChessEngine.h"

// An engine that records every command and sends the lines a test gives it, on the test's thread.
class ScriptedEngine : public IChessEngine {
 public:
  struct Journal {
    std::vector<std::string> written;
    int stops = 0;
  };

  explicit ScriptedEngine(Journal& journal, bool accepts = true) : _journal(journal), _accepts(accepts) {}

  LineCallback onNewLine() const override { return _onNewLine; }
  void setOnNewLine(LineCallback callback) override { _onNewLine = std::move(callback); }
  bool start(const std::string&) override { return _accepts; }
  void startAsyncListener() override {}
  void stop() override { ++_journal.stops; }
  bool isOpen() const override { return _accepts; }
  void write(const std::string& command) override { _journal.written.push_back(command); }

  void send(const std::string& line) const {
    if (_onNewLine) _onNewLine(line);
  }

 private:
  // Held by reference, so the journal must outlive the engine; tests read it after the engine is
  // destroyed.
  Journal& _journal;
  bool _accepts;
  LineCallback _onNewLine;
};

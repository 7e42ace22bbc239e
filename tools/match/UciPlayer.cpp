/*
 * Runs an engine program as a child process and speaks UCI with it, line by line. start performs
 * the handshake, and bestMove then sends a position with a go command and waits for the reply. The
 * child's callbacks put output lines and the end of the program into state guarded by the mutex,
 * and waitForLine consumes those lines for the caller.
 */
#include "UciPlayer.h"

#include <sstream>

namespace match {

std::optional<EngineSpec> parseEngineSpec(const std::vector<std::string>& words, std::string* error) {
  EngineSpec spec;
  for (const std::string& word : words) {
    // Only the first '=' separates, so "option.Book=a=b" sets the option Book to "a=b".
    const auto eq = word.find('=');
    if (eq == std::string::npos || eq == 0) {
      if (error) *error = "engine setting '" + word + "' is not KEY=VALUE";
      return std::nullopt;
    }
    const std::string key = word.substr(0, eq);
    const std::string value = word.substr(eq + 1);
    if (key == "name") {
      spec.name = value;
    } else if (key == "cmd") {
      std::istringstream split(value);
      for (std::string part; split >> part;) spec.argv.push_back(part);
    } else if (key == "arg") {
      // Kept whole, so this is the way to pass an argument with spaces. Words are appended in the
      // order given, so cmd= has to come first for its program to lead argv.
      spec.argv.push_back(value);
    } else if (key.rfind("option.", 0) == 0 && key.size() > 7) {
      // The prefix "option." has 7 characters; a key with no name after it is reported as unknown.
      spec.options.emplace_back(key.substr(7), value);
    } else {
      if (error) *error = "unknown engine setting '" + key + "'";
      return std::nullopt;
    }
  }
  if (spec.argv.empty()) {
    if (error) *error = "engine has no cmd=";
    return std::nullopt;
  }
  // For "/opt/bin/foo" the name is "foo". Without a slash rfind gives npos, and npos + 1 wraps to
  // 0, which keeps the whole text.
  if (spec.name.empty()) spec.name = spec.argv.front().substr(spec.argv.front().rfind('/') + 1);
  return spec;
}

std::unique_ptr<UciPlayer> UciPlayer::start(const EngineSpec& spec, std::chrono::milliseconds timeout,
                                            std::string* error) {
  std::unique_ptr<UciPlayer> player(new UciPlayer());
  // The callbacks keep this plain pointer. It stays valid when the unique_ptr is returned, because
  // the object itself does not move.
  UciPlayer* self = player.get();
  platform::ChildProcess::Options options;
  options.argv = spec.argv;
  options.onStdoutLine = [self](std::string_view line) { self->onLine(line); };
  options.onExit = [self](const platform::ExitStatus&) { self->onExit(); };
  player->child_ = platform::ChildProcess::start(std::move(options), error);
  if (!player->child_) return nullptr;

  // One deadline covers both waits, so `timeout` bounds the handshake as a whole and not each
  // step.
  const auto deadline = Clock::now() + timeout;
  player->child_->writeLine("uci");
  if (!player->waitForLine("uciok", deadline)) {
    if (error) *error = spec.name + " did not answer uci";
    return nullptr;
  }
  for (const auto& [name, value] : spec.options) {
    player->child_->writeLine("setoption name " + name + " value " + value);
  }
  player->child_->writeLine("ucinewgame");
  player->child_->writeLine("isready");
  if (!player->waitForLine("readyok", deadline)) {
    if (error) *error = spec.name + " did not become ready";
    return nullptr;
  }
  return player;
}

UciPlayer::~UciPlayer() {
  // There is no child when starting it failed, and start then destroys the player through here.
  if (child_) {
    child_->writeLine("quit");
    child_->stop(std::chrono::milliseconds(500));
  }
}

void UciPlayer::onLine(std::string_view line) {
  {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
  }
  // Notified after the lock is released, so the woken thread can take the mutex at once.
  linesChanged_.notify_all();
}

void UciPlayer::onExit() {
  {
    std::lock_guard lock(mutex_);
    ended_ = true;
  }
  linesChanged_.notify_all();
}

std::optional<std::string> UciPlayer::waitForLine(const std::string& prefix, Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  while (true) {
    // Queued lines are examined before the end flag, so a reply written just before the program
    // exited still counts.
    while (!lines_.empty()) {
      std::string line = std::move(lines_.front());
      lines_.pop_front();
      if (line.rfind(prefix, 0) == 0 && (line.size() == prefix.size() || line[prefix.size()] == ' '))
        return line;
    }
    if (ended_) return std::nullopt;
    // The time point is fixed, so a stream of other lines cannot prolong the wait. After a timeout
    // the queue is looked at once more if a line arrived at the last moment.
    if (linesChanged_.wait_until(lock, deadline) == std::cv_status::timeout && lines_.empty())
      return std::nullopt;
  }
}

std::optional<std::string> UciPlayer::bestMove(const std::string& positionCommand,
                                               const std::string& goCommand, Clock::time_point deadline) {
  child_->writeLine(positionCommand);
  child_->writeLine(goCommand);
  const auto line = waitForLine("bestmove", deadline);
  if (!line) return std::nullopt;
  std::istringstream words(*line);
  std::string keyword, move;
  words >> keyword >> move;
  return move;
}

}  // namespace match

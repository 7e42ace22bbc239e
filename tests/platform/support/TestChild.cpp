// A small program that the platform tests run as a child process; its first argument picks the role.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/scene/Runtime.h"
#include "platform/store/PreferenceStore.h"

namespace {

// Writes three values a frame and reports each frame once the frame is over, until killed.
class FrameWriter : public platform::Component {
 public:
  explicit FrameWriter(platform::PreferenceStore& store) : store_(store) {}

 protected:
  void onUpdate() override {
    const auto frame = static_cast<int>(platform::Runtime::current().time().frameCount());
    store_.setInt("int" + std::to_string(frame), frame);
    store_.setString("text" + std::to_string(frame), "value " + std::to_string(frame));
    store_.setInt("last", frame);
  }

 private:
  platform::PreferenceStore& store_;
};

int storeWriter(const char* file) {
  platform::Runtime runtime;
  platform::PreferenceStore store(file);
  store.commitWith(runtime);
  runtime.createScene("Writer").createRoot("Writer").addComponent<FrameWriter>(store);
  for (;;) {
    runtime.runFrame();
    std::cout << "completed " << runtime.time().frameCount() << std::endl;
  }
}

int echo() {
  // Each input line comes back on stdout, and on stderr with a mark, until "exit".
  for (std::string line; std::getline(std::cin, line);) {
    if (line == "exit") return 0;
    std::cout << line << "\n" << std::flush;
    std::cerr << "err:" << line << "\n" << std::flush;
  }
  return 0;
}

int stubborn() {
  // Neither the end of input nor SIGTERM ends it; only SIGKILL does.
  std::signal(SIGTERM, SIG_IGN);
  std::cout << "ready" << std::endl;
  for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string role = argc > 1 ? argv[1] : "";
  if (role == "echo") return echo();
  if (role == "args") {
    for (int i = 2; i < argc; ++i) std::cout << argv[i] << "\n";
    return 0;
  }
  if (role == "exit") return std::atoi(argv[2]);
  if (role == "abort") std::abort();
  if (role == "partial") {
    std::cout << "first\r\nno line end" << std::flush;
    return 0;
  }
  if (role == "stubborn") return stubborn();
  if (role == "store-writer") return storeWriter(argv[2]);
  if (role == "long") {
    std::cout << std::string(100'000, 'x') << "\nafter\n";
    return 0;
  }
  std::cerr << "unknown role\n";
  return 2;
}

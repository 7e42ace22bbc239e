// A small program that the platform tests run as a child process; its first argument picks the role.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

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
  if (role == "long") {
    std::cout << std::string(100'000, 'x') << "\nafter\n";
    return 0;
  }
  std::cerr << "unknown role\n";
  return 2;
}

// A stand-in UCI program for the match tests. Its arguments are its answers to successive "go" commands:
// a move text is sent as the best move, "silent" sends nothing, "exit" ends the program, "bare:MOVE"
// sends MOVE to a bare "go" (one that leaves the think time to the program) and "0000" to any other. After
// the script it answers "0000".

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  int next = 1;
  for (std::string line; std::getline(std::cin, line);) {
    if (line == "uci") {
      std::cout << "id name scripted\nuciok" << std::endl;
    } else if (line == "isready") {
      std::cout << "readyok" << std::endl;
    } else if (line == "quit") {
      return 0;
    } else if (line.rfind("go", 0) == 0) {
      std::string answer = next < argc ? argv[next++] : "0000";
      if (answer.starts_with("bare:")) answer = line == "go" ? answer.substr(5) : "0000";
      if (answer == "exit") return 0;
      if (answer != "silent") std::cout << "info depth 1 score cp 0\nbestmove " << answer << std::endl;
    }
  }
  return 0;
}

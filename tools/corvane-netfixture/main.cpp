// corvane-write-network FILE [--wide]: writes the hand-made material network as a weights file, so the
// engine and its tools can be tried before trained weights exist.

#include <fstream>
#include <iostream>
#include <string>

#include "MaterialNetwork.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: corvane-write-network FILE [--wide]\n";
    return 2;
  }
  const bool wide = argc > 2 && std::string(argv[2]) == "--wide";
  std::ofstream out(argv[1], std::ios::binary);
  corvane::fixture::materialNetwork(wide)->write(out);
  if (!out) {
    std::cerr << "cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}

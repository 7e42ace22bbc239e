// Builds the league names resource: reads the plain list (one name a line, UTF-8) and writes it scrambled.
// Usage: usrnm_scramble <plain list> <output resource>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Records/LeagueNamesCipher.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: usrnm_scramble <plain list> <output resource>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "usrnm_scramble: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char c : plain) {
    if (c == ';') {
      std::cerr << "usrnm_scramble: a name holds ';', which the roster file uses as its separator\n";
      return 1;
    }
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << league_names::scramble(plain);
  if (!out.flush()) {
    std::cerr << "usrnm_scramble: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}

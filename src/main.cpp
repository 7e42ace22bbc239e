#include <cstdio>

// Placeholder entry point until the platform layer can start the loading scene.
int main() {
  std::puts("chessgame: the game scene is not built yet.");
  return 0;
}

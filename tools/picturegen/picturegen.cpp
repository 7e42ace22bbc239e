// Draws the game's pictures that never change (boards, thumbnails, piece sets, overlays, backgrounds)
// once, as PNG files with their index: picturegen <output folder>. The program loads them instead of
// drawing them at each start.

#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <string>

#include "scenes/sprites/PrebuiltPictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: picturegen OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  std::string why;
  const bool written = scenes::sprites::prebuilt::writeAll(argv[1], why);
  if (TTF_WasInit()) TTF_Quit();
  if (!written) {
    std::fprintf(stderr, "picturegen: %s\n", why.c_str());
    return 1;
  }
  return 0;
}

/*
 * Owns SDL surfaces as ARGB8888 pixels and creates, decodes, tints and encodes them. Factories
 * pass through adopt, which turns a missing surface or a failed conversion into null, so a bitmap
 * they return always has pixels. Reading and tinting rely on that one format of four bytes per
 * pixel.
 */
#include "platform/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <string>

#include "platform/io/Files.h"
#include "platform/io/Log.h"

namespace platform::render {
namespace {
// Starts at 1 because a drawing call uses 0 for no picture; atomic, so bitmaps made on different
// threads still get distinct ids.
std::atomic<uint64_t> nextId{1};
}

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface), id_(nextId++) {
  if (surface_ && surface_->format->format != SDL_PIXELFORMAT_ARGB8888) {
    // The original is freed even when the conversion fails, which leaves the surface null; the
    // accessors then report size 0.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface_);
    surface_ = converted;
  }
  if (surface_) SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
}

Bitmap::~Bitmap() {
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Bitmap> Bitmap::create(int width, int height) {
  // Sizes below 1 are raised to 1: create(0, 5) gives a bitmap of 1 by 5.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (surface) SDL_FillRect(surface, nullptr, 0);
  return adopt(surface);
}

std::shared_ptr<Bitmap> Bitmap::adopt(SDL_Surface* surface) {
  if (!surface) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(surface);
  // Checked again because the constructor's conversion may have failed.
  return bitmap->surface() ? bitmap : nullptr;
}

std::shared_ptr<Bitmap> Bitmap::fromPng(std::span<const uint8_t> bytes, std::string* why) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes the image library close the stream, whether or not it can decode the bytes.
  SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!surface && why) *why = IMG_GetError();
  return adopt(surface);
}

int Bitmap::width() const {
  return surface_ ? surface_->w : 0;
}
int Bitmap::height() const {
  return surface_ ? surface_->h : 0;
}

uint32_t Bitmap::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  const auto* row =
      static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  uint32_t value = 0;
  SDL_memcpy(&value, row + static_cast<ptrdiff_t>(x) * 4, 4);
  return value;
}

std::shared_ptr<Bitmap> Bitmap::tinted(uint8_t r, uint8_t g, uint8_t b, uint8_t a) const {
  // Without a surface the size is 0 by 0, so this yields one transparent pixel and the loops below
  // do not run.
  auto out = create(width(), height());
  if (!out) return nullptr;
  const uint32_t mr = r, mg = g, mb = b, ma = a;
  for (int y = 0; y < height(); ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                       static_cast<ptrdiff_t>(y) * surface_->pitch);
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->surface_->pixels) +
                                           static_cast<ptrdiff_t>(y) * out->surface_->pitch);
    for (int x = 0; x < width(); ++x) {
      const uint32_t p = in[x];
      // Adding 127 before dividing rounds to the nearest value: 201 * 128 = 25728 gives 101, where
      // plain division gives 100. A factor of 255 leaves the channel unchanged.
      const uint32_t pa = ((p >> 24) * ma + 127) / 255, pr = (((p >> 16) & 0xFF) * mr + 127) / 255;
      const uint32_t pg = (((p >> 8) & 0xFF) * mg + 127) / 255, pb = ((p & 0xFF) * mb + 127) / 255;
      to[x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
    }
  }
  return out;
}

bool Bitmap::savePng(const std::string& path) const {
  if (!surface_) return false;
  // Encoded in memory and written by the platform's checked write: the image library's own file output
  // reports success although a full disk refused the bytes.
  std::string png;
  SDL_RWops* out = SDL_AllocRW();
  if (!out) return false;
  out->type = SDL_RWOPS_UNKNOWN;
  // The stream writes into this local string, so it must be closed before the function returns.
  out->hidden.unknown.data1 = &png;
  out->size = [](SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
  };
  // Ignores the requested offset and reports the end, as the stream can only append.
  out->seek = [](SDL_RWops* rw, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
  };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes; the full count means success.
    return count;
  };
  // Frees only the stream itself; the string belongs to savePng.
  out->close = [](SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  };
  // The 1 closes the stream here too, so out must not be used afterwards.
  const bool encoded = IMG_SavePNG_RW(surface_, out, 1) == 0;
  if (!encoded) {
    logError("Cannot encode the picture for " + path + ": " + SDL_GetError());
    return false;
  }
  return writeWholeFile(path, png);
}

}  // namespace platform::render

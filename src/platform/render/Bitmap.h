#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace platform::render {

// Pixels in memory (32-bit ARGB, non-premultiplied alpha), owned. Drawing turns a bitmap into a texture
// of the renderer once and keeps it while the bitmap lives; the id tells the texture cache which.
class Bitmap : public std::enable_shared_from_this<Bitmap> {
 public:
  // Takes ownership of the surface, converted to ARGB8888 when it has another format.
  explicit Bitmap(SDL_Surface* surface);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  static std::shared_ptr<Bitmap> create(int width, int height);
  // Null when the surface is null.
  static std::shared_ptr<Bitmap> adopt(SDL_Surface* surface);
  // A PNG file's pixels; null, with the image library's reason, when the bytes are no picture.
  static std::shared_ptr<Bitmap> fromPng(std::span<const uint8_t> bytes, std::string* why = nullptr);

  SDL_Surface* surface() const { return surface_; }
  uint64_t id() const { return id_; }
  int width() const;
  int height() const;
  // ARGB of one pixel; 0 outside.
  uint32_t pixel(int x, int y) const;
  bool savePng(const std::string& path) const;
  // A copy with every pixel's colour multiplied by (r, g, b, a), each 0..255.
  std::shared_ptr<Bitmap> tinted(uint8_t r, uint8_t g, uint8_t b, uint8_t a) const;

 private:
  SDL_Surface* surface_;
  uint64_t id_;
};

}  // namespace platform::render

/*
 * Fills a ChessBook from the packaged resource and shares one loaded copy across the process.
 */
#include "chessapi/book/OpeningBookResource.h"

#include <mutex>

#include "platform/io/Resources.h"

bool OpeningBookResource::Load(ChessBook& book) {
  const std::optional<std::vector<std::uint8_t>> bytes = platform::Resources::loadBytes(kResourcePath);
  if (!bytes) return false;
  book.loadFromBinary(*bytes);
  return true;
}

std::shared_ptr<ChessBook> OpeningBookResource::Instance() {
  static std::mutex padlock;
  static std::shared_ptr<ChessBook> loaded;
  // Held across the load, so threads arriving together wait and then share the book the first one
  // loaded.
  std::lock_guard lock(padlock);
  if (loaded) return loaded;
  auto book = std::make_shared<ChessBook>();
  if (Load(*book)) loaded = book;
  return book;
}

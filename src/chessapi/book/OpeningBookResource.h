#pragma once

#include <memory>

#include "chessapi/ChessBook.h"

// The opening book the game ships, read from its resource; the rules library's book only takes bytes.
class OpeningBookResource {
 public:
  static constexpr const char* kResourcePath = "Elite_2021_openings";

  // Fills `book` from the resource; false while the resource is missing. A damaged resource raises
  // ChessBook::FormatError and leaves the book as it was.
  static bool Load(ChessBook& book);

  // The process-wide book, kept once it has loaded. While the resource is missing every access makes a
  // fresh empty book and tries again; a damaged resource raises ChessBook::FormatError.
  static std::shared_ptr<ChessBook> Instance();
};

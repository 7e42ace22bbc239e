#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "chessapi/book/OpeningBookResource.h"
#include "platform/TempFolder.h"
#include "platform/io/Resources.h"
#include "support/DamagedCopies.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The root, e2e4, and e7e5 below it.
const Bytes kNineBytes{0x00, 0x00, 0x01, 0xA4, 0x09, 0x01, 0x63, 0x08, 0x00};

std::string text(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

tarnlock::Move e2e4() {
  return tarnlock::Move(tarnlock::Piece::Pawn(), tarnlock::Position("e2"), tarnlock::Position("e4"));
}

class OpeningBookResourceTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Resources::setSearchPath({folder.path()}); }
  void TearDown() override { platform::Resources::setSearchPath({}); }
  platform::testing::TempFolder folder;
};

// The only test of the process-wide book: once loaded it stays for the rest of the process.
TEST_F(OpeningBookResourceTest, TheProcessWideBookRetriesUntilTheResourceLoadsAndThenStays) {
  const std::shared_ptr<ChessBook> first = OpeningBookResource::Instance();
  const std::shared_ptr<ChessBook> second = OpeningBookResource::Instance();
  EXPECT_NE(first, second);
  EXPECT_EQ(second->tree(), nullptr);
  EXPECT_EQ(second->randNextMoveFor({}, false), std::nullopt);

  folder.write(OpeningBookResource::kResourcePath, text(Bytes(kNineBytes.begin(), kNineBytes.end() - 1)));
  EXPECT_THROW(OpeningBookResource::Instance(), ChessBook::FormatError);

  folder.write(OpeningBookResource::kResourcePath, text(kNineBytes));
  const std::shared_ptr<ChessBook> loaded = OpeningBookResource::Instance();
  EXPECT_EQ(loaded->randNextMoveFor({e2e4()}, false), "e7e5");

  platform::Resources::setSearchPath({});
  EXPECT_EQ(OpeningBookResource::Instance(), loaded);
}

// Damaged copies of the shipped book are refused, leaving no tree, and the sound one loads afterwards.
TEST_F(OpeningBookResourceTest, DamagedCopiesOfTheShippedBookAreRefusedAndTheSoundOneLoads) {
  const Bytes sound = readFile(CHESS_BINARY_DIR "/resources/Elite_2021_openings");
  for (const testsupport::DamagedCopy& copy : testsupport::damagedCopies(text(sound))) {
    folder.write(OpeningBookResource::kResourcePath, copy.bytes);
    ChessBook book;
    try {
      EXPECT_TRUE(OpeningBookResource::Load(book)) << copy.name;
      // A flipped byte inside a move code reads as another move: the format cannot tell, so that copy
      // loads, and the callers check each reply's legality as they do an engine's.
      EXPECT_EQ(std::string(copy.name), "byte-flipped");
      EXPECT_NE(book.tree(), nullptr);
    } catch (const ChessBook::FormatError&) {
      EXPECT_EQ(book.tree(), nullptr) << copy.name;
    }
  }
  folder.write(OpeningBookResource::kResourcePath, text(sound));
  ChessBook book;
  ASSERT_TRUE(OpeningBookResource::Load(book));
  EXPECT_TRUE(book.randNextMoveFor({}, false).has_value());
}

// The game reaches the book through the default resource search path, where the build puts it.
TEST(OpeningBookResourceBuildTest, TheProcessWideBookIsTheShippedOne) {
  const std::shared_ptr<ChessBook> book = OpeningBookResource::Instance();
  EXPECT_NE(book->tree(), nullptr);
  EXPECT_TRUE(book->randNextMoveFor({}, false).has_value());
}

TEST_F(OpeningBookResourceTest, AMissingResourceLoadsNothing) {
  ChessBook book;
  EXPECT_FALSE(OpeningBookResource::Load(book));
  EXPECT_EQ(book.tree(), nullptr);
}

}  // namespace

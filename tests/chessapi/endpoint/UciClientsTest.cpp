/*
 * Runs the same tests against UciHandle and UciHandle2 through a typed suite, with a
 * ScriptedEngine behind each client, and reads the journal after starting, stopping and
 * destruction. The helper startSearch covers the difference in how the two begin a timed search.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chessapi/endpoint/ScriptedUci.h"
#include "chessapi/endpoint/UciHandle.h"
#include "chessapi/endpoint/UciHandle2.h"

// What both UCI clients do alike: starting, and stopping.
namespace {

using Lines = std::vector<std::string>;

template <class Handle>
void startSearch(Handle& uci) {
  // UciHandle takes a strength as second argument, where -1 asks for no limit; UciHandle2 has no
  // such parameter.
  if constexpr (requires { uci.uci_go_millis(100, -1); }) {
    uci.uci_go_millis(100, -1);
  } else {
    uci.uci_go_millis(100);
  }
}

template <class Handle>
class UciClientsTest : public ::testing::Test {};
using Clients = ::testing::Types<UciHandle, UciHandle2>;
TYPED_TEST_SUITE(UciClientsTest, Clients);

TYPED_TEST(UciClientsTest, StartWritesUciThenTheHashAndFailsWithoutWritingAnything) {
  ScriptedUci<TypeParam> started;
  EXPECT_TRUE(started.uci->start());
  EXPECT_EQ(started.journal.written, (Lines{"uci", "setoption name Hash value 8"}));

  ScriptedUci<TypeParam> refused(false);
  EXPECT_FALSE(refused.uci->start());
  EXPECT_TRUE(refused.journal.written.empty());
}

TYPED_TEST(UciClientsTest, StoppingAnOpenHandleStopsTheEngineAndDestructionStopsAgain) {
  ScriptedEngine::Journal journal;
  {
    TypeParam uci(std::make_unique<ScriptedEngine>(journal));
    startSearch(uci);
    uci.stop();
    EXPECT_EQ(journal.stops, 1);
  }
  // The scripted engine still reports itself open after stop(), so the destructor stops it a
  // second time.
  EXPECT_EQ(journal.stops, 2);
  EXPECT_EQ(journal.written.back(), "stop");

  ScriptedEngine::Journal closed;
  { TypeParam uci(std::make_unique<ScriptedEngine>(closed, false)); }
  EXPECT_EQ(closed.stops, 0);
  EXPECT_TRUE(closed.written.empty());
}

}  // namespace

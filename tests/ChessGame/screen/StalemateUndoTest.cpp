/*
 * Checks the offer to take back a move that stalemates the computer, from the click on its buttons
 * to the board, the result and the stored count of free undos. A table drives one game per
 * combination of free limit, undos already used and advert state; each pass sets up its own
 * preferences and publisher, then shuts the publisher down. Waiting is done in frames, so the
 * times have to outlast the placeholder advert's loading and playing. A second test restarts the
 * game under the open offer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ChessGame/screen/GameScreenFixture.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"
#include "Ravelstone/Ravelstone.h"
#include "platform/publisher/DesktopManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace gamescreen {
namespace {

using R = GameEndRules;

// The user's queen would stalemate the computer's lone king.
constexpr const char* kBeforeStalemate = "k7/2Q5/8/8/8/8/8/K7 w - - 0 40";

// The stalemate offer with the publisher's desktop stand-in and its placeholder adverts: the rewarded
// advert loads two seconds after it starts and is watched in five.
class StalemateUndoTest : public GameScreenTest {
 protected:
  void SetUp() override {
    // This changes the environment of the whole process, so TearDown removes it again for the
    // tests that follow.
    setenv("CHESS_ADVERT_PLACEHOLDER", "on", 1);
    GameScreenTest::SetUp();
  }
  void TearDown() override {
    unsetenv("CHESS_ADVERT_PLACEHOLDER");
    // A failed ASSERT leaves the test before the loop reaches its own Shutdown, so the publisher
    // is stopped here as well.
    Ravelstone::Shutdown();
    QmSingleton::Instance().setRemoteConfigs({});
    GameScreenTest::TearDown();
  }
  static platform::publisher::DesktopManager& adverts() {
    // Call this only after Ravelstone::Initialize(): the result of the cast is dereferenced, so
    // the manager has to exist and be the desktop one.
    return *dynamic_cast<platform::publisher::DesktopManager*>(Ravelstone::manager());
  }
  bool offerShown() { return game()._stalematePopupAlly->activeSelf(); }
  bool advertMarkShown() { return game()._stalematePopupAllyRewarded->activeSelf(); }
  // The offer's answers, by their buttons.
  void answer(const char* button) {
    platform::GameObject* found = Utils::findRecursivelyByName(game()._stalematePopupAlly, button);
    // ASSERT_NE returns from this function only, which is why it must return void. The calling
    // test goes on after a failure here.
    ASSERT_NE(found, nullptr) << button;
    found->getComponent<platform::ui::Button>()->onClick().raise();
  }
};

TEST_F(StalemateUndoTest, UndoingTheStalematingMoveIsFreeUpToTheLimitThenCostsAnAdvertWhenOneIsLoaded) {
  struct Case {
    const char* name;
    const char* freeLimit;  // the remote FREE_STALEMATE_UNDO
    int freeUsed;
    bool advertLoaded;
    bool closedEarly;  // the advert is closed before its end, then the move is kept
    bool advertMark;
    bool undone;
    int freeUsedAfter;
  };
  // While fewer undos are used than the limit, the undo is free and counted: limit 2 with 1 used
  // ends at 2. Once they are used up, a loaded advert has to be watched; with none loaded the undo
  // is granted anyway. Neither of these two paths changes the count.
  const Case cases[] = {
      {"free", "2", 1, true, false, false, true, 2},
      {"free ones used up, no advert", "2", 2, false, false, false, true, 2},
      {"no free one, no advert", "0", 0, false, false, false, true, 0},
      {"advert watched", "0", 0, true, false, true, true, 0},
      {"advert closed early", "1", 1, true, true, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the count left by the previous case, so that freeUsed is the exact starting value.
    QmPlayerPrefs::deleteAll();
    QmPlayerPrefs::addFreeStalemateUndoCount(c.freeUsed);
    QmSingleton::Instance().setRemoteConfigs({{ParameterKey::FREE_STALEMATE_UNDO, c.freeLimit}});
    if (c.advertLoaded) {
      Ravelstone::Initialize();
      frames(2.5);
    }
    open(1, 5, kBeforeStalemate);
    // From b6 the queen covers a7, b7 and b8 without giving check to the king on a8, which is
    // stalemate.
    userMove("c7", "b6");
    ASSERT_TRUE(offerShown());
    EXPECT_EQ(advertMarkShown(), c.advertMark);
    answer("UndoMoveButton");
    frame();
    if (c.advertMark) {
      ASSERT_TRUE(adverts().placeholder().has_value()) << "the advert shows";
      EXPECT_EQ(adverts().placeholder()->placement, "stalemate_undo");
      frames(1);
      EXPECT_TRUE(offerShown()) << "the move is taken back only once the advert is watched";
      EXPECT_EQ(game()._moves().size(), 1u);
      if (c.closedEarly) {
        adverts().closePlaceholder();
        frames(0.5);
        EXPECT_TRUE(offerShown()) << "the offer stays open for another answer";
        // Still -1 means that closing the advert early did not count as an answer.
        EXPECT_EQ(game()._staleMateAnswer, -1);
        answer("KeepMoveButton");
      }
      // Together with the second already spent, this passes the advert's five seconds.
      frames(5);
    } else if (c.advertLoaded) {
      EXPECT_FALSE(adverts().placeholder().has_value()) << "a free undo shows no advert";
    }
    frames(0.5);
    EXPECT_FALSE(offerShown());
    if (c.undone) {
      EXPECT_TRUE(game()._moves().empty());
      // The whole FEN is compared, so the undo must also restore the side to move and the move
      // counters.
      EXPECT_EQ(board().getFen(), kBeforeStalemate);
      EXPECT_EQ(game()._gameFinished, R::NOT_FINISHED);
      EXPECT_TRUE(game().isUserTurn());
    } else {
      EXPECT_EQ(game()._moves().size(), 1u);
      EXPECT_EQ(game()._gameFinished, R::YOU_DRAW);
      EXPECT_EQ(game()._drawReason, R::PAT);
    }
    EXPECT_EQ(QmPlayerPrefs::getFreeStalemateUndoCount(), c.freeUsedAfter);
    EXPECT_EQ(script_.searches, 0) << "the computer, stalemated or taken back, never searched";
    game().Hide();
    frame();
    // Without this the advert loaded here would still be there for a case that expects none.
    Ravelstone::Shutdown();
  }
}

// A restart while the offer shows leaves both answers to the game left: a late one records nothing.
TEST_F(StalemateUndoTest, ARestartWhileTheOfferShowsEndsIt) {
  open(1, 5, kBeforeStalemate);
  userMove("c7", "b6");
  ASSERT_TRUE(offerShown());
  game().onGameResetYes();
  frame();
  EXPECT_FALSE(offerShown());
  game().onStaleMateChoice(0);
  frames(0.5);
  EXPECT_TRUE(game()._moves().empty());
  // The restart leads to the normal starting position, not back to the FEN the game was opened
  // from.
  EXPECT_EQ(board().getFen(), tarnlock::Fen::startpos().toString());
  EXPECT_EQ(game()._gameFinished, R::NOT_FINISHED);
}

}  // namespace
}  // namespace gamescreen

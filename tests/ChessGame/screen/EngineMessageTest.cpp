/*
 * Checks that a first engine giving useless answers is replaced by a second, and that the user is
 * told so by a message that fades. The fixture overrides the engine factory and picks the script
 * by its flag: junkScript_ for the first engine, script_ for the second. The number of first
 * engines made and of searches on the second show when the change took place. A further test draws
 * the message in two languages and keeps the pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ChessGame/screen/GameScreenFixture.h"
#include "Quillmarsh/language/LanguageDictionary.h"
#include "UI/FadingMessage.h"
#include "chessapi/ChessBoard.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace gamescreen {
namespace {

// The first engine answers every search with `junk_` (none: it stays silent); the second plays the first
// legal move.
class EngineMessageTest : public GameScreenTest {
 protected:
  // The message object may not exist before a first message, so the pointer is tested before it is
  // followed.
  bool messageShown() {
    return game()._message != nullptr && game()._message->gameObject().activeInHierarchy();
  }
  // Follows the pointer without a test, so messageShown() must have been true before.
  std::string messageText() { return game()._message->text->text(); }
  // The user's first legal move that needs no promotion choice, then the computer's answer.
  void userTurn() {
    std::string move;
    // A promotion carries a fifth letter, as in e7e8q, so a text of four letters is a plain move
    // from one square to another.
    for (const tarnlock::Move& legal : tarnlock::ChessBoard(tarnlock::Fen(board().getFen())).getLegalMoves())
      if (move.empty() && legal.toEngineString().size() == 4) move = legal.toEngineString();
    ASSERT_FALSE(move.empty());
    userMove(move.substr(0, 2).c_str(), move.substr(2, 2).c_str());
    awaitUserTurn(30);
  }

  testsupport::MoveScriptEngine::Script junkScript_;
  int firstMade_ = 0;
  // Declared after the script and the counter it uses, so it is destroyed before them. The flag
  // true gives an engine on the fixture's normal script; false counts one more first engine and
  // gives it the junk script.
  ChessEngineFactory::Override junkFirst_{[this](bool corvane) -> std::unique_ptr<IChessEngine> {
    if (corvane) return std::make_unique<testsupport::MoveScriptEngine>(script_);
    ++firstMade_;
    return std::make_unique<testsupport::MoveScriptEngine>(junkScript_);
  }};
};

struct Junk {
  const char* name;
  const char* answer;
};

class JunkEngineTest : public EngineMessageTest, public ::testing::WithParamInterface<Junk> {};

TEST_P(JunkEngineTest, AFirstEngineAnsweringJunkGivesWayToTheOtherWithAMessageThatFades) {
  {
    // The replies are filled in before the screen opens, and under the script's mutex because the
    // engine shares the script. The 64 copies are there so that the junk does not run out while
    // the first engine is still in use.
    std::lock_guard lock(junkScript_.mutex);
    junkScript_.replies.assign(64, GetParam().answer);
  }
  open(1, 10);
  ASSERT_FALSE(messageShown());
  // Two junk moves, a restart, two junk moves again: the first engine is lost and the second plays.
  for (int move = 0; move < 4; ++move) {
    SCOPED_TRACE(move);
    userTurn();
    EXPECT_FALSE(messageShown());
  }
  EXPECT_EQ(firstMade_, 2) << "started once more after two junk moves";
  // Four turns have been answered by now, yet the second engine has not searched: those moves came
  // from elsewhere.
  EXPECT_EQ(script_.searches, 0);
  userTurn();
  EXPECT_EQ(script_.searches, 1) << "the second engine found the move";
  ASSERT_TRUE(messageShown());
  EXPECT_EQ(messageText(), LanguageDictionary::get(ComputerOpponent::kOtherEngineKey));
  // It stays a while, fades, and leaves.
  const FadingMessage& message = *game()._message;
  bool fading = false;
  double seconds = 0;
  // Adds up frame time rather than reading a clock, so the result does not depend on how fast the
  // machine is. Ten seconds end the loop for a message that never leaves.
  for (; messageShown() && seconds < 10; seconds += kFrame) {
    fading = fading || message.group->alpha < 1.0f;
    frame();
  }
  EXPECT_TRUE(fading);
  EXPECT_FALSE(messageShown());
  // At most the hold and the fade together, since part of the hold may have passed before the loop
  // began.
  EXPECT_LE(seconds, (message.holdMillis + message.fadeMillis) / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Answers, JunkEngineTest,
                         ::testing::Values(Junk{"IllegalMove", "a1a1"}, Junk{"Garbage", "garbage"},
                                           Junk{"Silence", testsupport::MoveScriptEngine::kSilent}),
                         [](const ::testing::TestParamInfo<Junk>& junk) { return junk.param.name; });

// The message over the board, kept as <build>/artefacts/game-engine-message-<id>.png.
TEST_F(EngineMessageTest, TheMessageIsDrawnOverTheBoardInEnglishAndArabic) {
  platform::render::OffscreenTarget target(540, 960);
  ASSERT_TRUE(target.valid());
  // The screen now draws through a painter owned by the local target, so the pointer is cleared at
  // the end, before the target goes.
  ui_.setPainter(&target.painter());
  for (const QmLanguage::Lang language : {QmLanguage::Lang::English, QmLanguage::Lang::Arabic}) {
    const std::string id = QmLanguage::getLanguageId(language);
    SCOPED_TRACE(id);
    LanguageDictionary::setInstanceLanguage(language);
    open(1, 10);
    game().showMessage(ComputerOpponent::kOtherEngineKey);
    frames(0.3);
    EXPECT_TRUE(messageShown());
    // No character may lack a glyph, which matters above all for the Arabic text.
    EXPECT_EQ(game()._message->text->missingGlyphs(), 0);
    const std::filesystem::path artefact =
        std::filesystem::path(CHESS_BINARY_DIR) / "artefacts" / ("game-engine-message-" + id + ".png");
    std::filesystem::create_directories(artefact.parent_path());
    ASSERT_TRUE(target.savePng(artefact.string()));
    game().Hide();
    frame();
  }
  // The language is shared by the whole program, so it is put back for the tests that follow.
  LanguageDictionary::setInstanceLanguage(QmLanguage::Lang::English);
  ui_.setPainter(nullptr);
}

}  // namespace
}  // namespace gamescreen

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Quillmarsh/layout/ResponsiveGameHeaderLayout.h"
#include "Quillmarsh/layout/StretchLayout.h"
#include "UiTestSupport.h"

namespace {

using platform::ui::addWidget;

class ResponsiveGameHeaderLayoutTest : public platform::ui::testing::UiTest {
 protected:
  platform::GameObject& root_ = canvas();
  platform::GameObject& screen_ = box(root_, "Game", {0, 0, 1000, 2000}, false).gameObject();
  StretchLayout& header_ = addWidget(screen_, "Header").gameObject().addComponent<StretchLayout>();
  StretchLayout& board_ = addWidget(screen_, "Board").gameObject().addComponent<StretchLayout>();
  ResponsiveGameHeaderLayout& layout_ = addLayout();

  ResponsiveGameHeaderLayout& addLayout() {
    auto& layout = screen_.addComponent<ResponsiveGameHeaderLayout>();
    layout.headerLayout = &header_;
    layout.boardLayout = &board_;
    return layout;
  }
};

// The header's bottom edge moves up by d and the board's top edge follows; the header's top stays at the
// parent's top (moved up whole, its buttons left the screen), and a minimum height makes the board give way.
TEST_F(ResponsiveGameHeaderLayoutTest, TheHeaderGivesUpHeightOnShortScreensAndTheBoardFollows) {
  const struct {
    float screenHeight;
    bool forceOffset;
    float headerMinHeight;  // the parent is 2000 high
    float headerShare;
  } cases[] = {
      {768, false, 0, 0.155f}, {1024, false, 0, 0.23f}, {2400, false, 0, 0.23f}, {512, false, 0, 0.08f},
      {300, false, 0, 0.08f},  {2400, true, 0, 0.08f},  {512, false, 400, 0.2f}, {2400, false, 400, 0.23f},
  };
  for (const auto& c : cases) {
    ui_.setScreenSize({1000, c.screenHeight});
    layout_.forceOffset = c.forceOffset;
    layout_.headerMinHeight = c.headerMinHeight;
    layout_.resized();
    const std::string what =
        std::to_string(c.screenHeight).append(", minimum ").append(std::to_string(c.headerMinHeight));
    EXPECT_FLOAT_EQ(header_.rTop, 0) << what;
    EXPECT_NEAR(header_.rBot, 1 - c.headerShare, 1e-6) << what;
    EXPECT_EQ(header_.yRatioOffset, 0) << what;
    EXPECT_NEAR(board_.rTop, c.headerShare + 0.05f, 1e-6) << what;
    // Both placements ran: the header's anchors hold its share, the board's top its new inset.
    const platform::ui::RectTransform& header = platform::ui::rectOf(header_.gameObject());
    EXPECT_NEAR(header.anchorMin().y, 1 - c.headerShare, 1e-6) << what;
    EXPECT_FLOAT_EQ(header.anchorMax().y, 1) << what << ": the header's top on screen";
    EXPECT_NEAR(platform::ui::rectOf(board_.gameObject()).anchorMax().y, 1 - (c.headerShare + 0.05f), 1e-6)
        << what;
  }
}

// A parent whose height changed unnoticed (its screen was hidden then) is shared again at the next frame,
// so that the minimum keeps its height in units.
TEST_F(ResponsiveGameHeaderLayoutTest, ANewHeightIsSharedAgainAtTheNextFrame) {
  ui_.setScreenSize({1000, 512});
  layout_.headerMinHeight = 400;
  layout_.resized();
  EXPECT_NEAR(board_.rTop, 0.25f, 1e-6);
  screen_.setActive(false);
  platform::ui::rectOf(screen_).setSizeDelta({1000, 1000});
  frame();
  screen_.setActive(true);
  frame();
  EXPECT_NEAR(header_.rBot, 0.6f, 1e-6);
  EXPECT_NEAR(board_.rTop, 0.45f, 1e-6);
}

TEST_F(ResponsiveGameHeaderLayoutTest, LimitsInTheWrongOrderAreRefused) {
  layout_.screenHeightMin = 1024;
  layout_.screenHeightMax = 1024;
  EXPECT_THROW(
      {
        try {
          layout_.resized();
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "Invalid dimensions limits");
          throw;
        }
      },
      std::exception);
  layout_.boardLayout = nullptr;
  EXPECT_NO_THROW(layout_.resized()) << "nothing to lay out";
}

}  // namespace

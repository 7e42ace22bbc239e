#include <gtest/gtest.h>

#include <stdexcept>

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

TEST_F(ResponsiveGameHeaderLayoutTest, TheHeaderMovesUpOnShortScreensAndTheBoardFollows) {
  const struct {
    float screenHeight;
    bool forceOffset;
    float d;
  } cases[] = {
      {768, false, 0.075f}, {1024, false, 0},    {2400, false, 0},
      {512, false, 0.15f},  {300, false, 0.15f}, {2400, true, 0.15f},
  };
  for (const auto& c : cases) {
    ui_.setScreenSize({1000, c.screenHeight});
    layout_.forceOffset = c.forceOffset;
    layout_.resized();
    EXPECT_FLOAT_EQ(header_.rTop, 0) << c.screenHeight;
    EXPECT_FLOAT_EQ(header_.rBot, 0.77f) << c.screenHeight;
    EXPECT_NEAR(header_.yRatioOffset, c.d, 1e-6) << c.screenHeight;
    EXPECT_NEAR(board_.rTop, 0.28f - c.d, 1e-6) << c.screenHeight;
    // Both placements ran: the header's anchors hold its offset, the board's top its new inset.
    const platform::ui::RectTransform& header = platform::ui::rectOf(header_.gameObject());
    EXPECT_NEAR(header.anchorMin().y, 0.77f + c.d, 1e-6) << c.screenHeight;
    EXPECT_NEAR(platform::ui::rectOf(board_.gameObject()).anchorMax().y, 1 - (0.28f - c.d), 1e-6)
        << c.screenHeight;
  }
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

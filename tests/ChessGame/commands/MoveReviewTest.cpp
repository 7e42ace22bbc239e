#include <gtest/gtest.h>

#include <vector>

#include "ChessGame/commands/MoveReview.h"

namespace {

using Step = MoveReview::Step;
using Kind = Step::Kind;

constexpr Step forward(int index) {
  return {Kind::forward, index};
}
constexpr Step jump(int index) {
  return {Kind::jump, index};
}
constexpr Step none{};

// A finished game of four moves, the review standing after the last.
MoveReview finished() {
  MoveReview review;
  review.reset(4, 3);
  return review;
}

TEST(MoveReviewTest, StepsForwardAnimatedAndJumpsAnywhereElseWithinTheMoves) {
  MoveReview review = finished();
  EXPECT_EQ(review.next(), none);  // nothing after the last move
  EXPECT_EQ(review.previous(), jump(2));
  EXPECT_EQ(review.next(), forward(3));
  EXPECT_EQ(review.first(), jump(-1));
  EXPECT_EQ(review.previous(), none);  // nothing before the initial position
  EXPECT_EQ(review.index(), -1);
  EXPECT_EQ(review.next(), forward(0));
  EXPECT_EQ(review.last(), jump(3));
  EXPECT_EQ(review.gotoMove(4), none);
  EXPECT_EQ(review.gotoMove(-2), none);
  EXPECT_EQ(review.index(), 3);
}

TEST(MoveReviewTest, AfterAnUndoTheReviewStepsBackFromTheLastRemainingMove) {
  MoveReview review;
  review.reset(2, 1);  // two moves left after the undo
  EXPECT_EQ(review.previous(), jump(0));
  EXPECT_EQ(review.last(), forward(1));  // one move on, whichever command asks for it
}

TEST(MoveReviewTest, AutoplayStartedAtTheEndRewindsStepsEveryIntervalAndStopsAtTheLastMove) {
  MoveReview review = finished();
  EXPECT_EQ(review.togglePlay(), jump(-1));
  ASSERT_TRUE(review.playing());
  std::vector<Step> steps;
  // Frames every 100 ms from t = 1000: the first step at once, then one every 1200 ms.
  for (int64_t now = 1000; now <= 1000 + 5 * MoveReview::kStepMillis; now += 100) {
    const Step step = review.frame(now);
    if (step.kind != Kind::none) steps.push_back(step);
    if (now == 1000 + MoveReview::kStepMillis - 100) {
      EXPECT_EQ(steps.size(), 1u);
    }
  }
  EXPECT_EQ(steps, (std::vector<Step>{forward(0), forward(1), forward(2), forward(3)}));
  EXPECT_FALSE(review.playing());
}

TEST(MoveReviewTest, AutoplayStartedInTheMiddleGoesOnFromThereAndCanBePaused) {
  MoveReview review = finished();
  review.gotoMove(0);
  EXPECT_EQ(review.togglePlay(), none);
  EXPECT_EQ(review.frame(0), forward(1));  // a clock at 0 steps like any other
  EXPECT_EQ(review.frame(MoveReview::kStepMillis - 1), none);
  EXPECT_EQ(review.togglePlay(), none);  // paused
  EXPECT_EQ(review.frame(10 * MoveReview::kStepMillis), none);
  review.togglePlay();
  EXPECT_EQ(review.frame(10 * MoveReview::kStepMillis + 1), forward(2));
}

}  // namespace

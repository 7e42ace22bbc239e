/*
 * Checks that copying an object tree with layout components gives a copy that stands on its own.
 * The fixture builds one inactive template whose layouts refer to objects and components inside
 * the same template, and sets a few plain values. The test instantiates it beside the original,
 * finds the parts of the copy by name and compares addresses and values. References must lead to
 * the copy's own parts, while settings must come over unchanged.
 */
#include <gtest/gtest.h>

#include "Quillmarsh/layout/AspectRatioBuckets.h"
#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "Quillmarsh/layout/ResponsiveGameHeaderLayout.h"
#include "Quillmarsh/layout/SafeAreaLayout.h"
#include "Quillmarsh/layout/StretchLayout.h"
#include "UiTestSupport.h"
#include "platform/scene/Clone.h"

namespace {

using platform::GameObject;
using platform::ui::addWidget;
using platform::ui::rectOf;
using platform::ui::RectTransform;

// Every layout with a reference into its own template, and a few settings, to be copied.
class LayoutCloneTest : public platform::ui::testing::UiTest {
 protected:
  GameObject& root_ = canvas();
  // Initialised by makeTemplate(), which adds to root_, so it has to be declared after root_.
  GameObject& template_ = makeTemplate();

  GameObject& makeTemplate() {
    GameObject& t = addWidget(root_, "Template").gameObject();
    t.setActive(false);
    RectTransform& frame = addWidget(t, "Frame");
    GameObject& header = addWidget(t, "Header").gameObject();
    GameObject& board = addWidget(t, "Board").gameObject();

    auto& stretch = header.addComponent<StretchLayout>();
    // This points to a sibling in the template. A copy that merely took over the pointer would
    // follow the original's frame instead of its own.
    stretch.customBoxframe = &frame;
    stretch.rLeft = 0.25f;
    board.addComponent<StretchLayout>();
    auto& game = t.addComponent<ResponsiveGameHeaderLayout>();
    game.headerLayout = &stretch;
    game.boardLayout = board.getComponent<StretchLayout>();

    GameObject& gridObject = addWidget(t, "Grid").gameObject();
    auto& grid = gridObject.addComponent<QmGridLayout>();
    grid.nRowsW = 8;
    addWidget(gridObject, "Cell").gameObject().addComponent<QmGridLayoutPosition>().x = 3;

    auto& safe = addWidget(t, "Safe").gameObject().addComponent<SafeAreaLayout>();
    safe._marginTop = 12;
    auto& buckets = addWidget(t, "Banded").gameObject().addComponent<AspectRatioBuckets>();
    // The bucket is set through a method; the test reads its effect back as an aspectRatioMax of
    // 1.
    buckets.setBucketSize(AspectRatioBuckets::BucketSize::Big);
    return t;
  }
};

TEST_F(LayoutCloneTest, ACopyOfATemplatePointsIntoTheCopyAndKeepsTheSettings) {
  GameObject& copy = platform::instantiate(template_, &root_);
  auto child = [&](const char* name) -> GameObject& {
    // Only direct children are searched. A missing name throws, which ends the test there, as
    // there would be no object to return a reference to.
    for (GameObject* c : copy.children())
      if (c->name() == name) return *c;
    throw std::runtime_error(name);
  };
  RectTransform& frame = rectOf(child("Frame"));
  GameObject& header = child("Header");
  GameObject& board = child("Board");

  const auto& stretch = *header.getComponent<StretchLayout>();
  // Addresses are compared, not contents: a pointer still leading to the template's frame would
  // fail although both frames look alike.
  EXPECT_EQ(stretch.customBoxframe, &frame);
  EXPECT_EQ(stretch.rLeft, 0.25f);
  const auto& game = *copy.getComponent<ResponsiveGameHeaderLayout>();
  EXPECT_EQ(game.headerLayout, &stretch);
  EXPECT_EQ(game.boardLayout, board.getComponent<StretchLayout>());
  EXPECT_EQ(child("Grid").getComponent<QmGridLayout>()->nRowsW, 8);
  // The cell lies one level deeper than the other parts, so this also covers children of children.
  EXPECT_EQ(child("Grid").child(0).getComponent<QmGridLayoutPosition>()->x, 3);

  EXPECT_EQ(child("Safe").getComponent<SafeAreaLayout>()->_marginTop, 12);
  EXPECT_EQ(child("Banded").getComponent<AspectRatioBuckets>()->aspectRatioMax, 1);
}

}  // namespace

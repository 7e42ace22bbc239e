#include <gtest/gtest.h>

#include "Quillmarsh/layout/AspectRatioBuckets.h"
#include "Quillmarsh/layout/QmGridLayout.h"
#include "Quillmarsh/layout/QmGridLayoutPosition.h"
#include "Quillmarsh/layout/SafeAreaLayout.h"
#include "UiTestSupport.h"
#include "platform/scene/Clone.h"

namespace {

using platform::GameObject;
using platform::ui::addWidget;

// Every layout with a few settings (and the grid's cell positions) in a template, to be copied.
class LayoutCloneTest : public platform::ui::testing::UiTest {
 protected:
  GameObject& root_ = canvas();
  GameObject& template_ = makeTemplate();

  GameObject& makeTemplate() {
    GameObject& t = addWidget(root_, "Template").gameObject();
    t.setActive(false);
    GameObject& gridObject = addWidget(t, "Grid").gameObject();
    auto& grid = gridObject.addComponent<QmGridLayout>();
    grid.nRowsW = 8;
    addWidget(gridObject, "Cell").gameObject().addComponent<QmGridLayoutPosition>().x = 3;

    auto& safe = addWidget(t, "Safe").gameObject().addComponent<SafeAreaLayout>();
    safe._marginTop = 12;
    auto& buckets = addWidget(t, "Banded").gameObject().addComponent<AspectRatioBuckets>();
    buckets.setBucketSize(AspectRatioBuckets::BucketSize::Big);
    return t;
  }
};

TEST_F(LayoutCloneTest, ACopyOfATemplateKeepsTheSettings) {
  GameObject& copy = platform::instantiate(template_, &root_);
  auto child = [&](const char* name) -> GameObject& {
    for (GameObject* c : copy.children())
      if (c->name() == name) return *c;
    throw std::runtime_error(name);
  };
  EXPECT_EQ(child("Grid").getComponent<QmGridLayout>()->nRowsW, 8);
  EXPECT_EQ(child("Grid").child(0).getComponent<QmGridLayoutPosition>()->x, 3);

  EXPECT_EQ(child("Safe").getComponent<SafeAreaLayout>()->_marginTop, 12);
  EXPECT_EQ(child("Banded").getComponent<AspectRatioBuckets>()->aspectRatioMax, 1);
}

}  // namespace

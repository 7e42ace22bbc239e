/*
 * Checks the scene tree helpers against one small fixed tree, drawn above the fixture. Its names
 * and markers repeat at different depths, so each expectation shows which match a search prefers
 * and where it stops. The searches differ in whether the starting object itself counts, and
 * several are also given null. The last test changes the tree and runs a frame, because removal
 * and destruction may come at different moments.
 */
#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "Quillmarsh/utils/UtilsSceneTree.h"

namespace {

using platform::Component;
using platform::GameObject;

struct Marker : Component {
  explicit Marker(std::string name) : tag(std::move(name)) {}
  std::string tag;
};

// Root
//   A            (Marker a)
//     Deep       (Marker deep)
//       Target
//   B
//     C          (Marker c)
//   Target
class SceneTreeSearch : public platform::testing::SceneTest {
 protected:
  // These references are initialised in the order they are declared, so each parent has to stand
  // above its children.
  GameObject& root_ = scene_.createRoot("Root");
  GameObject& a_ = root_.addChild("A");
  GameObject& deep_ = a_.addChild("Deep");
  GameObject& deepTarget_ = deep_.addChild("Target");
  GameObject& b_ = root_.addChild("B");
  GameObject& c_ = b_.addChild("C");
  GameObject& target_ = root_.addChild("Target");

  void SetUp() override {
    a_.addComponent<Marker>("a");
    deep_.addComponent<Marker>("deep");
    c_.addComponent<Marker>("c");
  }
};

TEST_F(SceneTreeSearch, ByName) {
  EXPECT_EQ(Utils::findByName(&root_, "B"), &b_);
  EXPECT_EQ(Utils::findByName(&root_, "C"), nullptr) << "only direct children";
  EXPECT_EQ(Utils::findRecursivelyByName(&root_, "Target"), &target_)
      << "a direct child wins over a deeper one";
  EXPECT_EQ(Utils::findRecursivelyByName(&root_, "C"), &c_);
  EXPECT_EQ(Utils::findRecursivelyByName(&root_, "Root"), nullptr) << "the object itself is not compared";
  EXPECT_EQ(Utils::findRecursivelyByName(&deepTarget_, "Target"), nullptr);
  EXPECT_EQ(Utils::findRecursivelyByName(nullptr, "A"), nullptr);
  EXPECT_EQ(Utils::findFirstAncestorWithName(&deepTarget_, "A"), &a_);
  // Unlike the downward search by name, the search upwards compares the starting object first.
  EXPECT_EQ(Utils::findFirstAncestorWithName(&deepTarget_, "Target"), &deepTarget_);
  EXPECT_EQ(Utils::findFirstAncestorWithName(&deepTarget_, "B"), nullptr);
}

TEST_F(SceneTreeSearch, AncestorsAndPaths) {
  // The number counts steps up: 0 is the object itself, 2 is A, 3 would be Root, and 4 runs past
  // the top and gives null.
  EXPECT_EQ(Utils::findAncestor(&deepTarget_, 0), &deepTarget_);
  EXPECT_EQ(Utils::findAncestor(&deepTarget_, 2), &a_);
  EXPECT_EQ(Utils::findAncestor(&deepTarget_, 4), nullptr);
  EXPECT_EQ(Utils::getTopLevelGameObject(&deepTarget_), &root_);
  EXPECT_EQ(Utils::getTopLevelGameObject(&root_), &root_);
  EXPECT_EQ(Utils::getGameObjectPath(&deepTarget_), "/Root/A/Deep/Target");
  EXPECT_EQ(Utils::getGameObjectPath(&root_), "/Root");
}

TEST_F(SceneTreeSearch, ByComponent) {
  EXPECT_EQ(Utils::findComponentRecursively<Marker>(&root_)->tag, "a");
  EXPECT_EQ(Utils::findComponentRecursively<Marker>(&b_)->tag, "c");
  EXPECT_EQ(Utils::findComponentRecursively<Marker>(&target_), nullptr);
  EXPECT_EQ(Utils::findRecursivelyByComponent<Marker>(&root_), &a_);
  // The search by component does count the starting object, so Deep finds itself.
  EXPECT_EQ(Utils::findRecursivelyByComponent<Marker>(&deep_), &deep_);
  // From a leaf, through the parent's children, the sibling's component is found.
  EXPECT_EQ(Utils::findComponentByFirstParentOfType<Marker>(&target_)->tag, "a");
  EXPECT_EQ(Utils::findComponentByFirstParentOfType<Marker>(&deepTarget_)->tag, "deep");
  EXPECT_EQ(Utils::findComponentByFirstParentOfType<Marker>(nullptr), nullptr);

  std::vector<std::string> tags;
  // A's marker ends the search on that branch, so "deep" below it is left out, while B has none
  // and is searched down to C.
  for (Marker* marker : Utils::findAllChildrenComponents<Marker>(&root_)) tags.push_back(marker->tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"a", "c"})) << "no search below a child that has one";
  EXPECT_TRUE(Utils::findAllChildrenComponents<Marker>(nullptr).empty());
}

TEST_F(SceneTreeSearch, RemovingChildrenEmptiesTheContainerAtOnce) {
  // Both ways of removing must leave the container empty before any frame runs; they may differ
  // only in when the rows are destroyed.
  for (const bool immediate : {false, true}) {
    GameObject& content = root_.addChild("Content");
    content.addChild("Row1");
    content.addChild("Row2");
    Utils::removeGameObjectChildren(&content, immediate);
    EXPECT_EQ(content.childCount(), 0u);
    frame();
    EXPECT_EQ(Utils::findByName(&root_, "Row1"), nullptr);
    // A row taken out of its container could live on as a root of the scene, where the search
    // under Root would not see it.
    for (GameObject* top : scene_.rootObjects())
      EXPECT_NE(top->name(), "Row1") << "destroyed by the frame's end";
  }
}

}  // namespace

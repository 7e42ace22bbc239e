/*
 * Builds the engine test screen as one vertical column of blocks and ties them to a QmDebugUci
 * component. The component is created detached, receives its widget pointers as the blocks are
 * made, and is attached to the column's object at the end. The buttons come from a single table
 * that pairs a label and colour with a call on the console. The returned struct holds raw pointers
 * into the scene and owns none of the widgets, so it is usable only while the scene's objects
 * exist.
 */
#include "scenes/engine-console/EngineConsole.h"

#include <functional>
#include <memory>

#include "platform/scene/Runtime.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "scenes/common/ScreenCanvas.h"
#include "scenes/kit/KitSprites.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace platform;
using namespace platform::ui;

// The console's operations as its buttons offer them, three to a row.
struct ActionSpec {
  // Used as the cell's object name, its caption and the key for EngineConsole::button, so labels
  // should stay unique.
  const char* label;
  Color colour;
  // Takes the console as an argument, so the table can be built without one and bound to it later.
  std::function<void(QmDebugUci&)> run;
};

std::vector<ActionSpec> actionSpecs() {
  // The number is captured by value because the parameter is gone by the time the button is
  // clicked: goMillis(3000) gives a handler that calls onGoMillis(3000).
  auto goMillis = [](int millis) { return [millis](QmDebugUci& c) { c.onGoMillis(millis); }; };
  auto goDepth = [](int depth) { return [depth](QmDebugUci& c) { c.onGoDepth(depth); }; };
  // The order here is the order on screen. Twelve entries at three to a row make four rows: engine
  // and logs, timed searches, depth searches, then stopping and clearing the FEN.
  return {
      {"Start engine", theme::kPrimary, [](QmDebugUci& c) { c.onStartEngine(); }},
      {"Stop engine", theme::kDanger, [](QmDebugUci& c) { c.onStopEngine(); }},
      {"Clear logs", theme::kSurfaceRaised, [](QmDebugUci& c) { c.onClearLogs(); }},
      {"Go 1 s", theme::kSecondary, goMillis(1000)},
      {"Go 3 s", theme::kSecondary, goMillis(3000)},
      {"Go 8 s", theme::kSecondary, goMillis(8000)},
      {"Depth 5", theme::kSecondary, goDepth(5)},
      {"Depth 12", theme::kSecondary, goDepth(12)},
      {"Depth 20", theme::kSecondary, goDepth(20)},
      {"Stop", theme::kSurfaceRaised, [](QmDebugUci& c) { c.onStopProcessingMove(false); }},
      {"Stop, ignore move", theme::kSurfaceRaised, [](QmDebugUci& c) { c.onStopProcessingMove(true); }},
      {"Clear FEN", theme::kSurfaceRaised, [](QmDebugUci& c) { c.onClearFen(); }},
  };
}

constexpr int kColumns = 3;
// Three cells take 984 units plus two gaps of kSpacing2. A wider cell, gap or column padding must
// still fit the reference width.
constexpr Vec2 kButtonCell{328, 96};  // three to the row of the reference width, after the padding

// A child the column places, with the height it asks for; only a flexible one takes the height left over.
RectTransform& block(GameObject& parent, const std::string& name, float height, float flexibleHeight = 0) {
  RectTransform& rect = addWidget(parent, name);
  auto& element = rect.gameObject().addComponent<LayoutElement>();
  element.preferredHeightValue = height;
  // The minimum equals the preferred height, so the column does not squeeze the block when space
  // is short.
  element.minHeightValue = height;
  element.flexibleHeightValue = flexibleHeight;
  return rect;
}

Image& rounded(GameObject& object, Color colour, float radius) {
  auto& image = object.addComponent<Image>();
  image.sprite = kit::sprites::panel(radius);
  image.type = Image::Type::Sliced;
  image.color = colour;
  return image;
}

Text& text(GameObject& object, const std::string& content, float size, Alignment alignment) {
  auto& t = object.addComponent<Text>();
  t.setText(content);
  t.setFontSize(size);
  t.setAlignment(alignment);
  t.color = theme::kText;
  return t;
}

// A text filling its parent, inset from the left and right.
Text& insetText(GameObject& parent, const std::string& name, const std::string& content, float size,
                Alignment alignment) {
  RectTransform& rect = addWidget(parent, name);
  rect.stretchToParent();
  rect.setOffsetMin({theme::kSpacing3, 0});
  // Negative because the offset is measured from the parent's right edge, so this moves the text
  // inwards.
  rect.setOffsetMax({-theme::kSpacing3, 0});
  Text& t = text(rect.gameObject(), content, size, alignment);
  // Lets clicks through to the button or input field the text lies on.
  t.raycastTarget = false;
  return t;
}

HorizontalLayoutGroup& row(GameObject& object) {
  auto& group = object.addComponent<HorizontalLayoutGroup>();
  group.spacing = theme::kSpacing2;
  group.childControlWidth = group.childControlHeight = true;
  group.childAlignment = Alignment::MiddleLeft;
  return group;
}

// A label of a row, as wide as the share of the row it is given.
Text& rowLabel(GameObject& parent, const std::string& name, const std::string& content, float size,
               float flexibleWidth) {
  RectTransform& rect = addWidget(parent, name);
  auto& element = rect.gameObject().addComponent<LayoutElement>();
  element.flexibleWidthValue = flexibleWidth;
  // With no preferred width, the length of the text does not change the split; only the flexible
  // shares count. The status labels at 1 and 1 get half each, and the best move row at 1 and 2
  // gives its caption a third and the move two thirds.
  element.preferredWidthValue = 0;
  return text(rect.gameObject(), content, size, Alignment::MiddleLeft);
}

}  // namespace

Button* EngineConsole::button(const std::string& label) const {
  // Compares the whole label, case included, and returns the first match, so "Stop" does not find
  // "Stop engine".
  for (const Action& action : actions) {
    if (action.label == label) return action.button;
  }
  return nullptr;
}

EngineConsole EngineConsole::build(Scene& scene) {
  EngineConsole screen;
  GameObject& root = buildScreenCanvas(scene, "EngineConsoleCanvas");

  RectTransform& columnRect = addWidget(root, "Column");
  columnRect.stretchToParent();
  auto& column = columnRect.gameObject().addComponent<VerticalLayoutGroup>();
  column.padding = {theme::kSpacing4, theme::kSpacing4, theme::kSpacing4, theme::kSpacing4};
  column.spacing = theme::kSpacing2;
  column.childControlWidth = column.childControlHeight = true;
  // Leftover height goes to the log alone, the only block with a flexible height.
  column.childForceExpandHeight = false;
  GameObject& page = columnRect.gameObject();
  // Attached once its widgets are set: in a live scene it starts at once.
  auto owned = std::make_unique<QmDebugUci>();
  // Stays valid after `owned` is moved at the end: the move hands over ownership, while the object
  // keeps its address.
  QmDebugUci& console = *owned;

  Text& title = text(block(page, "Title", 88).gameObject(), "Engine console", theme::kHeadingSize,
                     Alignment::MiddleCenter);
  title.setBold(true);

  GameObject& status = block(page, "Status", 64).gameObject();
  row(status);
  console.statusEngineLifeTime = &rowLabel(status, "EngineLifeTime", "", theme::kBodySize, 1);
  console.statusProcessingMove = &rowLabel(status, "ProcessingMove", "", theme::kBodySize, 1);

  // Long positions wrap to a second line.
  GameObject& fenBox = block(page, "Fen", 120).gameObject();
  auto& field = fenBox.addComponent<InputField>();
  field.targetGraphic = &rounded(fenBox, theme::kSurface, theme::kButtonRadius);
  field.textComponent = &insetText(fenBox, "Text", "", theme::kCaptionSize, Alignment::MiddleLeft);
  Text& hint = insetText(fenBox, "Placeholder", "FEN (empty: the start position)", theme::kCaptionSize,
                         Alignment::MiddleLeft);
  hint.color = theme::kTextMuted;
  field.placeholder = &hint;
  console.fen = &field;

  const std::vector<ActionSpec> specs = actionSpecs();
  // Rounds up so that a partly filled last row counts: 12 specs give (12 + 2) / 3 = 4 rows, and 13
  // would give 5. The block's fixed height follows from it, here 4 * 96 plus three gaps.
  const int rows = (static_cast<int>(specs.size()) + kColumns - 1) / kColumns;
  GameObject& grid =
      block(page, "Actions", rows * kButtonCell.y + (rows - 1) * theme::kSpacing2).gameObject();
  auto& cells = grid.addComponent<GridLayoutGroup>();
  cells.cellSize = kButtonCell;
  cells.spacing = {theme::kSpacing2, theme::kSpacing2};
  cells.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  cells.constraintCount = kColumns;
  cells.childAlignment = Alignment::UpperCenter;
  for (const ActionSpec& spec : specs) {
    GameObject& cell = addWidget(grid, spec.label).gameObject();
    auto& button = cell.addComponent<Button>();
    button.targetGraphic = &rounded(cell, spec.colour, theme::kButtonRadius);
    insetText(cell, "Label", spec.label, theme::kCaptionSize, Alignment::MiddleCenter).setBold(true);
    // `run` is copied because `specs` ends with this function. The console is captured by
    // reference, since it lives on in the page.
    button.onClick().subscribe([&console, run = spec.run] { run(console); });
    screen.actions.push_back({spec.label, &button});
  }

  GameObject& best = block(page, "BestMove", 72).gameObject();
  row(best);
  rowLabel(best, "Caption", "Best move", theme::kBodySize, 1).color = theme::kTextMuted;
  Text& bestMove = rowLabel(best, "Move", "", theme::kBodyLargeSize, 2);
  bestMove.setBold(true);
  console.bestMoveText = &bestMove;

  // The log: its text grows downwards from the top of the view and is shown from its end.
  GameObject& view = block(page, "Log", 240, 1).gameObject();
  rounded(view, theme::kSurface, theme::kCardRadius);
  view.addComponent<RectMask>();
  auto& scroll = view.addComponent<ScrollRect>();
  RectTransform& content = addWidget(view, "Content");
  // Anchored to the view's top edge across its full width, with the pivot at the top, so added
  // height extends downwards. The zero size delta makes the width follow the view, while the
  // fitter sets the height from the text.
  content.setAnchors({0, 1}, {1, 1});
  content.setPivot({0.5f, 1});
  content.setSizeDelta({0, 0});
  auto& lines = content.gameObject().addComponent<VerticalLayoutGroup>();
  lines.padding = {theme::kSpacing3, theme::kSpacing3, theme::kSpacing3, theme::kSpacing3};
  lines.childControlWidth = lines.childControlHeight = true;
  content.gameObject().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
  Text& output = text(addWidget(content.gameObject(), "Output").gameObject(), "", theme::kCaptionSize,
                      Alignment::UpperLeft);
  // Output that happens to look like markup is shown literally.
  output.setRichText(false);
  scroll.content = &content;
  console.output = &output;
  console.outputScrollRect = &scroll;
  page.attachComponent(std::move(owned));
  screen.console = &console;
  return screen;
}

void registerEngineConsoleScene(Runtime& runtime) {
  // The struct that build returns can be dropped here, because the scene keeps the widgets and the
  // console.
  runtime.registerScene(kEngineConsoleSceneName, [](Scene& scene) { EngineConsole::build(scene); });
}

}  // namespace scenes

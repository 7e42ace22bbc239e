// The document reader and the progress questions. The reader throws inside itself on the first fault and
// answers an outcome at its public functions, so no caller ever sees an exception for a damaged document.
#include "Lessons/LessonsXml.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>

#include "QmPlayerPrefs.h"
#include "Quillmarsh/utils/UtilsText.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace {

using tarnlock::Position;

// Thrown by the helpers below and caught in loadFromString, which turns it into a failed outcome.
struct DocumentFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A name's place here is cast to VictoryType, so the order must match the enumerators' values;
// kOpponentNames is tied to OpponentType in the same way.
constexpr std::array<std::string_view, 11> kVictoryNames = {
    "eat_all",   "escape_threat", "defend",      "check1",       "check_mate", "move",
    "eat_stars", "castle",        "king_castle", "queen_castle", "puzzle"};
constexpr std::array<std::string_view, 4> kOpponentNames = {"none", "punish", "puzzle", "random"};

// Accepts a member's name or its number in decimal: for the victory goal "puzzle" and "10" both
// give 10, while "11" is a fault. The limit of three digits keeps stoi within range.
template <std::size_t N>
int memberIndex(const std::array<std::string_view, N>& names, const std::string& text, const char* what) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<int>(i);
  const bool decimal = !text.empty() && text.size() <= 3 &&
                       std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (decimal && std::stoi(text) < static_cast<int>(N)) return std::stoi(text);
  throw DocumentFault(std::string("unknown ") + what + " \"" + text + "\"");
}

// An attribute that is present but empty passes; only an absent one is a fault.
std::string required(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute)
    throw DocumentFault(std::string("<") + node.name() + "> without the attribute \"" + name + "\"");
  return attribute.value();
}

// Tokens separated by single spaces; an absent or empty list is no token, an empty token is a fault.
std::vector<std::string> tokens(const std::string& list, const char* what) {
  std::vector<std::string> parts;
  if (list.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = list.find(' ', start);
    parts.push_back(list.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (parts.back().empty()) throw DocumentFault(std::string("empty token in ") + what);
    if (space == std::string::npos) return parts;
    start = space + 1;
  }
}

// A hint is two squares, with a leading minus for red: "-e2e4" is a red arrow from e2 to e4. Since
// tokens yields no empty token, the first character can be read before the length is checked.
std::vector<LessonsXml::Arrow> readArrows(const std::string& list) {
  std::vector<LessonsXml::Arrow> arrows;
  for (const std::string& token : tokens(list, "hints")) {
    const bool red = token[0] == '-';
    const std::size_t at = red ? 1 : 0;
    if (token.size() < at + 4) throw DocumentFault("hint \"" + token + "\" too short");
    arrows.push_back(
        {Position::fromString(token.substr(at, 2)), Position::fromString(token.substr(at + 2, 2)), red});
  }
  return arrows;
}

// Characters after the fourth are ignored, so "e7e8q" reads as e7 to e8.
std::vector<LessonsXml::ScriptedMove> readMoves(const std::string& list) {
  std::vector<LessonsXml::ScriptedMove> moves;
  for (const std::string& token : tokens(list, "moves")) {
    if (token.size() < 4) throw DocumentFault("move \"" + token + "\" too short");
    moves.push_back({Position::fromString(token.substr(0, 2)), Position::fromString(token.substr(2, 2))});
  }
  return moves;
}

std::unique_ptr<LessonsXml::Exercise> readExercise(const pugi::xml_node& node,
                                                   const LessonsXml::Lesson& lesson) {
  auto exercise = std::make_unique<LessonsXml::Exercise>();
  exercise->id = required(node, "id");
  exercise->fen = required(node, "fen");
  exercise->stars = required(node, "stars");
  exercise->descTitle = required(node, "descTitle");
  exercise->descContent = required(node, "descContent");
  const std::string opponent = required(node, "opponent");
  exercise->victory =
      static_cast<LessonsXml::VictoryType>(memberIndex(kVictoryNames, required(node, "victory"), "victory"));
  // A puzzle goal sets the opponent by itself, and the attribute's text is then not even looked
  // up. For other goals an empty text leaves the default of Exercise.
  if (exercise->victory == LessonsXml::VictoryType::puzzle)
    exercise->opponent = LessonsXml::OpponentType::puzzle;
  else if (!opponent.empty())
    exercise->opponent =
        static_cast<LessonsXml::OpponentType>(memberIndex(kOpponentNames, opponent, "opponent"));
  // These three attributes are optional: an absent one reads as an empty text and gives an empty
  // list.
  exercise->hintsBefore = readArrows(node.attribute("hintsBefore").value());
  exercise->hintsAfter = readArrows(node.attribute("hintsAfter").value());
  exercise->moves = readMoves(node.attribute("moves").value());
  exercise->parentLesson = &lesson;
  return exercise;
}

std::unique_ptr<LessonsXml::Lesson> readLesson(const pugi::xml_node& node,
                                               const LessonsXml::Category& category) {
  auto lesson = std::make_unique<LessonsXml::Lesson>();
  lesson->id = required(node, "id");
  lesson->title = required(node, "title");
  lesson->subtitle = required(node, "subtitle");
  lesson->pieceType = required(node, "pieceType");
  // The back pointers to category and lesson stay valid when the owning unique_ptr is moved into
  // its list, because the object itself does not move.
  lesson->parentCategory = &category;
  const pugi::xml_node exercises = node.child("exercises");
  // The element itself is required but may be empty; the lesson then counts as done.
  if (!exercises) throw DocumentFault("lesson \"" + lesson->id + "\" without <exercises>");
  for (const pugi::xml_node& child : exercises.children("exercise"))
    lesson->exercises.push_back(readExercise(child, *lesson));
  return lesson;
}

// The place of `item` among its parent's children, -1 when it is not one of them.
template <typename T>
int indexIn(const std::vector<std::unique_ptr<T>>& all, const T* item) {
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].get() == item) return static_cast<int>(i);
  return -1;
}

// Every element named category, wherever it stands, in document order.
struct CategoryFinder : pugi::xml_tree_walker {
  std::vector<pugi::xml_node> found;
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_element && std::string_view(node.name()) == "category")
      found.push_back(node);
    // True keeps the walk going, so a category nested in another is found as well.
    return true;
  }
};

}  // namespace

LessonsXml::Outcome LessonsXml::loadFromResources() {
  const std::optional<std::string> text = platform::Resources::loadText("lessons");
  if (!text) {
    platform::logError("lessons: the resource \"lessons\" is missing");
    // Lessons of an earlier load are dropped on failure too, so the list never shows them beside a
    // failed outcome.
    categories.clear();
    return {false, "missing resource"};
  }
  return loadFromString(*text);
}

LessonsXml::Outcome LessonsXml::loadFromFile(const std::string& filename) {
  const auto bytes = platform::readWholeFile(filename);
  if (!bytes) {
    platform::logError("lessons: cannot read " + filename);
    categories.clear();
    return {false, "unreadable file"};
  }
  return loadFromString(*bytes, filename);
}

LessonsXml::Outcome LessonsXml::loadFromString(const std::string& xml, const std::string& source) {
  // Clearing destroys the earlier lessons, so every Lesson or Exercise pointer taken from this
  // object before the load is dangling from here on.
  categories.clear();
  try {
    pugi::xml_document document;
    // The default options read no DTD and expand no entity beyond the five predefined ones.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
      throw DocumentFault(std::string("not well-formed XML (") + parsed.description() + " at byte " +
                          std::to_string(parsed.offset) + ")");
    CategoryFinder finder;
    document.traverse(finder);
    for (const pugi::xml_node& node : finder.found) {
      auto category = std::make_unique<Category>();
      category->title = required(node, "title");
      // The category keeps a plain pointer to this object, which must therefore stay at its
      // address while its categories are in use.
      category->parentLessons = this;
      for (const pugi::xml_node& child : node.children("lesson"))
        category->lessons.push_back(readLesson(child, *category));
      // Added only once all its lessons have been read, so no half-read category gets into the
      // list.
      categories.push_back(std::move(category));
    }
  } catch (const std::exception& fault) {
    platform::logError("lessons: " + source + " is damaged: " + fault.what());
    return {false, fault.what()};
  }
  return {};
}

// When an id occurs twice, the first lesson in document order is found.
const LessonsXml::Lesson* LessonsXml::findLessonById(const std::string& id) const {
  for (const auto& category : categories)
    for (const auto& lesson : category->lessons)
      if (lesson->id == id) return lesson.get();
  return nullptr;
}

bool LessonsXml::hasNotOpenedLesson() const {
  for (const auto& category : categories)
    for (const auto& lesson : category->lessons)
      if (!lesson->getOpenedOnce()) return true;
  return false;
}

// Reads the document afresh; the opened marks live in QmPlayerPrefs by lesson id, so this separate
// copy sees the same progress. With no lessons loaded the answer is false.
bool LessonsXml::getNotOpenedLesson() {
  LessonsXml document;
  document.loadFromResources();
  return document.hasNotOpenedLesson();
}

int LessonsXml::Category::findCategoryIndex() const {
  return indexIn(parentLessons->categories, this);
}

const LessonsXml::Category* LessonsXml::Category::getNextCategory() const {
  const int index = findCategoryIndex();
  const auto& all = parentLessons->categories;
  // Covers both a category that is not in the list and the last one.
  if (index < 0 || index + 1 >= static_cast<int>(all.size())) return nullptr;
  return all[static_cast<std::size_t>(index) + 1].get();
}

bool LessonsXml::Lesson::isDone() const {
  return std::all_of(exercises.begin(), exercises.end(), [](const auto& e) { return e->getRank() > 0; });
}

// The weakest exercise decides: ranks 3, 2, 3 give 2, and one exercise still without stars gives
// 0. The start value 3 is also the answer for a lesson without exercises.
int LessonsXml::Lesson::findRank() const {
  int rank = 3;
  for (const auto& exercise : exercises) rank = std::min(rank, exercise->getRank());
  return rank;
}

std::vector<int> LessonsXml::Lesson::getExercisesRanks() const {
  std::vector<int> ranks;
  for (const auto& exercise : exercises) ranks.push_back(exercise->getRank());
  return ranks;
}

int LessonsXml::Lesson::findLessonIndex() const {
  return indexIn(parentCategory->lessons, this);
}

const LessonsXml::Lesson* LessonsXml::Lesson::getNextLesson() const {
  const int index = findLessonIndex();
  const auto& all = parentCategory->lessons;
  // A lesson that is not in its category's list has index -1 and also goes on to the next
  // category.
  if (index >= 0 && index + 1 < static_cast<int>(all.size()))
    return all[static_cast<std::size_t>(index) + 1].get();
  // Past the end of a category: the first lesson of the next category that has one.
  for (const Category* next = parentCategory->getNextCategory(); next; next = next->getNextCategory())
    if (!next->lessons.empty()) return next->lessons.front().get();
  return nullptr;
}

bool LessonsXml::Lesson::getOpenedOnce() const {
  return QmPlayerPrefs::getLessonOpenedOnce(id);
}

void LessonsXml::Lesson::setOpenedOnce() const {
  QmPlayerPrefs::setLessonOpenedOnce(id);
}

// Stars are stored under the exercise id, so two exercises sharing an id would share them.
int LessonsXml::Exercise::getRank() const {
  return QmPlayerPrefs::getLessonExerciseRank(id);
}

void LessonsXml::Exercise::setRank(int rank) const {
  QmPlayerPrefs::setLessonExerciseRank(id, rank);
}

// The stars text holds one or two move limits: with "5;8", up to 5 moves earn 3 stars, 6 to 8 earn
// 2 and 9 or more earn 1. With "5" alone, 6 or more still earn 2. The answer is never 0, which
// LessonSession keeps for a lost attempt.
int LessonsXml::Exercise::findRank(int nMovesDone) const {
  const std::size_t split = stars.find(';');
  const int first = Utils::toInt(std::string_view(stars).substr(0, split));
  if (nMovesDone <= first) return 3;
  if (split == std::string::npos) return 2;
  const std::string_view rest = std::string_view(stars).substr(split + 1);
  // Text after a second semicolon is cut off and ignored.
  const int second = Utils::toInt(rest.substr(0, rest.find(';')));
  return nMovesDone <= second ? 2 : 1;
}

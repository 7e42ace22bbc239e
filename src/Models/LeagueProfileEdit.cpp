/*
 * Holds edits in two strings, where empty means nothing is pending, and writes them to the player
 * data only in save. Showing a value falls back to the stored one, so open only has to clear the
 * strings. The name saved comes from the field text passed in, not from the pending pseudonym.
 */
#include "Models/LeagueProfileEdit.h"

#include <algorithm>
#include <array>

#include "QmPlayerPrefs.h"

namespace {

// Blanks a name may be typed with: ASCII white space, the no-break space and the ideographic space.
constexpr std::array<std::string_view, 8> kBlanks{" ",  "\t", "\n",       "\r",
                                                  "\v", "\f", "\xC2\xA0", "\xE3\x80\x80"};

// Removes one blank per call and reports whether it did, so the caller loops until false.
// Multi-byte blanks go as a whole, which keeps the UTF-8 text valid.
bool dropBlankAtStart(std::string_view& text) {
  for (std::string_view blank : kBlanks) {
    if (text.starts_with(blank)) {
      text.remove_prefix(blank.size());
      return true;
    }
  }
  return false;
}

bool dropBlankAtEnd(std::string_view& text) {
  for (std::string_view blank : kBlanks) {
    if (text.ends_with(blank)) {
      text.remove_suffix(blank.size());
      return true;
    }
  }
  return false;
}

}  // namespace

void LeagueProfileEdit::open() {
  pendingPseudo_.clear();
  pendingFlag_.clear();
}

std::string LeagueProfileEdit::shownPseudo() const {
  return pendingPseudo_.empty() ? QmPlayerPrefs::getUserPseudo() : pendingPseudo_;
}

std::string LeagueProfileEdit::shownFlag() const {
  return pendingFlag_.empty() ? QmPlayerPrefs::getUserFlag() : pendingFlag_;
}

bool LeagueProfileEdit::save(std::string_view fieldText) {
  bool stored = false;
  if (const std::optional<std::string> name = storableName(fieldText)) {
    QmPlayerPrefs::setUserPseudo(*name);
    stored = true;
  }
  // The pending flag is kept after saving, until the next open clears it.
  if (!pendingFlag_.empty()) {
    QmPlayerPrefs::setUserFlag(pendingFlag_);
    stored = true;
  }
  return stored;
}

std::optional<std::string> LeagueProfileEdit::storableName(std::string_view typed) {
  // Blanks inside the name stay: " Ann Lee " becomes "Ann Lee", and a text of blanks alone ends up
  // empty.
  while (dropBlankAtStart(typed)) {
  }
  while (dropBlankAtEnd(typed)) {
  }
  if (typed.empty()) return std::nullopt;
  return std::string(typed);
}

std::optional<int> LeagueProfileEdit::playerRowIndex(const std::vector<LeaderBoard::UserRef>& rows) {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [](const LeaderBoard::UserRef& user) { return user->isCurrentUser(); });
  if (found == rows.end()) return std::nullopt;
  return static_cast<int>(found - rows.begin());
}

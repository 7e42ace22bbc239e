#pragma once

// The league screen's editor of the player's pseudonym and flag: the values typed and chosen are pending
// from opening to closing, and nothing is stored before Save. Save stores the name only trimmed and not
// empty, and a flag only when one was chosen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Menu/LeaderBoard.h"

class LeagueProfileEdit {
 public:
  // Opening forgets what an earlier opening left pending.
  void open();
  void typePseudo(std::string text) { pendingPseudo_ = std::move(text); }
  void chooseFlag(std::string flag) { pendingFlag_ = std::move(flag); }
  // What the editor shows: the pending value, else the stored one.
  std::string shownPseudo() const;
  std::string shownFlag() const;
  // Stores the field's text, trimmed, as the pseudonym when it is not blank, and the chosen flag when one
  // was chosen; true when anything was stored.
  bool save(std::string_view fieldText);

  // The name as stored: without the blanks around it, none when nothing else is left.
  static std::optional<std::string> storableName(std::string_view typed);
  // The data index of the player's own row among the rows of a list, none when the player is not listed.
  static std::optional<int> playerRowIndex(const std::vector<LeaderBoard::UserRef>& rows);

 private:
  std::string pendingPseudo_;
  std::string pendingFlag_;
};

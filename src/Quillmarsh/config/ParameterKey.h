/*
 * Expands one list of names twice, into the members of an enum and into an array of their
 * spellings, so that a member's number is also the index of its name. nameOf reads the array by
 * that number, and fromName finds the member for a spelling. As both expansions take the list in
 * the same order, a name is added, removed or moved in the list alone, with the array's size
 * adjusted to the new count.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The names of the remote configuration the system knows, numbered in declaration order. The member name is
// the name in the configuration, letter case included; the numbers are neither stored nor sent.
// The formatter folds the lines of a long macro badly; the list keeps its own wrapping.
// clang-format off
#define CHESS_PARAMETER_KEYS(X) \
  X(Pieces_2D_3D) X(Coins_Free) X(Coins_Reward) X(Hints_Start) X(Hints_Free) X(Hints_Reward) \
  X(Undos_Free) X(Undos_Start) X(Undos_Reward) X(Range_Nb_Nuggets_Chest_Rare) \
  X(Range_Nb_Nuggets_Chest_Super_Rare) X(Range_Nb_Nuggets_Chest_Epic) \
  X(Range_Nb_Nuggets_Chest_Legendary) X(Price_Board_1) X(Price_Board_2) X(Price_Board_3) \
  X(Price_Board_4) X(Price_Board_5) X(Price_Board_6) X(Price_Board_7) X(Price_Board_8) X(Price_Board_9) \
  X(Price_Board_10) X(Price_Board_11) X(Price_Board_12) X(Price_Board_13) X(Price_Board_14) X(XP_PUZZLE) \
  X(AI_COEFF_LVL_1) X(AI_COEFF_LVL_2) X(AI_COEFF_LVL_3) X(AI_COEFF_LVL_4) X(AI_COEFF_LVL_5) \
  X(AI_COEFF_LVL_6) X(AI_COEFF_LVL_7) X(AI_COEFF_LVL_8) X(AI_COEFF_LVL_9) X(AI_COEFF_LVL_10) \
  X(AI_COEFF_LVL_11) X(AI_COEFF_LVL_12) X(AI_COEFF_LVL_13) X(AI_COEFF_LVL_14) X(AI_COEFF_LVL_15) \
  X(AI_COEFF_LVL_16) X(AI_COEFF_LVL_17) X(AI_COEFF_LVL_18) X(XP_LVL_1) X(XP_LVL_2) X(XP_LVL_3) \
  X(XP_LVL_4) X(XP_LVL_5) X(XP_LVL_6) X(XP_LVL_7) X(XP_LVL_8) X(XP_LVL_9) X(XP_LVL_10) X(XP_LVL_11) \
  X(XP_LVL_12) X(XP_LVL_13) X(XP_LVL_14) X(XP_LVL_15) X(XP_LVL_16) X(XP_LVL_17) X(XP_LVL_18) \
  X(Background_Gradient_Color) X(Hide_Panel_Top) X(Hide_Panel_Bottom) X(Unlock_All_AI_Levels) \
  X(USE_SABLECREST_LEVELS) X(QM_LOG) X(SABLECREST_LVL_1) X(SABLECREST_LVL_2) X(SABLECREST_LVL_3) \
  X(SABLECREST_LVL_4) X(SABLECREST_LVL_5) X(SABLECREST_LVL_6) X(SABLECREST_LVL_7) X(SABLECREST_LVL_8) \
  X(SABLECREST_LVL_9) X(SABLECREST_LVL_10) X(SABLECREST_LVL_11) X(SABLECREST_LVL_12) \
  X(SABLECREST_LVL_13) X(SABLECREST_LVL_14) X(SABLECREST_LVL_15) X(SABLECREST_LVL_16) \
  X(SABLECREST_LVL_17) X(SABLECREST_LVL_18) X(DRAW_TURNS) X(QM_ADJUST_ELO) X(QM_INTERSTITIAL_INSTANT) \
  X(QM_PUZZLE_SKIP_CONSIGNE) X(QM_ENGINE_MOVE_1) X(QM_ENGINE_MOVE_2) X(QM_ENGINE_MOVE_3) X(REGION_URL) \
  X(Coins_Start) X(DRAG_AND_DROP_OFFSET_X) X(DRAG_AND_DROP_OFFSET_Y) X(CLICK_SOUND) X(drag_circle) \
  X(enable_offset) X(ELOS_DISPLAY) X(PUZZLES_TOTAL_VISIBLE) X(PUZZLES_REPEAT_OFFSET) X(USE_CORVANE) \
  X(CORVANE_BASE_ELO) X(CORVANE_TEMPERATURE_1) X(CORVANE_TEMPERATURE_2) X(CORVANE_TEMPERATURE_3) \
  X(CORVANE_TEMPERATURE_4) X(CORVANE_TEMPERATURE_5) X(CORVANE_TEMPERATURE_6) X(CORVANE_TEMPERATURE_7) \
  X(CORVANE_TEMPERATURE_8) X(CORVANE_TEMPERATURE_9) X(CORVANE_TEMPERATURE_10) X(CORVANE_TEMPERATURE_11) \
  X(CORVANE_TEMPERATURE_12) X(CORVANE_TEMPERATURE_13) X(CORVANE_TEMPERATURE_14) \
  X(CORVANE_TEMPERATURE_15) X(CORVANE_TEMPERATURE_16) X(CORVANE_TEMPERATURE_17) \
  X(CORVANE_TEMPERATURE_18) X(SMART_RANDOM) X(SHOW_YOUR_OWN_LAST_MOVE) \
  X(ATTACKING_PIECE_CHECK_STATE_AFTER_ANIMATION) X(FREE_STALEMATE_UNDO)
// clang-format on

enum class ParameterKey : int32_t {
// Each X(name) of the list becomes one enumerator here. None is given a value, so they count up
// from 0 without gaps: Hints_Start, fourth in the list, is 3, and kNames[3] is its text.
#define CHESS_PARAMETER_KEY_MEMBER(name) name,
  CHESS_PARAMETER_KEYS(CHESS_PARAMETER_KEY_MEMBER)
#undef CHESS_PARAMETER_KEY_MEMBER
};

namespace parameter_key {

// The size must equal the number of names in the list. One name too many does not compile, but one
// too few does: the last element would then be an empty view, and fromName would map the empty
// name to a number that has no member.
inline constexpr std::array<std::string_view, 129> kNames{
#define CHESS_PARAMETER_KEY_NAME(name) #name,
    CHESS_PARAMETER_KEYS(CHESS_PARAMETER_KEY_NAME)
#undef CHESS_PARAMETER_KEY_NAME
};

// The key must be a declared member, since the index is not checked at run time. A number cast
// from elsewhere has to be tested against kNames.size() first.
inline constexpr std::string_view nameOf(ParameterKey key) {
  return kNames[static_cast<size_t>(key)];
}

// The member of exactly this name, letter case included.
std::optional<ParameterKey> fromName(std::string_view name);

}  // namespace parameter_key

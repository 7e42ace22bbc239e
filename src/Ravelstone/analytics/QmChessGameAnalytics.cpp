/*
 * Turns game happenings into analytics event ids and sends them through Ravelstone as design
 * events with a number attached. Plain events go straight to send, while game and puzzle events
 * first pass through sendGame or sendPuzzle, which append the level or the place on the puzzle
 * grid. The push-token flow is separate: GetNotificationToken asks the bridge, tokenArrived stores
 * the answer, and NotifyViaURL passes the stored token on to Notify. The state kept between calls
 * is the flag for a token received in this run, plus what the preferences hold.
 */
#include "Ravelstone/analytics/QmChessGameAnalytics.h"

#include "Notify.h"
#include "QmPlayerPrefs.h"
#include "Ravelstone/Ravelstone.h"
#include "Records/PuzzleLayout.h"
#include "platform/store/PreferenceStore.h"

namespace {

// Kept in the store under this exact key, outside the facade.
constexpr const char* kLessonsEnteredKey = "tuto_enter_menu_unique";
// Pages of the puzzle grid from this one on are counted together.
constexpr int kFirstPooledPage = 20;

// The default value of 1 makes the sum of an event's values equal to the number of times it was
// sent.
void send(const std::string& id, float value = 1) {
  Ravelstone::GameAnalyticsDesign(id, value);
}

// The mode mark and the level: "_nm:d5".
void sendGame(const std::string& name, int difficulty) {
  // The preference is read at each send, so the mark follows the setting at that moment. Level 5
  // gives "game_start_nm:d5" with the setting on and "game_start:d5" with it off.
  const std::string mode = QmPlayerPrefs::useSablecrestLevels() ? "_nm" : "";
  send(name + mode + ":d" + std::to_string(difficulty));
}

// Number 65 with id "12" would give "pz_start:pg2:idx5:12" if a page held 30 puzzles.
void sendPuzzle(const std::string& name, const std::string& id, int numPuzzle) {
  send(name + QmChessGameAnalytics::puzzleSuffix(id, numPuzzle));
}

}  // namespace

std::string QmChessGameAnalytics::puzzleSuffix(const std::string& id, int numPuzzle) {
  // Whole division gives the page and the remainder the place on it, both counted from 0, so
  // numPuzzle must not be negative.
  const int page = numPuzzle / PuzzleLayout::NUM_PUZZLES_BY_LEVEL;
  const int index = numPuzzle % PuzzleLayout::NUM_PUZZLES_BY_LEVEL;
  // From the pooled pages on, the index and the puzzle's id are left out, which keeps the number
  // of different event ids bounded per page. The page number itself stays: page 21 gives
  // ":pg21:various".
  const std::string place = page < kFirstPooledPage ? "idx" + std::to_string(index) + ":" + id : "various";
  return ":pg" + std::to_string(page) + ":" + place;
}

void QmChessGameAnalytics::loading_start() {
  send("loading_start");
}
void QmChessGameAnalytics::loading_end() {
  send("loading_end");
}
void QmChessGameAnalytics::loading_timeout() {
  send("loading_timeout");
}
// The streak travels as the event's value, not in the id, so all streak lengths share one event.
void QmChessGameAnalytics::streak_inprogress(float streak) {
  send("streak_inprogress", streak);
}

void QmChessGameAnalytics::game_start(int difficulty) {
  sendGame("game_start", difficulty);
}
// Sends on every call: whether this is the first time is for the caller to decide, here and in the
// other game and puzzle events ending in "_unique".
void QmChessGameAnalytics::game_start_unique(int difficulty) {
  sendGame("game_start_first", difficulty);
}
void QmChessGameAnalytics::game_restart(int difficulty) {
  sendGame("game_restart", difficulty);
}
void QmChessGameAnalytics::game_complete(int difficulty) {
  sendGame("game_complete", difficulty);
}
void QmChessGameAnalytics::game_complete_unique(int difficulty) {
  sendGame("game_complete_first", difficulty);
}
void QmChessGameAnalytics::game_lost(int difficulty) {
  sendGame("game_lost", difficulty);
}
void QmChessGameAnalytics::game_lost_unique(int difficulty) {
  sendGame("game_lost_first", difficulty);
}
void QmChessGameAnalytics::game_draw(int difficulty) {
  sendGame("game_draw", difficulty);
}
void QmChessGameAnalytics::game_draw_unique(int difficulty) {
  sendGame("game_draw_first", difficulty);
}
void QmChessGameAnalytics::game_exit(int difficulty) {
  sendGame("game_exit", difficulty);
}
void QmChessGameAnalytics::game_app_exit(int difficulty) {
  sendGame("game_app_exit", difficulty);
}
// Sends the value 1 per call; how many undos were used is not part of the event. The same holds
// for the hints below.
void QmChessGameAnalytics::game_undos_used(int difficulty) {
  sendGame("game_undos_used", difficulty);
}
void QmChessGameAnalytics::game_hints_used(int difficulty) {
  sendGame("game_hints_used", difficulty);
}

// The id text is only copied into the event, while the page and index come from the number alone.
void QmChessGameAnalytics::puzzle_start(const std::string& id, int n) {
  sendPuzzle("pz_start", id, n);
}
void QmChessGameAnalytics::puzzle_start_unique(const std::string& id, int n) {
  sendPuzzle("pz_start_first", id, n);
}
void QmChessGameAnalytics::puzzle_complete(const std::string& id, int n) {
  sendPuzzle("pz_complete", id, n);
}
void QmChessGameAnalytics::puzzle_complete_unique(const std::string& id, int n) {
  sendPuzzle("pz_complete_first", id, n);
}
void QmChessGameAnalytics::puzzle_lost(const std::string& id, int n) {
  sendPuzzle("pz_lost", id, n);
}
void QmChessGameAnalytics::puzzle_lost_unique(const std::string& id, int n) {
  sendPuzzle("pz_lost_first", id, n);
}
void QmChessGameAnalytics::puzzle_hints_used(const std::string& id, int n) {
  sendPuzzle("pz_hints_used", id, n);
}
void QmChessGameAnalytics::puzzle_exit(const std::string& id, int n) {
  sendPuzzle("pz_exit", id, n);
}
void QmChessGameAnalytics::puzzle_enter_menu() {
  send("pz_enter_menu");
}

// One entry can send up to three events: the plain one each time, the unique one once for as long
// as the store keeps its key, and the first-session one.
void QmChessGameAnalytics::lessons_enter_menu() {
  send("tuto_enter_menu");
  platform::PreferenceStore& store = platform::PreferenceStore::shared();
  if (store.getInt(kLessonsEnteredKey, 0) == 0) {
    // The mark is set before the event is sent, so later entries skip this branch even if the
    // event itself was dropped.
    store.setInt(kLessonsEnteredKey, 1);
    send("tuto_enter_menu_unique");
  }
  // This depends on the session count and not on the stored key, so each entry during the first
  // session sends it.
  if (QmPlayerPrefs::getAppSessionCount() == 1) send("tuto_enter_menu_first_s");
}
void QmChessGameAnalytics::lessons_exit() {
  send("tuto_enter_menu");
}
void QmChessGameAnalytics::lessons_exo_exit() {
  send("tuto_exo_enter_menu");
}
// The lesson id becomes part of the event id, so each lesson is counted as an event of its own.
void QmChessGameAnalytics::lessons_start(const std::string& id) {
  send("tuto_start_" + id);
}
// The stars are the value, so completions of one lesson share an id whatever the result: lesson
// "3" with 2 stars sends "tuto_complete_3" with 2.
void QmChessGameAnalytics::lessons_complete(const std::string& id, int nStars) {
  send("tuto_complete_" + id, static_cast<float>(nStars));
}
// Lesson "3" and index 0 give "tuto_exo_start_3_0"; the index is written as passed, with no shift
// to start at 1.
void QmChessGameAnalytics::lessons_exo_start(const std::string& id, int idx) {
  send("tuto_exo_start_" + id + "_" + std::to_string(idx));
}
void QmChessGameAnalytics::lessons_exo_complete(const std::string& id, int idx, int nStars) {
  send("tuto_exo_complete_start_" + id + "_" + std::to_string(idx), static_cast<float>(nStars));
}

void QmChessGameAnalytics::set_pieces_3D(bool is3D) {
  // The explicit std::string is needed because two character pointers cannot be joined with +. The
  // result ends in "b1" for 3D and "b0" otherwise.
  send(std::string("set_pieces_3D:b") + (is3D ? "1" : "0"));
}
void QmChessGameAnalytics::challenge_menu_start() {
  send("challenge_menu_start");
}
void QmChessGameAnalytics::challenge_puzzle_reward() {
  send("challenge_puzzle_reward");
}
void QmChessGameAnalytics::challenge_game_reward() {
  send("challenge_game_reward");
}
void QmChessGameAnalytics::challenges_dailypuzzle_start() {
  send("challenges_dailypuzzle_start");
}
void QmChessGameAnalytics::menu_dailypuzzle_start() {
  send("menu_dailypuzzle_start");
}
void QmChessGameAnalytics::menu_exit() {
  send("menu_exit");
}
void QmChessGameAnalytics::bonus_coin_claim_free() {
  send("bonus_coin_claim_free");
}
void QmChessGameAnalytics::bonus_coin_claim_ad() {
  send("bonus_coin_claim_ad");
}
void QmChessGameAnalytics::bonus_undo_claim_free() {
  send("bonus_undo_claim_free");
}
void QmChessGameAnalytics::bonus_undo_claim_ad() {
  send("bonus_undo_claim_ad");
}
void QmChessGameAnalytics::bonus_hint_claim_free() {
  send("bonus_hint_claim_free");
}
void QmChessGameAnalytics::bonus_hint_claim_ad() {
  send("bonus_hint_claim_ad");
}
void QmChessGameAnalytics::bonus_game_hint_open() {
  send("bonus_game_hint_open");
}
void QmChessGameAnalytics::bonus_game_undo_open() {
  send("bonus_game_undo_open");
}
void QmChessGameAnalytics::bonus_mainmenu_open() {
  send("bonus_mainmenu_open");
}
void QmChessGameAnalytics::chest_won_nugget() {
  send("chest_won_nugget");
}
void QmChessGameAnalytics::customize_avatar() {
  send("customize_avatar");
}
void QmChessGameAnalytics::customize_frame() {
  send("customize_frame");
}
void QmChessGameAnalytics::customize_board() {
  send("customize_board");
}
void QmChessGameAnalytics::customize_pieces() {
  send("customize_pieces");
}
void QmChessGameAnalytics::collect_frame() {
  send("collect_frame");
}
void QmChessGameAnalytics::buy_board() {
  send("buy_board");
}
void QmChessGameAnalytics::buy_piece() {
  send("buy_piece");
}
// The rating is sent as the value, unchecked against any range, so all ratings share one id.
void QmChessGameAnalytics::rate_us(int rate) {
  send("rate_us", static_cast<float>(rate));
}
void QmChessGameAnalytics::error_engine_plays_badly(const std::string&) {
  send("err_engine_plays_badly");
}
// The id says "stuck" where the method says "freezes"; look for the id when searching the
// collected events.
void QmChessGameAnalytics::error_engine_freezes(const std::string&) {
  send("err_engine_stuck");
}
void QmChessGameAnalytics::crash() {
  send("crash");
}

// The flag is set only when a non-empty token arrives, so after an empty answer a later call asks
// again. Calls made while an answer is pending also ask again.
void QmChessGameAnalytics::GetNotificationToken() {
  if (oneGetNotificationBySessionDone) return;
  Ravelstone::GetNotificationToken(&QmChessGameAnalytics::tokenArrived);
}

void QmChessGameAnalytics::tokenArrived(const std::string& token) {
  // The previous token must be read before setAppToken replaces it, because NotifyViaURL compares
  // the two.
  const std::string oldToken = QmPlayerPrefs::getAppToken();
  if (token.empty()) {
    // "0" marks that no token was obtained; NotifyViaURL recognises it and sends nothing.
    QmPlayerPrefs::setAppToken("0");
    return;
  }
  QmPlayerPrefs::setAppToken(token);
  // Nothing is known here about the player's day, so the three flags are false and the state sent
  // is 0, or 2 if a daily puzzle was ever done.
  NotifyViaURL(oldToken, false, false, false);
  oneGetNotificationBySessionDone = true;
}

void QmChessGameAnalytics::NotifyViaURL(const std::string& oldToken, bool collectedAllFreebies,
                                        bool dailyPuzzleDone, bool dailyStreakIncremented) {
  // Each fact has its own bit, so any mix can be read back from the sum. All freebies collected, a
  // daily puzzle done before and today's done, with no streak increase, give 1 + 2 + 4 = 7. The
  // second bit comes from the preferences, not from an argument.
  const int state = (collectedAllFreebies ? 1 : 0) | (QmPlayerPrefs::getDailyPuzzleNumDone() > 0 ? 2 : 0) |
                    (dailyPuzzleDone ? 4 : 0) | (dailyStreakIncremented ? 8 : 0);
  const std::string token = QmPlayerPrefs::getAppToken();
  if (token.empty() || token == "0") return;
  // The old token is passed only if it differs from the current one, so a repeat with the same
  // token carries an empty text in its place. The state is sent as decimal text.
  Notify::NotifyViaURL(token, oldToken == token ? std::string() : oldToken, std::to_string(state));
}

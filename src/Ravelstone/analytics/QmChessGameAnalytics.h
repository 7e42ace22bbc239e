#pragma once

#include <string>

// One operation per analytics event: each builds its event id and sends it, with a value, as a design
// event of the game-analytics service through the bridge (dropped without the bridge's receiver). Also the
// push-token flow: the token is asked for once per run, stored, and registered with the push server.
// Main thread only.
class QmChessGameAnalytics {
 public:
  static void loading_start();
  static void loading_end();
  static void loading_timeout();
  static void streak_inprogress(float streak);

  static void game_start(int difficulty);
  static void game_start_unique(int difficulty);
  static void game_restart(int difficulty);
  static void game_complete(int difficulty);
  static void game_complete_unique(int difficulty);
  static void game_lost(int difficulty);
  static void game_lost_unique(int difficulty);
  static void game_draw(int difficulty);
  static void game_draw_unique(int difficulty);
  static void game_exit(int difficulty);
  static void game_app_exit(int difficulty);
  static void game_undos_used(int difficulty);
  static void game_hints_used(int difficulty);

  // `id` is the puzzle's own index as text, `numPuzzle` its number in the catalogue.
  static void puzzle_start(const std::string& id, int numPuzzle);
  static void puzzle_start_unique(const std::string& id, int numPuzzle);
  static void puzzle_complete(const std::string& id, int numPuzzle);
  static void puzzle_complete_unique(const std::string& id, int numPuzzle);
  static void puzzle_lost(const std::string& id, int numPuzzle);
  static void puzzle_lost_unique(const std::string& id, int numPuzzle);
  static void puzzle_hints_used(const std::string& id, int numPuzzle);
  static void puzzle_exit(const std::string& id, int numPuzzle);
  static void puzzle_enter_menu();

  static void lessons_enter_menu();
  // Sends the entering id again: the exit has no id of its own.
  static void lessons_exit();
  static void lessons_exo_exit();
  static void lessons_start(const std::string& id);
  static void lessons_complete(const std::string& id, int nStars);
  static void lessons_exo_start(const std::string& id, int idx);
  static void lessons_exo_complete(const std::string& id, int idx, int nStars);

  static void set_pieces_3D(bool is3D);
  static void challenge_menu_start();
  static void challenge_puzzle_reward();
  static void challenge_game_reward();
  static void challenges_dailypuzzle_start();
  static void menu_dailypuzzle_start();
  static void menu_exit();
  static void bonus_coin_claim_free();
  static void bonus_coin_claim_ad();
  static void bonus_undo_claim_free();
  static void bonus_undo_claim_ad();
  static void bonus_hint_claim_free();
  static void bonus_hint_claim_ad();
  static void bonus_game_hint_open();
  static void bonus_game_undo_open();
  static void bonus_mainmenu_open();
  static void chest_won_nugget();
  static void customize_avatar();
  static void customize_frame();
  static void customize_board();
  static void customize_pieces();
  static void collect_frame();
  static void buy_board();
  static void buy_piece();
  static void rate_us(int rate);
  // The position is not sent.
  static void error_engine_plays_badly(const std::string& fenStr);
  static void error_engine_freezes(const std::string& fenStr);
  static void crash();

  // Asks the publisher's SDK for the push token, until one has arrived in this run.
  static void GetNotificationToken();
  // Registers the stored token with the push server, with the player's day as a bit set: 1 all freebies
  // collected, 2 a daily puzzle ever done, 4 today's daily puzzle done, 8 the daily streak went up.
  static void NotifyViaURL(const std::string& oldToken, bool collectedAllFreebies, bool dailyPuzzleDone,
                           bool dailyStreakIncremented);

  // The token listener, as the bridge calls it.
  static void tokenArrived(const std::string& token);
  // Test seam: a new run.
  static void resetRun() { oneGetNotificationBySessionDone = false; }

  // The puzzle part of an id: page and place on the puzzle grid, or "various" from page 20 on.
  static std::string puzzleSuffix(const std::string& id, int numPuzzle);

 private:
  static inline bool oneGetNotificationBySessionDone = false;
};

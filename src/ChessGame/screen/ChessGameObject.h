#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChessGame/commands/HintSearch.h"
#include "ChessGame/commands/MoveReview.h"
#include "ChessGame/commands/UndoHintStock.h"
#include "ChessGame/game/GameModel.h"
#include "ChessGame/game/GameRequest.h"
#include "ChessGame/opponent/ComputerOpponent.h"
#include "ChessGame/rules/GameEndRules.h"
#include "ChessGame/screen/ChessGameOpponentLink.h"
#include "Quillmarsh/utils/ExecuteOnMainThread.h"
#include "Quillmarsh/utils/QmTimer.h"
#include "Records/Puzzle.h"
#include "UI/Abstractions/SceneCanvasUI.h"
#include "chessapi/Fen.h"
#include "chessapi/Move.h"
#include "platform/scene/Routine.h"

class AudioManager;
class CancelMenuPanel;
class ChessBoardObject;
class ChessEndGamePopup;
class ChessGameButton;
class GameWinPanel;
class PopupBonuses;
class PuzzleIntroGamePanel;
class PuzzleLosePanel;
class QuitGamePanel;
class RateUsPopup;
class ResetGamePanel;
class ChessLoading;
class FadingMessage;
class LoadingDarkPanel;
class LanguageDictionary;

namespace platform::ui {
class Image;
class Text;
class Raycaster;
}  // namespace platform::ui

// The game screen: plays a game against the computer, or a puzzle, in its game model and shows it on its
// board view. It reads the game asked for from the state object's hand-over fields when it shows, plays
// into the model each move the board asks for before the board shows it, decides the end of the game,
// keeps the unfinished game saved, and starts the computer's turn. Main-thread use; engine answers reach
// it only through posted actions.
class ChessGameObject : public platform::Clonable<ChessGameObject, Chess::UI::Abstractions::SceneCanvasUI> {
 public:
  using GameFinished = GameEndRules::GameFinished;
  using DrawReason = GameEndRules::DrawReason;
  enum UcoGoType : int32_t { depth = 0, timeMillis = 1 };

  // Set by the scene.
  int32_t _dbgForceVictory = 0;
  platform::ui::Text* _title = nullptr;
  platform::ui::Text* _subTitle = nullptr;
  ChessBoardObject* _chessBoardObject = nullptr;
  ChessLoading* _loading = nullptr;
  LoadingDarkPanel* _loadingPanel = nullptr;
  platform::GameObject* _yourTurnText = nullptr;
  // The turn marker of each colour; the user's shows.
  platform::GameObject* _yourTurnWhite = nullptr;
  platform::GameObject* _yourTurnBlack = nullptr;
  platform::GameObject* _buttonsPanelLayout = nullptr;
  platform::GameObject* _buttonsPanelLayoutNav = nullptr;
  platform::GameObject* _buttonsPanelLayoutPuzzle = nullptr;
  // The two faces of the review's autoplay button: play while it stands, pause while it plays.
  platform::ui::Image* _buttonsPanelImageNotPlaying = nullptr;
  platform::ui::Image* _buttonsPanelImagePlaying = nullptr;
  PuzzleIntroGamePanel* _puzzleIntroPanel = nullptr;
  PuzzleLosePanel* _puzzleYouLoseGamePanel = nullptr;
  // The puzzle's introduction: where it comes from, the side the user plays, the goal.
  platform::ui::Text* _puzzleIntroTitle = nullptr;
  platform::ui::Text* _puzzleIntroContent = nullptr;
  platform::ui::Text* _puzzleIntroContent1 = nullptr;
  ChessGameButton* _buttonsPanelUndoRestart = nullptr;
  ChessGameButton* _buttonsPanelUndoButton = nullptr;
  ChessGameButton* _buttonsPanelHintButton = nullptr;
  ChessGameButton* _buttonsPanel2HintButton = nullptr;
  platform::GameObject* _buttonsPanelLayout2 = nullptr;
  ChessEndGamePopup* chessEndGamePopup = nullptr;
  PopupBonuses* _bonusPopup = nullptr;
  RateUsPopup* rateUs = nullptr;
  ResetGamePanel* _resetGamePanel = nullptr;
  QuitGamePanel* _quitGamePanel = nullptr;
  CancelMenuPanel* _cancelGamePanel = nullptr;
  GameWinPanel* _gameWinPanel = nullptr;
  platform::GameObject* _gameWeeklyChallengeCompleted = nullptr;
  platform::GameObject* _gameLostDrawPanel = nullptr;
  platform::GameObject* _puzzleYouWonGamePanel = nullptr;
  platform::GameObject* _stalematePopupOpponent = nullptr;
  platform::GameObject* _stalematePopupAlly = nullptr;
  platform::GameObject* _stalematePopupAllyRewarded = nullptr;
  platform::GameObject* _logs = nullptr;
  platform::GameObject* _drawButton = nullptr;
  platform::GameObject* _drawProposal = nullptr;
  // Optional: the en passant information button and the explanation it opens.
  platform::GameObject* _enPassantButton = nullptr;
  platform::GameObject* _enPassantPopup = nullptr;
  FadingMessage* _message = nullptr;  // what the player must know, shown over the board a while
  AudioManager* audioManager = nullptr;
  UcoGoType _uciWhiteGoType = depth, _uciBlackGoType = depth;
  int32_t _uciWhiteDepth = 1, _uciBlackDepth = 1, _uciInitialDepth = 1;
  // The custom start of the next game, read when it starts; the game keeps its own.
  std::string initialFen;

  // Game state.
  bool _userWhite = false, _userBlack = false;
  int32_t _uciWhiteMillisecs = 500, _uciBlackMillisecs = 500, _uciInitialMillisecs = 1000;
  int32_t _uciWhiteMinMaxTime = 2000, _uciBlackMinMaxTime = 2000;
  // The undo and hint stocks (used and available), loaded when the screen shows.
  UndoHintStock _stock;
  float _numBeginnerHints = 0;
  // The game asked for, read from the hand-over fields each time the screen shows.
  GameRequest _request;
  // The game played: its position, its record, its level and its token.
  GameModel _game;
  // The recorded moves and the position before each, and the computer's level: the game's.
  const std::vector<tarnlock::Move>& _moves() const { return _game.moves(); }
  const std::vector<tarnlock::Fen>& _positions() const { return _game.positions(); }
  GameLevel _gameDifficulty() const { return _game.level(); }
  // The recorded move whose result the board shows; -1 for the start.
  int32_t _iPosition = -1;
  int32_t _color = 0;
  std::string _hintUciMove;
  std::string _ponderMove;
  std::shared_ptr<Chess::Puzzles::Puzzle> _puzzle;
  int32_t _puzzleIndex = 0, _puzzleMoveIndex = 0, _puzzleLevel = 0;
  bool _2DPieces = true;
  GameFinished _gameFinished = GameEndRules::NOT_FINISHED;
  DrawReason _drawReason = GameEndRules::NONE;
  std::shared_ptr<LanguageDictionary> instance;
  int32_t _delayForGameEndPopupPanel = 1500;
  int64_t _delayForGameEndPopupPanelStart = 0;
  int32_t _delayForPuzzleEndPopupPanel = 1000;
  int64_t _delayForPuzzleEndPopupPanelStart = 0;
  bool _puzzleWin = false;
  int32_t nAdsSeen = 0, nHintsUsed = 0;
  int32_t _fakeRandom = 0;
  int64_t _delayForBeginnerHints1stMove = 3000, _delayForBeginnerHints2_3Move = 4000;
  int64_t _delayForBeginnerHintsStart = 0;
  int32_t _beginnerHintsNumHandHintsGiven = 0;
  std::string _beginnerHintsMove;
  std::string _puzzlesEngineMove;
  platform::RoutineHandle soundCoroutine, puzzleAsyncEngineMoveCoroutine;
  int32_t _staleMateAnswer = 0;
  std::optional<std::vector<std::string>> _logsStr;
  ExecuteOnMainThread executeOnMainThread;

  // The computer side, made when the screen shows, and the engine's hint under way; a copy of the screen
  // starts without either.
  struct Opponent {
    std::unique_ptr<ChessGameOpponentLink> link;
    std::unique_ptr<ComputerOpponent> driver;
    HintSearch hint;
    Opponent() = default;
    Opponent(const Opponent&) {}
    Opponent& operator=(const Opponent&) = delete;
  } _opponent;

  void Show() override;
  void Hide() override;

  void Init();
  void initChessGameObject();
  void initColorEngineFromMainMenu();
  void resetGame(const std::string& fenStr, bool resetMovesPositions, bool shouldUpdateTurnCheck,
                 bool shouldIncrementGameRestart);
  void playAt(const tarnlock::Move& move, const void* src, bool notify, bool shouldUpdateTurnChecks);
  void updateTurnChecks(bool startProcessing);
  GameFinished isGameFinished();
  void onGameFinished(GameFinished gameResult, DrawReason drawReason);
  void updatePlayerPrefsGameState();
  void onStartProcessing();
  void onEndProcessing(bool hintButtonEnabled, bool showYourTurn);
  bool canUseFreeStalemateUndo() const;
  void onStaleMateChoice(int choice);
  void playSound(const std::string& sound, float delaySec);
  void incrementGameSetup();
  bool isUniqueGameSetup() const;
  std::string getGameSetupId() const;
  void printLog(const std::string& logs);
  void clearLogs();
  void handleEarlyGameMoveState(const tarnlock::Move& move);
  void CleanUp();

  bool isUserTurn() const;

  // Commands.
  void undoLastMove(int nUndos, bool triggerEngineUpdate);
  void onUndoButton();
  void onUndoButtonInfinite();
  void onDrawProposal();
  void onDrawProposalYes();
  void onDrawProposalNo();
  void onGameResetYes();
  void gotoMove(int iMove);
  void onNavFirst();
  void onNavPrevious();
  void onNavNext();
  void onNavLast();
  void onNavPlay();
  void onShowNavPanel(int isPuzzle, int gameResult);
  // Shows the en passant information button after an en passant capture: the last move's, or the user's
  // move before the computer's reply; never while the computer counts down to a draw offer.
  void updateEnPassantButton();
  void onEnPassantButtonClick();
  // Turns the board to `whiteSide` and shows the turn marker of that colour.
  void flipBoard(bool whiteSide);
  void triggerUseHint(bool updateHintNumber, int helperLevel);
  void onHintButton();
  void onUndoButtonEmpty();
  void onHintButtonEmpty();
  void onRestartButton();
  void onGameQuit();
  void onGameQuitYes();
  void onGameResume();
  void onBackButton();
  void onGameEndMenuButton();
  void onGameEndTryAgainButton();
  void onGameEndNewGameButton();
  void onGameEndGameViewButton();
  void onGameEndNextIALevelButton();
  void onGameEndShowWeeklyChallengePopup();
  void onPuzzleIntroPanelCross();
  void onWatchAd();
  void onUpdateUndoHint();
  void updateButtonsLayout();
  void disableButtons();
  void hideEndGamePanels();
  bool canShowRateUsWindow() const;
  void updateString();
  void initTitle();
  // The goal line of a puzzle, from the number of its scripted moves.
  static std::string puzzleTitle(const Chess::Puzzles::Puzzle& puzzle);

  // Puzzles.
  void initChessPuzzle();
  void initPuzzleIntroPanel();
  void onStartPuzzle();
  void playAt(const std::string& scriptedMove);
  void showPuzzleFailEarly(const tarnlock::Move& move);
  void showFail(bool show, int xx, int yy);
  void onPuzzleResult(bool win);
  void onPuzzleWin();
  void onPuzzleLoose();
  void onGameEndNextLevelButton();
  void showDrawButton();
  void showMessage(const std::string& textKey);
  ComputerOpponent* opponent() const { return _opponent.driver.get(); }
  const MoveReview& review() const { return _review; }

 protected:
  void onUpdate() override;

 private:
  platform::Routine asyncUserPlayMove(tarnlock::Move move, int token);
  platform::Routine staleMateOffer(tarnlock::Move move, int token);
  platform::Routine delayedSound(std::string sound, float delaySec);
  // A move the board asks for: the game takes it, then the board plays it.
  void playRequestedMove(const tarnlock::Move& move, bool highlight, bool animate);
  void replayContinuedGame(const std::vector<tarnlock::Move>& moves);
  void frameEndOfGamePopup(int64_t now);
  void frameBeginnerHint(int64_t now);
  void frameLogs();
  platform::ui::Text* logText() const;
  void reportFreeze(int64_t elapsedMs) const;
  void setActive(platform::GameObject* object, bool active) const;
  void wireBoard();
  // A random book reply in a game from the standard start, legal on the board.
  std::optional<std::string> bookMove(bool filterPawnFirstMove) const;
  // The second engine's best move as the hint; a hint that finds nothing is given back when counted.
  void askEngineHint(bool counted);
  // Whether an undo may start: no move is animating or waiting for its recording.
  bool canUndoNow() const;
  // Takes back the user's last turn: the computer's reply with it when the user is to move.
  void undoUserTurn();
  void pollEngineHint(int64_t now);
  void showReviewRow();
  // The debug switch's result, counted as a real one.
  void forceResult();
  void showReviewStep(const MoveReview::Step& step);
  // The autoplay button's face follows whether the review plays.
  void showNavPlayFaces();
  void SubscribeToEvents();
  void UnsubscribeFromEvents();
  void setButton(ChessGameButton* button, bool enabled, int value) const;

  // Whether the engine's hint under way was counted (a hint that finds nothing is given back).
  bool _hintCounted = false;
  // The review of the finished game.
  MoveReview _review;
  std::vector<platform::Subscription> _subscriptions;
  // The scripted move at `index` of the puzzle's line, or nullptr past its end.
  const std::string* puzzleMove(int index) const;
  // 1 for a puzzle of the grid, 0 for the daily puzzle.
  int puzzleKind() const;
  bool puzzleWhiteToMove() const;
  void playPuzzleMove();
  // The introduction's three texts for the puzzle, in the current language.
  void writePuzzleIntroTexts();
  void onPuzzleMove(const tarnlock::Move& move);
  void askRefutation();
  platform::Routine refutationPause(std::string bestMove, int token);
  platform::Routine puzzleEngineMoveAsync(std::string bestMove, int token);
};

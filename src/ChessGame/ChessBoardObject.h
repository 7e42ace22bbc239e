#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ChessGame/ChessHandHint.h"
#include "UI/Abstractions/Activatable.h"
#include "chessapi/ChessBoard.h"
#include "chessapi/Fen.h"
#include "chessapi/KingCheckState.h"
#include "chessapi/Move.h"
#include "chessapi/Piece.h"
#include "chessapi/Position.h"
#include "platform/core/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/ui/DumpContributor.h"

class ChessArrowLayout;
class ChessGridObject;
class ChessPieceObject;
class ChessPiecesEaten;
class ChessPiecesTheme;
class ChessPromotionPanel;
class QmGridLayout;

// The interactive board: the position its owner gives it, shown through three square grids (pieces and
// dots; highlights and drag feedback; arrows). It turns the squares' taps and drags into selections, dots
// and move requests, plays every move its owner orders on its position and then on screen (animated or at
// once), marks check and mate, keeps the captured-pieces strips current, shows hint arrows and the hand,
// flips for a player of black, and tells its owner what happened through its callbacks. Main-thread use.
class ChessBoardObject : public platform::Clonable<ChessBoardObject, Chess::UI::Abstractions::Activatable>,
                         public platform::ui::DumpContributor {
 public:
  using MoveCallback = std::function<void(const tarnlock::Move&, const tarnlock::Fen&)>;
  // A move the board asks to play (the user's, or the computer's it was handed), legal on its position; the
  // owner plays it with `playAt(move, highlight, true, animate)` once its game has taken it.
  using MoveRequest = std::function<void(const tarnlock::Move&, bool highlight, bool animate)>;
  static constexpr float kDefaultDragOffset = -100;

  // The board's own pictures, used when no theme gives one: flat and relief sets by FEN letter order
  // "KQRBNPkqrbnp", and the lessons' star.
  std::array<platform::render::NamedSprite, 12> _sprites2D, _sprites3D;
  platform::render::NamedSprite _star;

  ChessGridObject* _gridPieces = nullptr;
  ChessGridObject* _gridCells = nullptr;
  ChessGridObject* _gridsArrow = nullptr;
  platform::GameObject* _clickBlocker = nullptr;
  QmGridLayout* _xAxis = nullptr;
  QmGridLayout* _yAxis = nullptr;
  ChessPromotionPanel* _chessPromotionPanel = nullptr;
  ChessArrowLayout* _hintArrow = nullptr;
  ChessHandHint* _handHint = nullptr;
  ChessPieceObject* _dragPiece = nullptr;
  std::string fen;
  bool _canUserMoveWhitePieces = true;
  bool _canUserMoveBlackPieces = true;
  platform::GameObject* _moveDotPrefab = nullptr;
  platform::GameObject* _yellowCellHintPrefab = nullptr;
  platform::render::NamedSprite _userHintSprite, _engineHintSprite;
  platform::render::NamedSprite _legalDotMoveSprite, _castleDotMoveSprite, _previewDotMoveSprite;
  // The legal destination that takes a piece: a ring around it rather than a dot over it.
  platform::render::NamedSprite _captureDotMoveSprite;
  platform::GameObject* _chessArrowPrefab = nullptr;
  ChessPiecesEaten* chessPiecesEatenTop = nullptr;
  ChessPiecesEaten* chessPiecesEatenBot = nullptr;
  bool canDisplayMovablePieces = true;
  std::string themeId;
  int numSetFens = 0;
  MoveCallback onPlayAt, onPlayAtStarted;
  std::vector<std::function<void()>> onPlayerMoveMade;
  std::function<void()> onEngineMoveMade;
  std::function<void(tarnlock::Position)> onTouchPosition;
  // Without an owner's answer the board plays its requests itself.
  MoveRequest onMoveRequest;
  platform::ui::Vec2 dbgDragOffset{kDefaultDragOffset, kDefaultDragOffset};

  ChessBoardObject() = default;
  ChessBoardObject(const ChessBoardObject& other);
  void remapAfterClone(const platform::CloneMap& map) override;

  void Activate() override;
  void Deactivate() override;

  // Owners.
  void Init();
  // Lays the grids and labels, which stay frozen between, out again at the board's size: at Init and when
  // the board's rectangle changed size (the window was resized).
  void layOutFrozenGrids();
  void setFen(const std::string& text);
  void playAt(const tarnlock::Move& move, bool highlight, bool notify, bool animate);
  void enginePlayAt(const std::string& engineMove, int level);
  tarnlock::Move getMoveFromEngineString(const std::string& text) const;
  std::optional<tarnlock::Move> getRandomMove() const;
  bool isWhiteTurn() const { return _chessBoard.isWhiteTurn(); }
  void setWhiteTurn(bool white);
  tarnlock::KingCheckState getKingCheckState() const { return _chessBoard.getKingCheckState(); }
  const tarnlock::ChessBoard& getChessBoard() const { return _chessBoard; }
  const std::string& getFen() const { return fen; }
  void setUserMovePieceFromBoard(bool white, bool allowed);
  bool canUserMovePieceFromBoard(bool white) const;
  void updatePlayableStateOfPiece();
  void showCellsLegalMovesPreview(tarnlock::Position square);
  void UpdateSelectedPiecesLegalMovesHint();
  ChessPieceObject* getChessPieceObject(tarnlock::Position square) const;
  void flipBoard(bool whiteAtBottom);
  bool isFlipped() const { return _isFlipped; }
  void setHighlighMove(const tarnlock::Move& move);
  void setHighlightPosition(tarnlock::Position square);
  std::vector<ChessPieceObject*> getChessPieceObjects() const;
  void clearHighlightedPositions();
  bool hasHighlightedPositions() const;
  void showHintArrow(tarnlock::Position source, tarnlock::Position destination, bool red);
  void hideHintArrows();
  bool isShowingHintArrow() const;
  const std::vector<ChessArrowLayout*>& chessArrows() const { return _chessArrows; }
  void showHintHand(ChessHandHint::Type type, tarnlock::Position source, tarnlock::Position destination);
  void hideHintHand();
  bool isShowingHintHand() const;
  void setClickBlocker(bool block);
  void update2DPieces();
  void clearPieces();
  void setPiece(tarnlock::Piece piece, tarnlock::Position square);
  bool hasMoveFullyFinished() const { return _hasMoveFullyFinished; }
  bool hasNextMove() const { return _nextMove.isValid(); }

  // Squares and pieces.
  void touchPosition(tarnlock::Position square, bool hideHandHint);
  void dragPosition(tarnlock::Position square, int state, platform::ui::Vec2 pointer);
  bool isDragging() const;
  platform::render::SpritePtr getPieceSpritePrefab(tarnlock::Piece piece, float& scale,
                                                   platform::ui::Vec2& offset, bool& is2D);
  platform::render::SpritePtr getMoveDotSprite(bool capture) const;
  platform::render::SpritePtr getCastleMoveDotSprite() const;
  platform::render::SpritePtr getYellowCellHintSprite() const;

  void addDumpLines(std::vector<std::string>& lines) const override;

 protected:
  void onCreated() override;
  void onStarted() override;
  void onEnabled() override;
  void onUpdate() override;

 private:
  bool IsUserTurn() const;
  // Tells the grids' cells and the floating piece which board they belong to.
  void handDown();
  void followSettings();
  bool hasPermission(bool white) const { return white ? _canUserMoveWhitePieces : _canUserMoveBlackPieces; }
  void playUserMove(tarnlock::Position source, tarnlock::Position destination, bool highlight, bool animate);
  // A user move from source to destination: played, or left to the promotion chooser.
  void startUserMove(tarnlock::Position source, tarnlock::Position destination, bool animate);
  void updateFromMove(const tarnlock::Move& move, bool animate, std::function<void()> completion);
  void requestMove(const tarnlock::Move& move, bool highlight, bool animate);
  void hideIndicators();
  void redraw();
  void setShowMovablePieces(bool show);
  void updateCheckStatePanel(bool withAttackers);
  void resetCheckMarks();
  void reorderCells();
  void refuse(ChessPieceObject* widget, bool failSound);
  void showDragFeedback(tarnlock::Position source, platform::ui::Vec2 pointer, bool update);
  ChessPiecesTheme* theme();

  std::string _fen;
  tarnlock::ChessBoard _chessBoard;
  tarnlock::Piece _promotionPiece = tarnlock::Piece::empty();
  tarnlock::Move _nextMove;
  bool _isFlipped = false;
  bool _showMovablePieces = false;
  bool _showPiecesMoves = false;
  std::vector<ChessArrowLayout*> _chessArrows;
  bool _hasMoveFullyFinished = true;
  tarnlock::Position _dragPiecePosition = tarnlock::Position::end();
  platform::ui::Vec2 _lastPointer;
  ChessPiecesTheme* _chessPiecesTheme = nullptr;
};

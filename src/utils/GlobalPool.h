#pragma once

#include <memory>
#include <unordered_map>

#include "ChessGame/ChessPieceObject.h"
#include "chessapi/Piece.h"
#include "utils/UIPool.h"

namespace Chess::Util::Pooling {

// The scene's one pool of piece widgets: spare widgets live hidden under a container; every board
// cell takes its widget from here and gives it back when its square empties. A second pool removes
// itself. Main-thread use.
class GlobalPool : public platform::Clonable<GlobalPool> {
 public:
  platform::GameObject* _chessPieceObjectsContainer = nullptr;
  ChessPieceObject* _chessPiecePrefab = nullptr;

  static GlobalPool* Instance() { return _instance; }

  // A shown widget, or nullptr when the pool can give none; the caller sets its piece.
  ChessPieceObject* GetChessPiece();
  ChessPieceObject* GetChessPiece(tarnlock::Piece) { return GetChessPiece(); }
  // Hidden and reset; left where it stands in the scene tree until lent again.
  void ReturnChessPiece(ChessPieceObject* widget);
  UIPool<ChessPieceObject>* ChessPiecePool() { return _chessPiecePool.get(); }

  GlobalPool() = default;
  GlobalPool(const GlobalPool& other);

 protected:
  void onCreated() override;
  void onStarted() override;
  void onDestroyed() override;

 private:
  void ensurePool();

  static inline GlobalPool* _instance = nullptr;
  std::unique_ptr<UIPool<ChessPieceObject>> _chessPiecePool;
  std::unordered_map<ChessPieceObject*, UIPool<ChessPieceObject>*> _chessPieceOwners;
};

}  // namespace Chess::Util::Pooling

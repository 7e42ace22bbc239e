/*
 * Lends piece widgets from one pool, built at the start or at the first request, whichever comes
 * first, and records each lent widget's pool so that a return reaches it.
 */
#include "utils/GlobalPool.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

namespace Chess::Util::Pooling {

// The pool and the owner records are not copied: a copy builds its own from the same container and
// prefab.
GlobalPool::GlobalPool(const GlobalPool& other)
    : Clonable(other),
      _chessPieceObjectsContainer(other._chessPieceObjectsContainer),
      _chessPiecePrefab(other._chessPiecePrefab) {}

void GlobalPool::onCreated() {
  if (_instance != nullptr && _instance != this) {
    platform::Scene* scene = gameObject().scene();
    if (scene != nullptr && scene->runtime() != nullptr) scene->runtime()->destroy(gameObject());
    return;
  }
  _instance = this;
}

void GlobalPool::onStarted() {
  ensurePool();
}

void GlobalPool::onDestroyed() {
  // A duplicate being destroyed must leave the first pool registered.
  if (_instance == this) _instance = nullptr;
}

void GlobalPool::ensurePool() {
  if (_chessPiecePool) return;
  _chessPiecePool = std::make_unique<UIPool<ChessPieceObject>>(
      UIPool<ChessPieceObject>::FromChildren(_chessPieceObjectsContainer, true, _chessPiecePrefab));
}

ChessPieceObject* GlobalPool::GetChessPiece() {
  ensurePool();
  ChessPieceObject* widget = _chessPiecePool->Get();
  if (widget != nullptr) _chessPieceOwners[widget] = _chessPiecePool.get();
  return widget;
}

void GlobalPool::ReturnChessPiece(ChessPieceObject* widget) {
  if (widget == nullptr) return;
  if (auto owner = _chessPieceOwners.find(widget); owner != _chessPieceOwners.end()) {
    owner->second->Return(widget, false);
    _chessPieceOwners.erase(owner);
  } else if (_instance != nullptr && _instance->_chessPiecePool) {
    _instance->_chessPiecePool->Return(widget, false);
  }
  // Runs even for a widget that no pool took back.
  widget->ResetState();
}

}  // namespace Chess::Util::Pooling

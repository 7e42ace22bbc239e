#pragma once

#include "UI/Abstractions/CustomQuellant.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// A legal-move dot on a cell: the regular picture, or the castling one for a king's castling square.
// It shows only while the player's setting for showing piece moves is on.
class ChessCellHintObject : public platform::Clonable<ChessCellHintObject, CustomQuellant> {
 public:
  platform::ui::Image* _bg = nullptr;
  platform::ui::Image* _bg2 = nullptr;
  platform::ui::Color _color{1, 1, 1, 1};
  bool _alternative = false;

  void setShown(bool show, bool animate);
  bool isShown() const { return _ratio >= 1; }
  void SetSprites(const platform::render::SpritePtr& regularDot,
                  const platform::render::SpritePtr& castlingDot);
  void remapAfterClone(const platform::CloneMap& map) override;

 protected:
  void onCreated() override;

 private:
  void setBackground();
  float _ratio = 0;
};

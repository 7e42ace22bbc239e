#pragma once

namespace Chess::UI::Abstractions {

// Work that starts when its screen is shown and stops when the screen is hidden.
class IActivatable {
 public:
  virtual ~IActivatable() = default;
  virtual bool IsActive() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

}  // namespace Chess::UI::Abstractions

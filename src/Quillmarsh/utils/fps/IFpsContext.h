#pragma once

// A component that asks for a frame rate while it animates.
class IFpsContext {
 public:
  virtual ~IFpsContext() = default;
  virtual int GetFps() = 0;
};

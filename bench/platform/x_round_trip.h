// A round trip to the X server an SDL window is shown on, so that a benchmark iteration ends
// only once the server holds its pixels.
#pragma once

#include <cstdint>

namespace zel::bench {

class XRoundTrip {
 public:
  // The X connection of the SDL window `window_id`; none when it is not on X.
  explicit XRoundTrip(uint32_t window_id);

  bool OnX() const { return display_ != nullptr; }
  // Returns once the X server has handled every request sent so far; nothing off X.
  void Run() const;

 private:
  void* display_ = nullptr;
};

}  // namespace zel::bench

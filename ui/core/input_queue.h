// The pending input of a surface, in arrival order. A drain takes only what was queued when
// it began: events posted while it runs (by the handlers) wait for the next one, so a handler
// that posts input cannot keep a dispatch from returning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "ui/core/input.h"

namespace zel::ui {

class InputQueue {
 public:
  void Post(const InputEvent& event) { queue_.push_back({next_seq_++, event}); }
  size_t Size() const { return queue_.size(); }

  // Where a drain beginning now ends.
  uint64_t Mark() const { return next_seq_; }
  // The next event queued before `mark`, taken out; nullopt once there is none. Nested drains
  // share the queue, so each event is taken once.
  std::optional<InputEvent> TakeBefore(uint64_t mark) {
    if (queue_.empty() || queue_.front().seq >= mark) return std::nullopt;
    const InputEvent event = queue_.front().event;
    queue_.pop_front();
    return event;
  }

 private:
  struct Queued {
    uint64_t seq;
    InputEvent event;
  };
  std::deque<Queued> queue_;
  uint64_t next_seq_ = 0;
};

}  // namespace zel::ui

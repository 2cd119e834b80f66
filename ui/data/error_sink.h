// Where the errors a handler throws go instead of escaping into the dispatch, so that no
// handler can take the host down. Standard error by default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace zel::ui {

using ErrorSink = std::function<void(const std::exception& error)>;

// A failure a caller chose to skip rather than report (a control's build step that the design
// lets fail). Kept for a debug build or a test to read; never printed.
struct SwallowedError {
  std::string source;             // a zel::Error's source; "" for any other exception
  std::string description;        // a zel::Error's description, else what() or "unknown exception"
  std::optional<int32_t> number;  // a zel::Error's number
};
using SwallowRecorder = std::function<void(const SwallowedError& error)>;

class HandlerErrors {
 public:
  HandlerErrors();

  // An empty sink restores the default.
  void SetSink(ErrorSink sink);
  // Never throws: a sink that throws is ignored.
  void Report(const std::exception& error) const;

  // Keeps the exception being handled (call it inside a catch block) among the last
  // kSwallowedKept swallowed failures and tells the recorder, if any. Never throws and never
  // reaches the sink.
  void RecordSwallowed() const noexcept;
  static constexpr size_t kSwallowedKept = 32;
  // Oldest first.
  const std::deque<SwallowedError>& Swallowed() const { return swallowed_; }
  void ClearSwallowed() { swallowed_.clear(); }
  // Told of every swallowed failure as it is recorded; an empty one tells no one.
  void SetSwallowRecorder(SwallowRecorder recorder) { recorder_ = std::move(recorder); }

  // Runs `handler`, reporting what it throws; `what` names the handler for an exception
  // that is not a std::exception.
  template <typename Handler>
  void Run(Handler&& handler, const char* what) const {
    try {
      handler();
    } catch (const std::exception& e) {
      Report(e);
    } catch (...) {
      Report(std::runtime_error(what));
    }
  }

 private:
  ErrorSink sink_;
  // Recording is no change of the sink's state a caller could see through Report.
  mutable std::deque<SwallowedError> swallowed_;
  SwallowRecorder recorder_;
};

}  // namespace zel::ui

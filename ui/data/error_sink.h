// Where the errors a handler throws go instead of escaping into the dispatch, so that no
// handler can take the host down. Standard error by default.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

namespace zel::ui {

using ErrorSink = std::function<void(const std::exception& error)>;

class HandlerErrors {
 public:
  HandlerErrors();

  // An empty sink restores the default.
  void SetSink(ErrorSink sink);
  // Never throws: a sink that throws is ignored.
  void Report(const std::exception& error) const;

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
};

}  // namespace zel::ui

#include "ui/data/error_sink.h"

#include <cstdio>

#include "ui/data/error.h"

namespace zel::ui {
namespace {

void PrintToStderr(const std::exception& error) {
  std::fprintf(stderr, "zel: error in an event handler: %s\n", error.what());
}

}  // namespace

HandlerErrors::HandlerErrors() : sink_(PrintToStderr) {}

void HandlerErrors::SetSink(ErrorSink sink) {
  sink_ = sink ? std::move(sink) : ErrorSink(PrintToStderr);
}

void HandlerErrors::Report(const std::exception& error) const {
  try {
    sink_(error);
  } catch (...) {
    // A sink that throws must not take the dispatch down with it.
  }
}

namespace {

SwallowedError Describe(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Error& e) {
    return {e.Source(), e.Description(), e.Number()};
  } catch (const std::exception& e) {
    return {"", e.what(), std::nullopt};
  } catch (...) {
    return {"", "unknown exception", std::nullopt};
  }
}

}  // namespace

void HandlerErrors::RecordSwallowed() const noexcept {
  const std::exception_ptr failure = std::current_exception();
  if (!failure) return;
  try {
    if (swallowed_.size() == kSwallowedKept) swallowed_.pop_front();
    swallowed_.push_back(Describe(failure));
    if (recorder_) recorder_(swallowed_.back());
  } catch (...) {
    // Out of memory or a recorder that throws: the failure stays swallowed all the same.
  }
}

}  // namespace zel::ui

#include "ui/data/error_sink.h"

#include <cstdio>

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

}  // namespace zel::ui

/*
 * Builds an exception that carries its number, source and description both as fields and joined in
 * one what() text.
 */
#include "ui/data/error.h"

#include <utility>

namespace zel::ui {
namespace {

std::string Compose(int32_t number, const std::string& source, const std::string& description) {
  return "error " + std::to_string(number) + " (" + source + "): " + description;
}

}  // namespace

Error::Error(int32_t number, std::string source, std::string description)
    : std::runtime_error(Compose(number, source, description)),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

}  // namespace zel::ui

// A picture of the demo window in each theme, assembled from the generated pieces the way the
// control places them, for judging the art by eye. Not part of the committed output.
#pragma once

#include <filesystem>

namespace zel::art {

// Writes FILE at 1x and, beside it, the same picture at 2x.
void WritePreview(const std::filesystem::path& file);

}  // namespace zel::art

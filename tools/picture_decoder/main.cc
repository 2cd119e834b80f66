// zel-picture-decoder: decodes the one picture it is handed on standard input (a socket) and
// writes the pixels back on it. The host starts it for each SVG drawing so that librsvg runs
// apart from the host: an abort, a crash or a drawing without end costs this process alone.
// Before it reads a byte it drops every inherited descriptor and limits its resources; once
// its libraries are set up it can no longer open, connect or start anything.
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "tools/picture_decoder/svg_drawing.h"
#include "ui/pictures/decoder_protocol.h"
#include "ui/platform/confinement.h"
#include "ui/platform/helper_channel.h"

namespace zel::picture_decoder {
namespace {

#if defined(ZEL_SANITIZER_BUILD) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers reserve terabytes of address space for their shadow memory.
constexpr uint64_t kAddressSpaceBytes = 0;
#else
// The largest picture allowed is 256 MiB of pixels, held as cairo's surface, as the reply's
// pixels and as the reply's bytes, and a filter may want surfaces of that size of its own.
constexpr uint64_t kAddressSpaceBytes = uint64_t{2} << 30;
#endif

// The host kills the helper after 2 s of wall time; the CPU limit catches what threads would
// spend meanwhile, and lies above the wall time so that a drawing on one thread meets the
// wall first.
constexpr platform::ResourceLimits kLimits{kAddressSpaceBytes, 3, 16};

[[noreturn]] void Finish(ui::DecoderReply reply, bool confined) {
  reply.confined = confined;
  platform::WriteToHost(ui::EncodeDecoderReply(reply));
  platform::EndHelper();
}

[[noreturn]] void Refuse(std::string message) {
  ui::DecoderReply reply;
  reply.message = std::move(message);
  Finish(std::move(reply), false);
}

std::vector<uint8_t> ReadRequest() {
  std::vector<uint8_t> data(ui::kDecoderRequestHeaderBytes);
  if (!platform::ReadFromHost(data)) Refuse("the request is cut short");
  std::string why;
  const std::optional<size_t> size = ui::DecoderRequestSize(data, why);
  if (!size) Refuse("the request is not one this decoder reads: " + why);
  data.resize(*size);
  if (!platform::ReadFromHost(std::span(data).subspan(ui::kDecoderRequestHeaderBytes))) {
    Refuse("the request is cut short");
  }
  return data;
}

[[noreturn]] void Run() {
  platform::CloseInheritedDescriptors();
  if (!platform::LimitResources(kLimits)) Refuse("the SVG decoder cannot limit its resources");
  const std::vector<uint8_t> data = ReadRequest();
  std::string why;
  const std::optional<ui::DecoderRequest> request = ui::ParseDecoderRequest(data, why);
  if (!request) Refuse("the request is not one this decoder reads: " + why);
  PrepareSvgLibraries();
  if (!platform::LimitOpenFiles(kLimits)) Refuse("the SVG decoder cannot limit its files");
  const bool confined = platform::ForbidReachingOutside();
  Finish(DrawSvg(*request), confined);
}

}  // namespace
}  // namespace zel::picture_decoder

int main() {
  try {
    zel::picture_decoder::Run();
  } catch (const std::bad_alloc&) {
    zel::picture_decoder::Refuse("the SVG decoder ran out of its memory limit");
  }
}

/*
 * Finds the decoder helper program, runs it as a separate process on one SVG and turns the outcome
 * into a drawing or a kErrInvalidPicture. FindSvgHelper gets the folder of the module and
 * FindSvgHelperFrom tries the places SvgHelperPlaces lists. RunSvgHelper then encodes a request,
 * runs the helper under time and reply limits and parses what comes back. Nothing is kept between
 * runs.
 */
#include "ui/pictures/svg_helper.h"

#include <optional>

#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "ui/pictures/picture_limits.h"
#include "ui/platform/helper_process.h"
#include "ui/platform/process.h"

namespace zel::ui {
namespace {

#if defined(ZEL_SANITIZER_BUILD) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw Error(kErrInvalidPicture, kToolkitSource, std::string(name) + ": " + std::string(reason));
}

// Nothing of the host's environment but, in a sanitizer build, what the sanitizer runtime
// reads (without the leak check, which cannot run under the helper's filter). librsvg
// would start a thread per processor for some filters; one is enough for an icon.
std::vector<std::string> HelperEnvironment() {
  std::vector<std::string> environment{"RAYON_NUM_THREADS=1"};
  if (!kSanitized) return environment;
  for (const char* variable : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
    std::string value = platform::EnvironmentValue(variable).value_or("");
    if (std::string_view(variable) == "ASAN_OPTIONS") {
      // Added last, after the option separator, because a later setting overrides an earlier one:
      // "verbosity=1" becomes "verbosity=1:detect_leaks=0". This variable is therefore passed even
      // when the host has not set it.
      value += value.empty() ? "detect_leaks=0" : ":detect_leaks=0";
    }
    if (!value.empty()) environment.push_back(std::string(variable) + "=" + value);
  }
  return environment;
}

// Also words the runs that ended normally but sent no reply, so exit status 0 can appear in the
// message.
std::string Stopped(const platform::HelperRun& run) {
  const std::string code = std::to_string(run.code);
  switch (run.end) {
    case platform::HelperRun::End::kExited:
      return "the SVG decoder stopped (exit status " + code + ")";
    case platform::HelperRun::End::kSignalled:
      return "the SVG decoder stopped (signal " + code + ")";
    case platform::HelperRun::End::kCpuLimit:
      return "the SVG decoder ran out of its CPU time limit";
    case platform::HelperRun::End::kTimedOut:
      return "the drawing takes longer than " + std::to_string(kSvgTimeLimitMs) + " ms to render";
    case platform::HelperRun::End::kReplyTooLarge:
      return "the SVG decoder sent a malformed reply: it is too long";
    case platform::HelperRun::End::kUnreaped:
      return "the SVG decoder stopped before it replied";
    // Leaves the switch for the return below, the one message that carries the run's own failure
    // text.
    case platform::HelperRun::End::kNotStarted:
      break;
  }
  return "the SVG decoder could not be started: " + run.failure;
}

}  // namespace

std::vector<std::string> SvgHelperPlaces(const std::string& module_dir) {
  const std::string tail = "libexec/zelribbon/" + std::string(kSvgHelperName);
  std::vector<std::string> places{module_dir + "/../" + tail};
#ifdef ZEL_LIBRARY_TO_HELPER
  const std::string installed =
      module_dir + "/" + ZEL_LIBRARY_TO_HELPER + "/" + std::string(kSvgHelperName);
  // The comparison is of text, not of resolved paths; it keeps an identical place from being tried
  // and reported twice.
  if (installed != places.front()) places.push_back(installed);
#endif
#ifdef ZEL_BUILD_TREE_DIR
  // The build's programs and tests lie in folders of every depth below the build tree.
  const std::string tree = ZEL_BUILD_TREE_DIR;
  // The slash keeps a sibling folder out: with a tree of /work/build, a module in /work/build2
  // does not match.
  if (module_dir.starts_with(tree + "/")) places.push_back(tree + "/" + tail);
#endif
  return places;
}

std::string FindSvgHelperFrom(const std::string& module_dir, std::string_view name) {
  const std::vector<std::string> places = SvgHelperPlaces(module_dir);
  std::string looked_in;
  for (const std::string& place : places) {
    // The first runnable file wins, so the order of the places is their priority. The list of
    // places is used only if none of them matches.
    if (platform::IsRunnableFile(place)) return place;
    looked_in += (looked_in.empty() ? "" : " and ") + place;
  }
  Fail(name, "the SVG decoder helper is not installed: looked in " + looked_in);
}

std::string FindSvgHelper(std::string_view name) {
  // The address of a function defined here leads to the module this code was linked into, which
  // need not be the host's main program.
  const std::optional<std::string> module_dir =
      platform::ModuleDirectory(reinterpret_cast<const void*>(&SvgHelperPlaces));
  if (!module_dir)
    Fail(name, "the SVG decoder helper cannot be found: the library's folder is unknown");
  return FindSvgHelperFrom(*module_dir, name);
}

DecoderReply RunSvgHelper(const std::string& helper, std::span<const uint8_t> bytes, int width,
                          int height, std::string_view name) {
  if (!platform::HelperProcessesSupported()) {
    Fail(name, "SVG pictures cannot be decoded on this system: it runs no decoder helper");
  }
  const std::vector<uint8_t> request =
      EncodeDecoderRequest(DecoderOperation::kSvg, width, height, bytes);
  const platform::HelperRun run = platform::RunHelper(
      helper, request, HelperEnvironment(), kSvgTimeLimitMs, MaxDecoderReplyBytes(), kSanitized);
  // An unreaped helper has no exit status to judge by, so its reply is left to the parser. A known
  // non-zero status is refused even when a reply arrived.
  const bool whole = (run.end == platform::HelperRun::End::kExited && run.code == 0) ||
                     run.end == platform::HelperRun::End::kUnreaped;
  if (!whole || run.reply.empty()) Fail(name, Stopped(run));
  std::string why;
  std::optional<DecoderReply> reply = ParseDecoderReply(run.reply, width, height, why);
  if (!reply) Fail(name, "the SVG decoder sent a malformed reply: " + why);
  // A well-formed reply can still be a refusal; the helper's own message then becomes the error's
  // reason.
  if (!reply->drawn) Fail(name, reply->message);
  // Without the move, returning the optional's content would copy all the pixels.
  return std::move(*reply);
}

}  // namespace zel::ui

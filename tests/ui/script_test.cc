/*
 * Feeds script text to ParseScript and compares the resulting commands whole, then checks what
 * happens when the input is bad. Malformed text must raise a file format error whose message names
 * the line, and a path that LoadScript cannot read must raise a file I/O error that starts with
 * the path. Most of the cases sit in parameter tables, so a new one is usually a new row with a
 * unique name.
 */
#include "ui/script/script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/platform/test_calls.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"

namespace zel::ui {
namespace {

// Leaves the other fields at their defaults. As whole commands are compared, a parser that fills
// in a field the command does not use fails too.
ScriptCommand Cmd(ScriptOp op, int line) {
  ScriptCommand c;
  c.op = op;
  c.line = line;
  return c;
}

TEST(ParseScriptTest, ReadsEveryCommandSkippingCommentsAndBlankLines) {
  const std::vector<ScriptCommand> got = ParseScript(
      "# hover, then press\n"
      "\n"
      "move 10 -20   # trailing comment\r\n"
      "down\n"
      "  up right\n"
      "down middle\n"
      "click 3 4\n"
      "wait 500\n"
      "shot out dir/frame 1.png\n");
  std::vector<ScriptCommand> want;
  want.push_back(Cmd(ScriptOp::kMove, 3));
  want.back().x = 10;
  want.back().y = -20;
  // No button is set here: a bare "down" must give the same button as a default ScriptCommand.
  want.push_back(Cmd(ScriptOp::kDown, 4));
  want.push_back(Cmd(ScriptOp::kUp, 5));
  want.back().button = MouseButton::kRight;
  want.push_back(Cmd(ScriptOp::kDown, 6));
  want.back().button = MouseButton::kMiddle;
  want.push_back(Cmd(ScriptOp::kClick, 7));
  want.back().x = 3;
  want.back().y = 4;
  want.push_back(Cmd(ScriptOp::kWait, 8));
  want.back().ms = 500;
  want.push_back(Cmd(ScriptOp::kShot, 9));
  // A file name runs on over blanks, unlike the arguments of the other commands, which are split
  // at them.
  want.back().path = "out dir/frame 1.png";
  EXPECT_EQ(got, want);
}

TEST(ParseScriptTest, ReadsKeysWithTheirModifiers) {
  // Key and modifier names are accepted in either case, "Alt" as well as "shift+tab", whereas
  // command words are not: "MOVE" is refused further down.
  const std::vector<ScriptCommand> got = ParseScript("key Alt\nkey shift+tab # back\nkey 7\n");
  std::vector<ScriptCommand> want;
  want.push_back(Cmd(ScriptOp::kKey, 1));
  want.back().key = {Key::kAlt};
  want.push_back(Cmd(ScriptOp::kKey, 2));
  want.back().key = {Key::kTab, KeyModifiers::kShift};
  want.push_back(Cmd(ScriptOp::kKey, 3));
  want.back().key = {Key::k7};
  EXPECT_EQ(got, want);
}

TEST(ParseScriptTest, EmptyScriptHasNoCommands) {
  EXPECT_TRUE(ParseScript("").empty());
  EXPECT_TRUE(ParseScript("\n\n# nothing\n   \n").empty());
}

// Where a `shot` file name ends: a `#` is a comment only at the start of the line or after a
// blank, so it may stand inside a name.
struct ShotPathCase {
  const char* name;
  const char* line;
  const char* path;
};

void PrintTo(const ShotPathCase& c, std::ostream* os) { *os << c.name << ": " << c.line; }

class ShotPathTest : public ::testing::TestWithParam<ShotPathCase> {};

TEST_P(ShotPathTest, TakesTheNameUpToAComment) {
  const std::vector<ScriptCommand> got = ParseScript(GetParam().line);
  // Stops the test here if the count is wrong, since got[0] would otherwise read past the end of
  // an empty vector.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].op, ScriptOp::kShot);
  EXPECT_EQ(got[0].path, GetParam().path);
}

// Only the character before the # decides. In "my frames/#1 of 2.png" it is a slash, so the name
// goes on, although a blank came earlier. Where a comment does follow, the blank or tab before it
// is not part of the name.
INSTANTIATE_TEST_SUITE_P(
    Paths, ShotPathTest,
    ::testing::Values(ShotPathCase{"HashInside", "shot a#b.png", "a#b.png"},
                      ShotPathCase{"HashAtEnd", "shot frame#", "frame#"},
                      ShotPathCase{"CommentAfterBlank", "shot a.png # the first frame", "a.png"},
                      ShotPathCase{"CommentAfterTab", "shot a.png\t#x", "a.png"},
                      ShotPathCase{"HashAfterSlash", "shot my frames/#1 of 2.png",
                                   "my frames/#1 of 2.png"},
                      ShotPathCase{"HashInsideAWordAfterBlanks", "shot out dir/take#2.png",
                                   "out dir/take#2.png"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  const char* script;
  const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class MalformedScriptTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedScriptTest, NamesTheLine) {
  try {
    ParseScript(GetParam().script);
    FAIL() << "parsed";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrFileFormat);
    // The whole message is compared, so any change to the parser's wording has to be made in the
    // table as well.
    EXPECT_EQ(e.Description(), GetParam().message);
  }
}

// Some rows differ only in which check must answer. "1.5" is no whole number, but "-1" and
// 99999999999 are, so those two must be reported as out of range. In "shot   # none" the comment
// goes first, which leaves no file name. "H" is a key but not a modifier, so the whole word
// "H+Tab" is echoed as unknown.
INSTANTIATE_TEST_SUITE_P(
    All, MalformedScriptTest,
    ::testing::Values(
        BadCase{"Unknown", "move 1 1\nwait 5\njump 3\n", "script line 3: unknown command 'jump'"},
        BadCase{"MissingY", "move 10", "script line 1: 'move' takes 2 arguments, got 1"},
        BadCase{"ExtraWord", "click 1 2 3", "script line 1: 'click' takes 2 arguments, got 3"},
        BadCase{"NotANumber", "\nmove 1 two", "script line 2: y 'two' is not a whole number"},
        BadCase{"Fraction", "wait 1.5", "script line 1: wait '1.5' is not a whole number"},
        BadCase{"NegativeWait", "wait -1", "script line 1: wait -1 is out of range"},
        BadCase{"HugeCoordinate", "move 99999999999 0",
                "script line 1: x 99999999999 is out of range"},
        BadCase{"BadButton", "down both", "script line 1: unknown button 'both'"},
        BadCase{"TwoButtons", "up left right", "script line 1: 'up' takes 0 to 1 arguments, got 2"},
        BadCase{"ShotWithoutFile", "shot   # none", "script line 1: 'shot' needs a file name"},
        BadCase{"CaseMatters", "MOVE 1 1", "script line 1: unknown command 'MOVE'"},
        BadCase{"UnknownKey", "key Enter", "script line 1: unknown key 'Enter'"},
        BadCase{"KeyWithoutName", "key", "script line 1: 'key' takes 1 argument, got 0"},
        BadCase{"KeyAsModifier", "key H+Tab", "script line 1: unknown key 'H+Tab'"}),
    [](const auto& info) { return std::string(info.param.name); });

// A word echoed in a message is cut short and shows control characters escaped, so a huge or
// hostile script cannot flood or drive the terminal.
TEST(ParseScriptTest, EchoesAHugeOrInvisibleWordShortAndEscaped) {
  try {
    // Starts with the terminal sequence that sets a window title. The C++ escape \x1b ends at the
    // bracket, which is not a hex digit.
    ParseScript("\x1b]0;title" + std::string(100000, 'x'));
    FAIL() << "parsed";
  } catch (const Error& e) {
    // The limit covers the whole message, prefix included, against a word of over 100,000
    // characters.
    EXPECT_LT(e.Description().size(), 200u);
    EXPECT_EQ(e.Description().find('\x1b'), std::string::npos);
    // The escape byte has to appear as the four visible characters \x1B, with the text after it
    // unchanged.
    EXPECT_NE(e.Description().find("unknown command '\\x1B]0;title"), std::string::npos)
        << e.Description();
  }
}

// A script that cannot be read is an error naming the path and the reason, never an empty
// script.
struct UnreadableCase {
  const char* name;
  // Path and reason are owned strings because the reasons are put together at run time, while the
  // names are literals.
  std::string path;
  std::string reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name << ": " << c.path; }

class UnreadableScriptTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableScriptTest, IsAnIoErrorWithTheReason) {
  try {
    LoadScript(GetParam().path);
    FAIL() << "loaded";
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), kErrFileIo);
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // message begins with the path.
    EXPECT_EQ(e.Description().rfind(GetParam().path + ": ", 0), 0u) << e.Description();
    EXPECT_NE(e.Description().find(GetParam().reason), std::string::npos) << e.Description();
  }
}

std::vector<UnreadableCase> UnreadableCases() {
  using test_platform::Reason;
  // The expected reasons for these two come from the platform helper and are not written out here,
  // as the wording may differ between systems.
  std::vector<UnreadableCase> cases{
      {"Missing", "no/such/dir/script.txt", test_platform::ReasonText(Reason::kNoSuchFolder)},
      {"Directory", ZEL_SOURCE_DIR, test_platform::ReasonText(Reason::kIsADirectory)}};
  // Windows has no endless device at a path.
  if (test_platform::HasPosixProcesses()) {
    // Reading this device to its end would never finish, so the loader has to refuse it by its
    // file type and not by how much it has read.
    cases.push_back({"EndlessStream", "/dev/zero", "it is not a regular file"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableScriptTest, ::testing::ValuesIn(UnreadableCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::ui

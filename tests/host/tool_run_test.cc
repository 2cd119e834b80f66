// The real form1 and ribbon-view as a shell runs them: an output that is also an input is
// refused before anything is written, a lost event line fails the run, and an input that
// cannot be read or a temporary directory that cannot be used says why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <string>

#include "tests/host/support/temp_dir.h"
#include "tests/support/platform/test_calls.h"

namespace zel::host {
namespace {

// One command line that must fail with a given message, and the input file it must leave
// untouched.
struct ToolCase {
  const char* name;
  // Run by /bin/sh in a folder holding d.json (a design), r.json (a ribbon file),
  // click.txt (a script clicking the first tab), icon.json (a ribbon file whose button's
  // icon is f.png), leaf.json (the same with leaf.png, a picture beside it) and shoot.txt (a
  // script whose picture is taken over itself).
  const char* command;
  // Searched for anywhere in the output, so a case may give a fragment such as "refused".
  const char* message;  // expected on standard error
  // Must be one of the files the fixture records in originals_; any other name makes the lookup
  // there throw.
  const char* kept;     // an input that must come out unchanged, or nullptr
};

// Adds the command to the name, so a failure report shows what was run.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name << ": " << c.command; }

// The refusal cases reach one file by several spellings: the same name, ./r.json, a symbolic link
// and an absolute path through $PWD. Comparing path strings would miss most of these. Helper files
// such as s.txt or a FIFO are made by the command itself, ahead of the tool and joined with &&, so
// the tool does not start if that preparation fails.
const ToolCase kToolCases[] = {
    {"DumpOverRibbonFile", "$RIBBON_VIEW r.json --dump r.json", "refused", "r.json"},
    {"DumpOverRibbonFileWrittenOtherwise", "$RIBBON_VIEW r.json --dump ./r.json", "refused",
     "r.json"},
    {"PngOverDesign", "$FORM1 --design d.json --headless d.json", "refused", "d.json"},
    {"PngOverDesignThroughALink",
     "ln -s d.json link.json && $FORM1 --design d.json --headless link.json", "refused", "d.json"},
    {"DumpOverScript", "$FORM1 --headless o.png --script click.txt --dump \"$PWD/click.txt\"",
     "refused", "click.txt"},
    {"PngOverIcon", "$RIBBON_VIEW leaf.json --headless leaf.png", "refused", "leaf.png"},
    {"DumpOverIcon", "$RIBBON_VIEW leaf.json --headless o.png --dump ./leaf.png", "refused",
     "leaf.png"},
    {"A11yOverIcon", "$RIBBON_VIEW leaf.json --headless o.png --a11y leaf.png", "refused",
     "leaf.png"},
    {"ShotOverRibbonFile",
     "echo 'shot r.json' >s.txt && $RIBBON_VIEW r.json --headless o.png --script s.txt",
     "r.json: refused: it is the input r.json", "r.json"},
    {"ShotOverTheScriptItself", "$FORM1 --headless o.png --script shoot.txt",
     "shoot.txt: refused: it is the input shoot.txt", "shoot.txt"},
    {"ShotOverIcon",
     "echo 'shot ./leaf.png' >s.txt && $RIBBON_VIEW leaf.json --headless o.png --script s.txt",
     "./leaf.png: refused: it is the input leaf.png", "leaf.png"},
    {"ShotOverDesign",
     "echo 'shot d.json' >s.txt && $FORM1 --design d.json --headless o.png --script s.txt",
     "refused", "d.json"},
    // Outside text never reaches the terminal raw: not a title sequence, not a forged line.
    {"IconPathWithControls",
     "printf '{\"buttons\": [{\"id\": \"b\", \"category\": \"c\", \"caption\": \"B\", "
     "\"icon\": \"\\\\u001b]0;x\\\\u0007\\\\r\\\\nribbon-view: ok.png\"}]}' >esc.json && "
     "$RIBBON_VIEW esc.json --strict --headless o.png",
     "\\u{001B}]0;x\\u{0007}\\u{000D}\\u{000A}ribbon-view: ok.png: No such file or directory",
     nullptr},
    {"EventsIntoAFullOutput", "$FORM1 --headless o.png --script click.txt --events >/dev/full",
     "cannot write the events to standard output: No space left on device", nullptr},
    {"EventsIntoAClosedOutput", "$FORM1 --headless o.png --script click.txt --events >&-",
     "cannot write the events to standard output: Bad file descriptor", nullptr},
    {"ScriptIsADirectory", "mkdir dir && $FORM1 --headless o.png --script dir",
     "dir: cannot read the script: Is a directory", nullptr},
    {"EndlessDesign", "$FORM1 --design /dev/zero --headless o.png",
     "/dev/zero: cannot open the form design file: it is not a regular file", nullptr},
    {"EndlessRibbonFile", "$RIBBON_VIEW /dev/zero --headless o.png",
     "/dev/zero: cannot open the ribbon file: it is not a regular file", nullptr},
    // A FIFO nobody writes to would hold the open for ever.
    {"DesignIsAFifo", "mkfifo f && $FORM1 --design f --headless o.png",
     "f: cannot open the form design file: it is not a regular file", nullptr},
    {"RibbonFileIsAFifo", "mkfifo f && $RIBBON_VIEW f --headless o.png",
     "f: cannot open the ribbon file: it is not a regular file", nullptr},
    {"ScriptIsAFifo", "mkfifo f && $FORM1 --headless o.png --script f",
     "f: cannot open the script: it is not a regular file", nullptr},
    {"IconIsAFifo", "mkfifo f.png && $RIBBON_VIEW icon.json --strict --headless o.png",
     "f.png: it is not a regular file (a FIFO, a device or a socket); the button gets no icon",
     nullptr},
    {"TemporaryDirectoryMissing", "TMPDIR=./none $FORM1 --headless o.png",
     "form1: error 10002 (form1.cLoadResPicture): No such file or directory\n"
     "form1: the skin pictures pass through temporary files in ./none (the directory named by "
     "TMPDIR",
     nullptr},
    {"ScriptIsMissing", "$FORM1 --headless o.png --script none.txt",
     "none.txt: cannot open the script: No such file or directory", nullptr},
};

// Gives each test its own folder of inputs and a way to run a shell command in it. The constructor
// fills the folder and records the inputs, Run executes a command there, and the tests then
// compare files with the recorded bytes.
class ToolRunFixture : public ::testing::Test {
 protected:
  ToolRunFixture() {
    design_ = test_support::ReadBytes(std::string(ZEL_SOURCE_DIR) + "/host/form1.design.json");
    dir_.Write("d.json", design_);
    dir_.Write("r.json", kRibbonFile);
    dir_.Write("click.txt", kClick);
    dir_.Write("icon.json", kIconRibbon);
    // Turns the f.png ribbon into one naming leaf.png, which is written below, so this icon can be
    // loaded while f.png stays absent until a command makes it. The dot is escaped to match only a
    // literal one.
    dir_.Write("leaf.json", std::regex_replace(kIconRibbon, std::regex("f\\.png"), "leaf.png"));
    dir_.Write("shoot.txt", "shot shoot.txt\n");
    dir_.Write("leaf.png", test_support::ReadBytes(std::string(ZEL_SOURCE_DIR) +
                                                   "/tests/host/fixtures/icons/leaf.png"));
    // Reads the files back from disk instead of keeping the strings, so the later comparison is
    // between two reads of the same file. A new input that a case lists as kept has to be added
    // here too.
    for (const char* name :
         {"d.json", "r.json", "click.txt", "icon.json", "leaf.json", "leaf.png", "shoot.txt"}) {
      originals_[name] = test_support::ReadBytes(dir_.Path() + "/" + name);
    }
  }

  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, but the constructor has already written
    // the files by then.
    if (!test_platform::HasPosixProcesses()) GTEST_SKIP() << "the commands are POSIX shell lines";
  }

  // Exit status and standard error of the command, run inside the folder.
  std::pair<int, std::string> Run(const std::string& command) const {
    // The paths stand in single quotes, so blanks in them survive but a single quote would end
    // them early. The redirection comes last and binds only to the final command of a && chain: in
    // "mkfifo f && $FORM1 ..." only the tool's standard error reaches err.txt.
    const std::string script = "cd '" + dir_.Path() +
                               "' && FORM1='" ZEL_FORM1 "' RIBBON_VIEW='" ZEL_RIBBON_VIEW
                               "' FIXTURES='" ZEL_SOURCE_DIR "/tests/host/fixtures' && " +
                               command + " 2>err.txt";
    // std::system passes the line to a shell of its own, which then starts /bin/sh, so the text is
    // read twice. Without the escaping the outer shell would expand $FORM1 and $PWD, before the
    // inner one has set the first or changed the folder.
    const int status = std::system(("/bin/sh -c \"" + Escaped(script) + "\"").c_str());
    // If a step before the last command fails, err.txt is never created and ReadBytes reports that
    // as a failure too.
    return {test_platform::ExitCodeOf(status), test_support::ReadBytes(dir_.Path() + "/err.txt")};
  }

  // Puts a backslash before the four characters that keep a special meaning inside double quotes
  // in a POSIX shell. For example, "$PWD/click.txt" with its quotes becomes \"\$PWD/click.txt\",
  // which the outer shell turns back into the original text.
  static std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
      out += c;
    }
    return out;
  }

  static constexpr const char* kRibbonFile = R"({"tabs": [{"id": "1", "caption": "Home"}]})";
  static constexpr const char* kClick = "click 30 10\n";
  static constexpr const char* kIconRibbon = R"({"tabs": [{"id": "t", "caption": "T"}],
      "categories": [{"id": "c", "tab": "t", "caption": "C"}],
      "buttons": [{"id": "b", "category": "c", "caption": "B", "icon": "f.png"}]})";
  test_support::TempDir dir_;
  std::string design_;
  std::map<std::string, std::string> originals_;  // each input's bytes as written
};

// Joins the fixture with a ToolCase parameter. A plain TEST_F on this class has no parameter and
// must not call GetParam.
class ToolRunTest : public ToolRunFixture, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolRunTest, FailsWithAMessageAndKeepsTheInput) {
  const ToolCase& c = GetParam();
  const auto [status, err] = Run(c.command);
  // A failed preparation step would also give a nonzero status, so the message check below is what
  // shows that the tool itself failed for the expected reason.
  EXPECT_NE(status, 0) << err;
  EXPECT_NE(err.find(c.message), std::string::npos) << err;
  if (c.kept != nullptr) {
    // Compares the whole content, so a truncated or partly overwritten input fails as well.
    EXPECT_EQ(test_support::ReadBytes(dir_.Path() + "/" + c.kept), originals_.at(c.kept));
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, ToolRunTest, ::testing::ValuesIn(kToolCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a single usable font the run still succeeds, but says once that captions are blank.
TEST_F(ToolRunTest, NoUsableFontIsWarnedOfOnce) {
  // This configuration names no font directory, so fontconfig finds no fonts. The variable is set
  // only for the one command below, which leaves the second run with the machine's usual fonts.
  dir_.Write("empty.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  const auto [status, err] = Run("FONTCONFIG_FILE=$PWD/empty.conf $FORM1 --headless o.png");
  EXPECT_EQ(status, 0) << err;
  // (A sanitizer may add its own report after the tool's lines.)
  const std::string warning = "form1: warning: no usable font for \"Verdana\"";
  // Position 0 means the warning is the very first output. Searching again from position 1 then
  // finds any second copy.
  EXPECT_EQ(err.find(warning), 0u) << err;
  EXPECT_EQ(err.find(warning, 1), std::string::npos) << err;
  // The counterpart run, showing that the warning depends on the fonts. It needs a machine with a
  // usable font.
  const auto [normal_status, normal_err] = Run("$FORM1 --headless o.png");
  EXPECT_EQ(normal_status, 0);
  EXPECT_THAT(normal_err, ::testing::Not(::testing::HasSubstr("warning")));
}

// ---- ribbon-view's warnings and --strict ---------------------------------------------------

struct StrictCase {
  const char* name;
  const char* ribbon;   // written to s.json
  const char* command;  // run in the folder, as above
  // The exact exit status, unlike ToolCase, where any nonzero one will do.
  int status;
  const char* message;  // expected on standard error, or nullptr for no line of the tool
  // In device pixels, so after --scale is applied.
  int png_width;        // of o.png, which must have been written; 0 when none may be
  // The default lets cases without a second output leave this out.
  const char* also_written = nullptr;  // another output that must have been written
};

void PrintTo(const StrictCase& c, std::ostream* os) { *os << c.name << ": " << c.command; }

// Each reference resolves, from button to category and category to tab, and the theme and icon are
// accepted, so even --strict finds nothing to report.
constexpr const char* kCleanRibbon = R"({"pixelWidth": 640, "theme": "SILVER",
    "tabs": [{"id": "t", "caption": "T"}],
    "categories": [{"id": "c", "tab": "t", "caption": "C"}],
    "buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 3}]})";
// The category names a tab that is not in the file. This counts as a warning, not as a refused
// call.
constexpr const char* kLostCategory = R"({"pixelWidth": 640,
    "tabs": [{"id": "t", "caption": "T"}],
    "categories": [{"id": "c", "tab": "gone", "caption": "C"}]})";
// The icon number lies beyond the image list, which gives the opposite: a refused call and no
// warning.
constexpr const char* kRefusedIcon = R"({"pixelWidth": 640,
    "tabs": [{"id": "t", "caption": "T"}],
    "categories": [{"id": "c", "tab": "t", "caption": "C"}],
    "buttons": [{"id": "b", "category": "c", "caption": "B", "icon": 99}]})";
// Three picture formats, with paths relative to the ribbon file. The case using it moves that file
// into sub and runs from the folder above, so looking in the working folder would find no icons.
constexpr const char* kIconFiles = R"({"pixelWidth": 640,
    "tabs": [{"id": "t", "caption": "T"}],
    "categories": [{"id": "c", "tab": "t", "caption": "C"}],
    "buttons": [{"id": "a", "category": "c", "caption": "A", "icon": "icons/sun.gif"},
                {"id": "b", "category": "c", "caption": "B", "icon": "icons/leaf@2x.png"},
                {"id": "c", "category": "c", "caption": "C", "icon": "icons/drop.svg"}]})";
// One missing file is counted twice: a warning for the icon that cannot be loaded, then a refused
// call because the image list has no item 0 for the button.
constexpr const char* kMissingIcon = R"({"pixelWidth": 640,
    "tabs": [{"id": "t", "caption": "T"}],
    "categories": [{"id": "c", "tab": "t", "caption": "C"}],
    "buttons": [{"id": "b", "category": "c", "caption": "B", "icon": "icons/none.png"}]})";

// Warnings and refusals change the exit status only under --strict, and the picture is written
// even then. Its width is the file's pixelWidth times the scale, so 640 at scale 2 gives 1280;
// files without pixelWidth come out 635 wide. Only the syntax error leaves no picture. Its column
// 22 is the closing quote of "caption" on the second line, the end of the token found where a
// comma or brace was due.
const StrictCase kStrictCases[] = {
    {"CleanFile", kCleanRibbon, "$RIBBON_VIEW s.json --strict --headless o.png", 0, nullptr, 640},
    {"PixelWidthAtScale2", kCleanRibbon, "$RIBBON_VIEW s.json --scale 2 --headless o.png", 0,
     nullptr, 1280},
    {"WarningWithoutStrict", kLostCategory, "$RIBBON_VIEW s.json --headless o.png", 0,
     "ribbon-view: warning: categories[0]: its tab \"gone\" does not exist", 640},
    {"WarningWithStrict", kLostCategory,
     "$RIBBON_VIEW s.json --strict --headless o.png --dump o.json", 1,
     "ribbon-view: --strict: 1 warning and 0 refused calls\n", 640, "o.json"},
    {"RefusedCallWithStrict", kRefusedIcon, "$RIBBON_VIEW s.json --strict --headless o.png", 1,
     "ribbon-view: buttons[0]: error 9: Subscript out of range: image list has no item 99\n"
     "ribbon-view: --strict: 0 warnings and 1 refused call\n",
     640},
    {"UnknownThemeWithStrict", R"({"theme": "Blue"})",
     "$RIBBON_VIEW s.json --strict --headless o.png", 1,
     "ribbon-view: warning: theme: \"Blue\" is no theme", 635},
    {"IconFilesBesideTheRibbonFileNotTheFolderRunIn", kIconFiles,
     "mkdir -p sub/icons && cp $FIXTURES/icons/* sub/icons && mv s.json sub && "
     "$RIBBON_VIEW sub/s.json --strict --headless o.png",
     0, nullptr, 640},
    {"IconFileByAbsolutePath",
     R"({"buttons": [{"id": "b", "category": "c", "caption": "B", "icon": ")" ZEL_SOURCE_DIR
     R"(/tests/host/fixtures/icons/leaf.png"}]})",
     "$RIBBON_VIEW s.json --headless o.png", 0,
     "ribbon-view: warning: buttons[0]: its category \"c\" does not exist", 635},
    {"MissingIconWithStrict", kMissingIcon, "$RIBBON_VIEW s.json --strict --headless o.png", 1,
     "ribbon-view: warning: buttons[0].icon: error 30004 (zel.ui): icons/none.png: No such "
     "file or directory; the button gets no icon\n"
     "ribbon-view: buttons[0]: error 9: Subscript out of range: image list has no item 0\n"
     "ribbon-view: --strict: 1 warning and 1 refused call\n",
     640},
    // The SVG library ends its message with a line break; the warning stays one line.
    {"SvgLibraryMessageStaysOneLine", R"({"buttons": [{"id": "b", "category": "c",
         "caption": "B", "icon": "bad.svg"}]})",
     "printf '<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>' >bad.svg && "
     "$RIBBON_VIEW s.json --headless o.png",
     0, "\\u{000A}; the button gets no icon\n", 635},
    // The drawing goes on in the background once refused; the run must still end cleanly.
    {"SvgIconTooSlowToDraw",
     R"({"tabs": [{"id": "t", "caption": "T"}],
         "categories": [{"id": "c", "tab": "t", "caption": "C"}],
         "buttons": [{"id": "b", "category": "c", "caption": "B", "icon": ")" ZEL_SOURCE_DIR
     R"(/tests/host/fixtures/slow.svg"}]})",
     "$RIBBON_VIEW s.json --strict --headless o.png", 1,
     "/tests/host/fixtures/slow.svg: the drawing takes longer than 2000 ms to render; the button "
     "gets no icon\n",
     635},
    {"SyntaxErrorNamesLineAndColumn", "{\"tabs\": [\n  {\"id\": \"t\" \"caption\": \"T\"}]}",
     "$RIBBON_VIEW s.json --strict --headless o.png", 1,
     "s.json: not valid JSON at line 2, column 22", 0},
};

class StrictRunTest : public ToolRunFixture, public ::testing::WithParamInterface<StrictCase> {};

// Reads the width from the PNG header, where it is a big-endian number in bytes 16 to 19, after
// the signature and the first chunk's length and type. Data too short for the header's width and
// height gives 0, which matches no expected width.
int PngWidth(const std::string& png) {
  if (png.size() < 24) return 0;
  int width = 0;
  // Takes in one byte at a time, highest first: 640 is stored as 00 00 02 80, and 2 * 256 + 128 =
  // 640. Without the cast, a byte such as 0x80 could be negative where char is signed and would
  // spoil the upper bits.
  for (int i = 16; i < 20; ++i) width = width << 8 | static_cast<unsigned char>(png[i]);
  return width;
}

TEST_P(StrictRunTest, DoesEverythingThenFailsOnAnyWarningOrRefusal) {
  const StrictCase& c = GetParam();
  // Written before the command runs, since some commands move s.json elsewhere first. It is not in
  // originals_, so its content is not compared afterwards.
  dir_.Write("s.json", c.ribbon);
  const auto [status, err] = Run(c.command);
  EXPECT_EQ(status, c.status) << err;
  // (A sanitizer may add its own report after the tool's lines.)
  if (c.message == nullptr) {
    EXPECT_THAT(err, ::testing::Not(::testing::HasSubstr("ribbon-view")));
  } else {
    EXPECT_THAT(err, ::testing::HasSubstr(c.message));
  }
  const bool written = std::filesystem::exists(dir_.Path() + "/o.png");
  // Checks both directions: a picture that should exist and one that should not. The folder is new
  // for each test, so an o.png found here comes from this run.
  EXPECT_EQ(written, c.png_width > 0);
  if (written) {
    EXPECT_EQ(PngWidth(test_support::ReadBytes(dir_.Path() + "/o.png")), c.png_width);
  }
  // Only existence is checked. With --strict this shows that the dump was still written although
  // the run ended in failure.
  if (c.also_written != nullptr) {
    EXPECT_TRUE(std::filesystem::exists(dir_.Path() + "/" + c.also_written)) << c.also_written;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, StrictRunTest, ::testing::ValuesIn(kStrictCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zel::host

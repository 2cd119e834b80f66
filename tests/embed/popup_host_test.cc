// EmbeddedRibbon with a popup host: a split button's menu opens in the host's own surface
// (told with its anchor and place), renders into the host's buffer, takes the pointer in its
// own pixels and the keys through the ribbon's key calls, and every way it closes is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/form1.h"
#include "ribbon/ribbon_control.h"
#include "ui/core/popup.h"
#include "ui/core/popup_list.h"
#include "ui/data/error.h"
#include "ui/data/error_numbers.h"
#include "zelribbon/zelribbon.h"

namespace zel {
namespace {

constexpr int kWidth = 635;

// The arguments of one OpenPopup call. Both rectangles are in the pixels of the ribbon's buffer,
// which lets the tests compare them with each other and with button positions.
struct Told {
  PopupId id;
  PixelRect anchor;
  PixelRect rect;
};

// Records the calls in order and does nothing else. Assigning {} to it empties both lists but
// keeps its address, so a pointer already given to SetPopupHost still points at it.
class RecordingHost : public PopupHost {
 public:
  void OpenPopup(PopupId id, const PixelRect& anchor, const PixelRect& rect) override {
    opened.push_back({id, anchor, rect});
  }
  void ClosePopup(PopupId id) override { closed.push_back(id); }
  std::vector<Told> opened;
  std::vector<PopupId> closed;
};

// Left and top belong to the rectangle, right and bottom do not: {0, 0, 10, 10} holds x = 9 but
// not x = 10.
bool Inside(const PixelRect& r, int x, int y) {
  return r.x <= x && x < r.x + r.width && r.y <= y && y < r.y + r.height;
}

// The members are public because the lambdas in kEndCases are not part of the class and still
// drive the host and the helpers through a reference to it.
class PopupHostTest : public testing::TestWithParam<double> {
 public:
  PopupHostTest() : host_(static_cast<int>(kWidth * GetParam()), GetParam()) {
    host::FillDemoImageList(icons_);
    Fill(host_.Ribbon());
    ZelRibbon& r = host_.Ribbon();
    // Both handlers write to one list in different forms, "find all" for a menu item and "click
    // cut" for a button, so a test can tell which event was raised and in what order.
    r.MenuItemClick = [this](const std::string& button, const std::string& item,
                             const std::string&) { events_.push_back(button + " " + item); };
    r.ButtonClick = [this](const std::string& id, const std::string&) {
      events_.push_back("click " + id);
    };
    host_.SetPopupHost(&popups_);
  }

  // A split button with a menu (its second item disabled) and a plain button beside it.
  void Fill(ZelRibbon& r) {
    r.SetTheme(0);
    r.SetImageList(&icons_);
    r.AddTab("1", "HOME");
    r.AddCat("1", "1", "EDIT", false);
    r.AddButton("find", "1", "FIND", 6, true);
    r.SetButtonSplit("find", true);
    r.AddButton("cut", "1", "CUT", 4, false);
    r.SetButtonMenu("find", {{"next", "Next", nullptr, true, false, false},
                             {"off", "Off", nullptr, false, false, false},
                             {"all", "All", nullptr, true, false, false}});
    r.Refresh();
  }

  double Scale() const { return GetParam(); }

  // The split button's lower part, in buffer pixels.
  void ClickDropDown() { ClickDropDown(host_); }
  void ClickDropDown(EmbeddedRibbon& host) {
    // Aims two design pixels above the bottom edge of button 1. Pressing and releasing carry no
    // position of their own; they act where the last PointerMove left the pointer.
    const ElementView hit = host.Ribbon().Elements().ButMouse(1);
    host.PointerMove(static_cast<int>((hit.Left() + hit.Width() / 2) / 15 * Scale()),
                     static_cast<int>(((hit.Top() + hit.Height()) / 15 - 2) * Scale()));
    host.PointerDown(MouseButton::kLeft);
    host.PointerUp(MouseButton::kLeft);
  }

  // The centre of the open menu's item `id`, in the popup's own pixels.
  std::pair<int, int> ItemCentre(const std::string& id) {
    // The public calls do not list a menu's items, so the open popup is taken from the control
    // inside. A menu must be open, as Top() is dereferenced. The item rectangles are in twips from
    // the popup's own corner, hence / 15 and the scale.
    const ui::Popup& menu = *ControlOf(host_.Ribbon()).Popups().Top();
    for (const ui::PopupItem& item : menu.Items()) {
      if (item.id != id) continue;
      return {static_cast<int>((item.rect.left + item.rect.width / 2) / 15 * Scale()),
              static_cast<int>((item.rect.top + item.rect.height / 2) / 15 * Scale())};
    }
    ADD_FAILURE() << "no item " << id;
    return {0, 0};
  }

  void ClickItem(PopupId id, const std::string& item) {
    const auto [x, y] = ItemCentre(item);
    // The popup has its own pointer calls, told apart by id, and the move must come first because
    // the press and release have no coordinates.
    host_.PopupPointerMove(id, x, y);
    host_.PopupPointerDown(id, MouseButton::kLeft);
    host_.PopupPointerUp(id, MouseButton::kLeft);
  }

  std::vector<PixelRect> RenderPopup(PopupId id, const PixelRect& rect,
                                     std::vector<uint8_t>& pixels) {
    // The buffer is cleared on each call, so after a partial render only the rectangles returned
    // hold drawn pixels.
    pixels.assign(static_cast<size_t>(rect.width) * 4 * rect.height, 0);
    return host_.RenderPopup(id, pixels.data(), rect.width * 4, PixelFormat::kRGBA8888);
  }

  // Declared before host_, and members are destroyed in reverse order, so the image list outlives
  // the ribbon that was given its address.
  ui::ImageList icons_;
  EmbeddedRibbon host_;
  RecordingHost popups_;
  std::vector<std::string> events_;
};

TEST_P(PopupHostTest, TheMenuOpensUnderItsButtonInTheHostsSurface) {
  ClickDropDown();
  ASSERT_EQ(popups_.opened.size(), 1u);
  const Told& told = popups_.opened[0];
  const ElementView button = host_.Ribbon().Elements().ButMouse(1);
  // The point is one design pixel, 15 twips, in from the button's top left corner. The anchor must
  // contain it, which ties the anchor to the button and not to the place that was clicked.
  EXPECT_TRUE(Inside(told.anchor, static_cast<int>((button.Left() + 15) / 15 * Scale()),
                     static_cast<int>((button.Top() + 15) / 15 * Scale())));
  EXPECT_EQ(told.rect.x, told.anchor.x);
  EXPECT_EQ(told.rect.y, told.anchor.y + told.anchor.height);
  EXPECT_GT(told.rect.width, 0);
  EXPECT_GT(told.rect.height, 0);
}

// A ribbon with no popup host draws the menu into its buffer, clipped; with one it leaves
// the buffer as it would be under the menu: the two differ there, and only there.
TEST_P(PopupHostTest, NothingOfTheMenuIsDrawnIntoTheRibbonsBuffer) {
  // The twin has the same size, scale and content and gets the same click, so the popup host is
  // the only difference between the two buffers.
  EmbeddedRibbon twin(host_.PixelWidth(), Scale());
  Fill(twin.Ribbon());
  ClickDropDown();
  ClickDropDown(twin);
  ASSERT_EQ(popups_.opened.size(), 1u);
  const PixelRect menu = popups_.opened[0].rect;
  const size_t size = static_cast<size_t>(host_.PixelWidth()) * 4 * host_.PixelHeight();
  std::vector<uint8_t> apart(size), over(size);
  host_.Render(apart.data(), host_.PixelWidth() * 4, PixelFormat::kRGBA8888);
  twin.Render(over.data(), twin.PixelWidth() * 4, PixelFormat::kRGBA8888);
  // The overlay's shadow reaches a few pixels past the menu.
  const int shadow = static_cast<int>(8 * Scale());
  // Extended to the right and downward only, by 8 pixels at scale 1 and 16 at scale 2; a
  // difference to the left of the menu or above it counts as outside.
  const PixelRect shaded{menu.x, menu.y, menu.width + shadow, menu.height + shadow};
  int inside = 0, outside = 0;
  for (int y = 0; y < host_.PixelHeight(); ++y) {
    for (int x = 0; x < host_.PixelWidth(); ++x) {
      const size_t at = (static_cast<size_t>(y) * host_.PixelWidth() + x) * 4;
      if (std::equal(&apart[at], &apart[at] + 4, &over[at])) continue;
      // The conditional yields one of the two counters itself, so the increment lands on the one
      // chosen.
      ++(Inside(shaded, x, y) ? inside : outside);
    }
  }
  // Without this the test would also pass if neither ribbon had drawn a menu.
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

TEST_P(PopupHostTest, RenderPopupWritesItAllFirstThenWhatChanged) {
  ClickDropDown();
  ASSERT_EQ(popups_.opened.size(), 1u);
  const Told told = popups_.opened[0];
  std::vector<uint8_t> pixels;
  EXPECT_EQ(RenderPopup(told.id, told.rect, pixels),
            (std::vector<PixelRect>{{0, 0, told.rect.width, told.rect.height}}));
  std::vector<uint8_t> first = pixels;
  // If every byte equalled the first one the popup would be blank, so this shows that something
  // was really painted.
  EXPECT_NE(std::count(first.begin(), first.end(), first[0]), static_cast<long>(first.size()));
  // Nothing is owed after the full render, even though the helper has just cleared the pixels: the
  // host tracks what changed in the menu and not what the buffer holds.
  EXPECT_TRUE(RenderPopup(told.id, told.rect, pixels).empty());
  const auto [x, y] = ItemCentre("next");
  host_.PopupPointerMove(told.id, x, y);
  const std::vector<PixelRect> hover = RenderPopup(told.id, told.rect, pixels);
  ASSERT_FALSE(hover.empty());
  for (const PixelRect& r : hover) {
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= told.rect.width &&
                r.y + r.height <= told.rect.height);
  }
  // At least one rectangle must hold the pointer. The names x and y are structured bindings, which
  // a lambda cannot capture by plain [&] before C++20, hence the copies.
  EXPECT_TRUE(std::any_of(hover.begin(), hover.end(),
                          [&, x = x, y = y](const PixelRect& r) { return Inside(r, x, y); }));
}

// Every way a menu ends: what the ribbon raised, and that the host heard it close.
struct EndCase {
  const char* name;
  // Ends the menu in its own way, given the fixture and the id of the open popup. The events
  // listed after it must match exactly, so an empty list means that nothing may be raised.
  std::function<void(PopupHostTest&, PopupId)> end;
  std::vector<std::string> events;
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class PopupEndTest : public PopupHostTest {
 public:
  void Run(const EndCase& c) {
    ClickDropDown();
    ASSERT_EQ(popups_.opened.size(), 1u);
    const PopupId id = popups_.opened[0].id;
    // Drops whatever opening the menu may have raised, so that only the events of the ending are
    // compared.
    events_.clear();
    c.end(*this, id);
    EXPECT_EQ(events_, c.events);
    // Exactly one entry: a close that was told twice, or not at all, fails here.
    EXPECT_EQ(popups_.closed, (std::vector<PopupId>{id}));
    std::vector<uint8_t> pixels;
    // An id that is no longer open is not an error for RenderPopup; it writes nothing and returns
    // an empty list. A host may therefore still have a repaint on its way when the menu closes.
    EXPECT_TRUE(RenderPopup(id, popups_.opened[0].rect, pixels).empty());
    // Input for it now is dropped.
    host_.PopupPointerDown(id, MouseButton::kLeft);
    host_.PopupPointerUp(id, MouseButton::kLeft);
    EXPECT_EQ(events_, c.events);
  }
};

// Two of these end by the host's own doing. ClosePopup called by the host is still answered by
// ClosePopup on the PopupHost, so an implementation must expect that call back, and unsetting the
// host tells the old one before letting it go. One Down key reaches the first item, "next".
const EndCase kEndCases[] = {
    {"PointerChoosesAnItem",
     [](PopupHostTest& t, PopupId id) { t.ClickItem(id, "all"); },
     {"find all"}},
    {"ArrowAndReturnChoose",
     [](PopupHostTest& t, PopupId) {
       t.host_.KeyDown(Key::kDown);
       t.host_.KeyUp(Key::kDown);
       t.host_.KeyDown(Key::kReturn);
       t.host_.KeyUp(Key::kReturn);
     },
     {"find next"}},
    {"EscapeRaisesNothing",
     [](PopupHostTest& t, PopupId) {
       t.host_.KeyDown(Key::kEscape);
       t.host_.KeyUp(Key::kEscape);
     },
     {}},
    {"TheHostClosesIt", [](PopupHostTest& t, PopupId id) { t.host_.ClosePopup(id); }, {}},
    // A press on the ribbon closes the menu and goes no further, as a click outside does.
    {"APressOnTheRibbonIsSwallowed",
     [](PopupHostTest& t, PopupId) {
       EmbeddedRibbon& host = t.host_;
       // Button 2 is the plain one, whose click would be recorded as "click cut". The empty event
       // list shows that the press only closed the menu.
       const ElementView cut = host.Ribbon().Elements().ButMouse(2);
       host.PointerMove(static_cast<int>((cut.Left() + cut.Width() / 2) / 15 * host.Scale()),
                        static_cast<int>((cut.Top() + cut.Height() / 2) / 15 * host.Scale()));
       host.PointerDown(MouseButton::kLeft);
       host.PointerUp(MouseButton::kLeft);
     },
     {}},
    {"UnsettingTheHost", [](PopupHostTest& t, PopupId) { t.host_.SetPopupHost(nullptr); }, {}},
};

TEST_P(PopupEndTest, EndsAsTold) {
  for (const EndCase& c : kEndCases) {
    SCOPED_TRACE(c.name);
    popups_ = {};
    // The cases share one ribbon, and the one that unsets the host would leave a following case
    // without any, so it is set anew each time.
    host_.SetPopupHost(&popups_);
    events_.clear();
    Run(c);
  }
}

TEST_P(PopupHostTest, AMovedRibbonStillTellsItsHost) {
  // The host pointer has to travel with the ribbon, and calls on the new object must still reach
  // popups_. From here on only moved is used.
  EmbeddedRibbon moved = std::move(host_);
  ClickDropDown(moved);
  ASSERT_EQ(popups_.opened.size(), 1u);
  moved.KeyDown(Key::kEscape);
  EXPECT_EQ(popups_.closed, (std::vector<PopupId>{popups_.opened[0].id}));
}

TEST_P(PopupHostTest, ADisabledItemRaisesNothingAndKeepsTheMenuOpen) {
  ClickDropDown();
  ASSERT_EQ(popups_.opened.size(), 1u);
  // The item is found by position and clicked like any other, so the refusal comes from the menu
  // and not from a missed click.
  ClickItem(popups_.opened[0].id, "off");
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(popups_.closed.empty());
}

TEST_P(PopupHostTest, RefusedBuffersRaiseAndWriteNothing) {
  ClickDropDown();
  ASSERT_EQ(popups_.opened.size(), 1u);
  const Told told = popups_.opened[0];
  // Filled with 7 so that any byte written by a refused call changes the count below.
  std::vector<uint8_t> pixels(static_cast<size_t>(told.rect.width) * 4 * told.rect.height, 7);
  const struct {
    const char* name;
    uint8_t* pixels;
    int stride;
    PixelFormat format;
  } refused[] = {
      {"NullBuffer", nullptr, told.rect.width * 4, PixelFormat::kRGBA8888},
      {"ShortStride", pixels.data(), told.rect.width * 4 - 1, PixelFormat::kRGBA8888},
      {"UnknownFormat", pixels.data(), told.rect.width * 4, static_cast<PixelFormat>(9)},
  };
  // The three calls run before any good render. That matters for the last check, which expects the
  // whole popup to be owed still.
  for (const auto& c : refused) {
    try {
      host_.RenderPopup(told.id, c.pixels, c.stride, c.format);
      ADD_FAILURE() << c.name << " was taken";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), kErrInvalidArgument) << c.name;
    }
  }
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 7), static_cast<long>(pixels.size()));
  // What was refused is still owed: the next good call writes it all.
  EXPECT_EQ(RenderPopup(told.id, told.rect, pixels),
            (std::vector<PixelRect>{{0, 0, told.rect.width, told.rect.height}}));
}

INSTANTIATE_TEST_SUITE_P(Scales, PopupHostTest, testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1 ? "AtOne" : "AtTwo"; });
// To GoogleTest a derived fixture is a suite of its own: it inherits none of the instantiations of
// PopupHostTest and must name its scales itself.
INSTANTIATE_TEST_SUITE_P(Scales, PopupEndTest, testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1 ? "AtOne" : "AtTwo"; });

// The room the host gives keeps the menu inside it: under the anchor when it fits, shifted
// left at the room's right edge, above the anchor when only there is room.
struct RoomCase {
  const char* name;
  // From the anchor and the menu's size, the room.
  std::function<PixelRect(const PixelRect& anchor, int width, int height)> room;
  // Gets the anchor, the place the menu was given and the room, and makes its own checks, since
  // each case has its own rule for where the menu belongs.
  std::function<void(const PixelRect& anchor, const PixelRect& rect, const PixelRect& room)> check;
};
void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

class PopupRoomTest : public PopupHostTest {};

TEST_P(PopupRoomTest, TheMenuStaysInTheRoom) {
  // Opened once with no limits, to learn the anchor and the menu's size, from which each case
  // builds its room.
  ClickDropDown();
  ASSERT_EQ(popups_.opened.size(), 1u);
  const PixelRect anchor = popups_.opened[0].anchor;
  const int width = popups_.opened[0].rect.width;
  const int height = popups_.opened[0].rect.height;
  const RoomCase cases[] = {
      {"Unbounded",
       [](const PixelRect&, int, int) {
         return PixelRect{-5000, -5000, 9999, 9999};
       },
       [](const PixelRect& a, const PixelRect& r, const PixelRect&) {
         EXPECT_EQ(r.x, a.x);
         EXPECT_EQ(r.y, a.y + a.height);
       }},
      {"RightEdge",
       [](const PixelRect& a, int w, int) {
         // The room ends at a.x + w / 2, so a menu placed at the anchor would stick out by half
         // its width. With w = 100 and a.x = 40 the room runs from -60 to 90, and the menu has to
         // move left to about -10, its right edge within a pixel of 90.
         return PixelRect{a.x - w, -5000, w + w / 2, 9999};
       },
       [](const PixelRect&, const PixelRect& r, const PixelRect& room) {
         EXPECT_LE(r.x + r.width, room.x + room.width);
         EXPECT_GE(r.x + r.width, room.x + room.width - 1);
       }},
      {"NoRoomBelow",
       [](const PixelRect& a, int, int h) {
         // The bottom of the room is a.y + a.height, the anchor's own bottom edge, so nothing fits
         // below, while above the anchor there are 10 pixels more than the menu needs. The menu
         // must then end where the anchor begins, give or take a pixel.
         return PixelRect{-5000, a.y - h - 10, 9999, a.height + h + 10};
       },
       [](const PixelRect& a, const PixelRect& r, const PixelRect&) {
         EXPECT_LE(r.y + r.height, a.y + 1);
         EXPECT_GE(r.y + r.height, a.y - 1);
       }},
  };
  for (const RoomCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PixelRect room = c.room(anchor, width, height);
    popups_ = {};
    // On the first pass the menu opened for measuring is still up. Setting the host has to end it,
    // because a press on the ribbon under an open menu only closes that menu and the click below
    // would open nothing.
    host_.SetPopupHost(&popups_, room);
    ClickDropDown();
    ASSERT_EQ(popups_.opened.size(), 1u);
    c.check(anchor, popups_.opened[0].rect, room);
    // Closes the menu so that the next case starts with none open and its click opens a new one.
    host_.KeyDown(Key::kEscape);
    host_.KeyUp(Key::kEscape);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, PopupRoomTest, testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1 ? "AtOne" : "AtTwo"; });

}  // namespace
}  // namespace zel

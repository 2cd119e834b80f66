// Finds where form1 shows a tab or a button, from the dump `form1 --dump` writes, in pixels of
// the window's client area.
//
//   zel_e2e_locate DUMP.json tab|button CAPTION [SCALE]
//
// Prints "X Y X0 Y0 X1 Y1": the pixel at the middle of the element's hit area, then the hit
// area's pixel rectangle (X1, Y1 exclusive), in pixels of a window at SCALE (1 when left out;
// the dump is in twips at every scale). Exits 1 when no shown element has the caption.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "host/form_design.h"

namespace {

using nlohmann::json;

double g_scale = 1.0;

int Pixel(double twips) { return static_cast<int>(std::floor(twips * g_scale / 15.0)); }

// The index of the shown label in `family` whose caption is `caption`, or -1.
int IndexOfCaption(const json& families, const std::string& family, const std::string& caption) {
  for (const json& e : families.at(family)) {
    if (e.at("Visible").get<bool>() && e.at("Caption").get<std::string>() == caption) {
      return e.at("index").get<int>();
    }
  }
  return -1;
}

const json* Member(const json& families, const std::string& family, int index) {
  for (const json& e : families.at(family)) {
    if (e.at("index").get<int>() == index) return &e;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s DUMP.json tab|button CAPTION [SCALE]\n", argv[0]);
    return 2;
  }
  if (argc == 5) {
    g_scale = std::atof(argv[4]);
    if (!(g_scale > 0)) {
      std::fprintf(stderr, "zel_e2e_locate: the scale '%s' is not a positive number\n", argv[4]);
      return 2;
    }
  }
  const std::string kind = argv[2];
  const bool tab = kind == "tab";
  if (!tab && kind != "button") {
    std::fprintf(stderr, "zel_e2e_locate: unknown kind '%s'\n", argv[2]);
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    const json families = json::parse(in).at("families");
    const int index = IndexOfCaption(families, tab ? "Tab_caption" : "Button_Caption", argv[3]);
    const json* hit = index < 0 ? nullptr : Member(families, tab ? "TabMouse" : "ButMouse", index);
    if (!hit) {
      std::fprintf(stderr, "zel_e2e_locate: no %s '%s'\n", argv[2], argv[3]);
      return 1;
    }
    // form1 places its ribbon by the design built into it.
    const zel::host::FormDesign design = zel::host::BuiltInFormDesign();
    const double left = design.ribbon_left + hit->at("Left").get<double>();
    const double top = design.ribbon_top + hit->at("Top").get<double>();
    const double width = hit->at("Width").get<double>(), height = hit->at("Height").get<double>();
    std::printf("%d %d %d %d %d %d\n", Pixel(left + width / 2), Pixel(top + height / 2),
                Pixel(left), Pixel(top), Pixel(left + width), Pixel(top + height));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zel_e2e_locate: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}

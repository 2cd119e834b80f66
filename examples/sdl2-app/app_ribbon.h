// What the example application puts on its ribbon, and what its own content shows.
#pragma once

#include <SDL.h>
#include <zelribbon/zelribbon.h>

#include <string>

// The application's own state, below the ribbon: the colour of its canvas and the shape it
// draws there, both chosen with ribbon buttons.
struct Canvas {
  SDL_Color colour{240, 240, 236, 255};
  enum class Shape { kNone, kSquare, kDisc } shape = Shape::kNone;
};

// Pictures for the buttons, drawn as small SVG files: item n is the n-th button's icon.
zel::ImageList MakeIcons();

// Two tabs, three categories and their buttons, with tooltips. `icons` must outlive `ribbon`.
void FillRibbon(zel::ZelRibbon& ribbon, const zel::ImageList& icons);

// What a click on the button `id` does to the canvas; false for a button that changes nothing.
bool ApplyButton(const std::string& id, Canvas& canvas);

// Draws the canvas into the window's area below the ribbon.
void DrawCanvas(SDL_Renderer* renderer, const Canvas& canvas, const SDL_Rect& area);

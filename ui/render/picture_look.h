// The drawings of a picture in its other looks, made pixel by pixel from the picture itself,
// so that a dimmed icon or a deepened frame needs no art of its own.
#pragma once

#include <optional>

#include "ui/core/image_element.h"
#include "ui/pictures/picture.h"

namespace zel::ui {

// `picture` in `look`: dimmed is grey at the picture's own lightness, lifted towards white and
// at 55% of its opacity, except that an opaque picture keeps the colour of its corner; deepened moves every colour away from white, nearly doubling its
// distance, with the opacity kept. kNormal gives a copy.
PicturePtr InLook(const Picture& picture, PictureLook look);
// The same with the picture's greys first shown in `tone`, when there is one.
PicturePtr InLook(const Picture& picture, PictureLook look, const std::optional<Tone>& tone);

// The colour (0x00BBGGRR) that deepening turns into `color`, to a channel's rounding, for a
// tone chosen for what a deepened look shows.
Color BeforeDeepening(Color color);

// One pixel (0xAABBGGRR) in `look`.
uint32_t PixelInLook(uint32_t rgba, PictureLook look);
// One pixel of a drawing in greys shown in `tone`: its lightness picks the colour between the
// tone's dark and light ones; the opacity stays.
uint32_t PixelInTone(uint32_t rgba, const Tone& tone);

}  // namespace zel::ui

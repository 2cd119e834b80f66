// The drawings of a picture in its other looks, made pixel by pixel from the picture itself,
// so that a dimmed icon or a deepened frame needs no art of its own.
#pragma once

#include "ui/core/image_element.h"
#include "ui/pictures/picture.h"

namespace zel::ui {

// `picture` in `look`: dimmed is grey at the picture's own lightness, lifted towards white and
// at 55% of its opacity; deepened moves every colour away from white, nearly doubling its
// distance, with the opacity kept. kNormal gives a copy.
PicturePtr InLook(const Picture& picture, PictureLook look);

// One pixel (0xAABBGGRR) in `look`.
uint32_t PixelInLook(uint32_t rgba, PictureLook look);

}  // namespace zel::ui

// Everything a program needs to embed the ribbon: include this one header.
//
//   zel::EmbeddedRibbon host(640);                 // width in pixels
//   zel::ZelRibbon& ribbon = host.Ribbon();
//   ribbon.SetTheme(1);
//   ribbon.AddTab("home", "Home");
//   ribbon.Refresh();
//   host.Render(pixels, stride_bytes, zel::PixelFormat::kRGBA8888);
#pragma once

#include "zelribbon/accessible.h"
#include "zelribbon/bounds.h"
#include "zelribbon/color.h"
#include "zelribbon/embedded_ribbon.h"
#include "zelribbon/error.h"
#include "zelribbon/error_numbers.h"
#include "zelribbon/image_list.h"
#include "zelribbon/key.h"
#include "zelribbon/keyboard.h"
#include "zelribbon/mouse_button.h"
#include "zelribbon/picture.h"
#include "zelribbon/picture_budget.h"
#include "zelribbon/pixels.h"
#include "zelribbon/popup_host.h"
#include "zelribbon/property_bag.h"
#include "zelribbon/ribbon_elements.h"
#include "zelribbon/ribbon_tables.h"
#include "zelribbon/tab_group.h"
#include "zelribbon/variant.h"
#include "zelribbon/zel_ribbon.h"

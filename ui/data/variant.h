// The definitions are public; see the header included.
#pragma once

#include "zelribbon/variant.h"

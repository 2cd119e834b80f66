// libzelribbon.so is made of the static layers linked whole; a shared library needs one
// source of its own, and this is it.
#include "zelribbon/zelribbon.h"

#!/usr/bin/python3
"""The include rules of the source tree, checked by reading every source file.

1. Operating-system headers only where the system is the point: the platform layer, the
   SDL2/X11 backend, the ATK bridge, the Qt adapter and the build-time art tool.
2. The element core sees no font, shaping, display-order or picture-format library.
3. Each layer includes only the layers below it (the toolkit's folders, then skins, the
   ribbon and the host), so that no arrow points upwards.

Usage: include_rules_test.py <source root>. Prints one line per broken rule, naming the file,
its line and the header, and exits 1 when there is any.
"""

import fnmatch
import os
import re
import sys

# --- 1. Operating-system headers -------------------------------------------------------------

SYSTEM_HEADERS = ["unistd.h", "fcntl.h", "dlfcn.h", "sys/*.h", "fontconfig/*.h", "X11/*.h",
                  "windows.h", "io.h", "dwrite*.h"]

# Where they may be included: folders (a path beginning so) and, for the platform layer and
# its test and benchmark helpers, any path with "platform" in it.
SYSTEM_HEADER_FOLDERS = [
    ("ui/platform/", "the platform layer"),
    ("ui/backends/", "the SDL2/X11 backend"),
    ("a11y/atk/", "the ATK bridge"),
    ("adapters/qt/", "the Qt adapter"),
    ("tools/skin_art/", "the build-time art generator"),
]
SYSTEM_HEADER_FILES = [
    ("tests/window/display_scale_test.cc", "sets the X server's resources the backend reads"),
    ("tests/e2e/x_grab.cc", "grabs what the X server shows"),
]

# --- 2. What the element core must not see ---------------------------------------------------

CORE = "ui/core/"
CORE_FORBIDDEN = [
    "ft2build.h", "freetype/*", "FT_*",  # FreeType and its header macros
    "hb.h", "hb-*.h", "harfbuzz/*",      # HarfBuzz
    "fribidi.h", "fribidi/*",            # FriBidi
    "gif_lib.h",                         # giflib
    "png.h", "libpng*/*",                # libpng
    "librsvg/*", "glib*", "gio/*", "cairo*",  # librsvg and what it brings
]

# --- 3. Layers -------------------------------------------------------------------------------

# Each layer, the layers it may include directly (and so whatever those may include), and the
# layers it must never include even so. Every layer may include itself and the public headers
# (zelribbon/...).
LAYERS = [
    # layer               directly below it                           never
    ("ui/platform",       [],                                         []),
    ("ui/data",           ["ui/platform"],                            []),
    ("ui/text",           ["ui/data"],                                []),
    ("ui/pictures",       ["ui/data"],                                []),
    ("ui/accessibility",  ["ui/data"],                                []),
    ("ui/core",           ["ui/text", "ui/pictures"],                 []),
    ("ui/render",         ["ui/core"],                                []),
    ("ui/window",         ["ui/render"],                              []),
    ("ui/backends",       ["ui/window"],                              []),
    ("ui/script",         ["ui/window"],                              []),
    ("skins",             ["ui/core"],                                []),
    ("ribbon",            ["skins", "ui/window", "ui/accessibility"], ["ui/backends", "ui/script"]),
    ("a11y/atk",          ["ui/accessibility"],                       []),
    ("host",              ["ribbon", "a11y/atk", "ui/backends", "ui/script"], []),
    ("adapters/qt",       ["ribbon"],                                 ["host", "ui/backends", "ui/script"]),
    ("tools/skin_art",    ["skins", "ui/render"],                     []),
    ("tools/picture_decoder", ["ui/pictures"],                        []),
]
PUBLIC_HEADERS = "zelribbon/"

SOURCE_SUFFIXES = (".cc", ".h", ".cpp", ".hpp")
SKIPPED_DIRS = {".git", "third_party"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"]([^>"]+)[>"]|(\w+))')


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        dirs[:] = sorted(d for d in dirs
                         if d not in SKIPPED_DIRS and not d.startswith("build") and
                         not (rel_folder == "." and d.startswith(".")))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.normpath(os.path.join(rel_folder, name))
                yield path.replace(os.sep, "/")


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(2) or match.group(3)


def matches(header, patterns):
    return any(fnmatch.fnmatchcase(header, pattern) for pattern in patterns)


def may_include_system_headers(path):
    return ("platform" in path or
            any(path.startswith(folder) for folder, _ in SYSTEM_HEADER_FOLDERS) or
            any(path == file for file, _ in SYSTEM_HEADER_FILES))


def layer_of(path):
    """The layer a file belongs to: the longest layer name its path begins with."""
    found = None
    for layer, _, _ in LAYERS:
        if (path == layer or path.startswith(layer + "/")) and (
                found is None or len(layer) > len(found)):
            found = layer
    return found


def allowed_layers():
    allowed = {}
    for layer, below, never in LAYERS:  # listed lowest first, so each one's reach is known
        reach = {layer}
        for lower in below:
            reach |= allowed[lower]
        allowed[layer] = reach - set(never)
    return allowed


def check(root):
    allowed = allowed_layers()
    layer_names = [layer for layer, _, _ in LAYERS]
    failures = []
    for path in source_files(root):
        own_layer = layer_of(path)
        for number, header in includes(root, path):
            where = f"{path}:{number}: includes <{header}>"
            if matches(header, SYSTEM_HEADERS) and not may_include_system_headers(path):
                failures.append(f"{where}: an operating-system header outside ui/platform/")
            if path.startswith(CORE) and matches(header, CORE_FORBIDDEN):
                failures.append(f"{where}: the element core sees no font or picture library")
            if own_layer is None or header.startswith(PUBLIC_HEADERS):
                continue
            target = layer_of(header)
            if target in layer_names and target not in allowed[own_layer]:
                failures.append(f"{where}: {own_layer} may not include {target} "
                                f"(it may include {', '.join(sorted(allowed[own_layer]))})")
    return failures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    failures = check(sys.argv[1])
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} include(s) break the rules above")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

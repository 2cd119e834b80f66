"""The cairo snippet's claim on byte order, checked: the ribbon it renders into a cairo image
surface as kBGRA8888 is, written out by cairo, the very picture ribbon-view draws of the same
ribbon.

    cairo_byte_order_test.py CAIRO_SNIPPET RIBBON_VIEW FRAMES
"""

import json
import pathlib
import subprocess
import sys
import tempfile

# The ribbon the snippet builds: 480 pixels wide, as high as the ribbon (1740 twips).
SAME_RIBBON = {
    "theme": 1, "width": 480 * 15, "height": 1740,
    "tabs": [{"id": "home", "caption": "Home"}],
    "categories": [{"id": "clip", "tab": "home", "caption": "Clipboard", "dialogLauncher": True}],
}


def main():
    snippet, ribbon_view, frames = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        (scratch / "ribbon.json").write_text(json.dumps(SAME_RIBBON), encoding="utf-8")
        for command in ([snippet, str(scratch / "cairo.png")],
                        [ribbon_view, str(scratch / "ribbon.json"), "--headless",
                         str(scratch / "view.png")],
                        [frames, "same", str(scratch / "cairo.png"), str(scratch / "view.png"),
                         "0"]):
            run = subprocess.run(command, capture_output=True, text=True, timeout=50)
            if run.returncode != 0:
                print(f"FAIL: {pathlib.Path(command[0]).name}: status {run.returncode}")
                print(run.stdout + run.stderr)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

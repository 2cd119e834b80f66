"""Checks that docs/ARCHITECTURE.md is a true map: every folder of the project that holds code
or a CMake file is named there (as `folder/` in backticks), and every folder it names exists.

    architecture_map_test.py SOURCE_DIR
"""

import pathlib
import re
import sys

CODE_SUFFIXES = {".cc", ".h", ".py", ".sh", ".cmake", ".in"}
# Generated and scratch trees, and folders of data rather than code.
SKIPPED_TOPS = {".git", ".ci", "docs"}
NAMED_FOLDER = re.compile(r"`((?:[A-Za-z0-9_.-]+/)+)`")


def code_folders(root):
    folders = set()
    for path in root.rglob("*"):
        if not path.is_file():
            continue
        relative = path.relative_to(root)
        top = relative.parts[0]
        if top in SKIPPED_TOPS or top.startswith("build") or len(relative.parts) < 2:
            continue
        if path.suffix in CODE_SUFFIXES or path.name == "CMakeLists.txt":
            folders.add(relative.parent.as_posix() + "/")
    return folders


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    text = (root / "docs/ARCHITECTURE.md").read_text(encoding="utf-8")
    named = set(NAMED_FOLDER.findall(text))
    failures = [f"{folder} holds code but the map does not name it"
                for folder in sorted(code_folders(root) - named)]
    failures += [f"the map names {folder}, which does not exist"
                 for folder in sorted(named) if not (root / folder).is_dir()]
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(named)} folders named")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

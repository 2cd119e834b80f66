"""Checks that the code the documents show is the code the build compiles: every C++ or CMake
block of README.md and docs/*.md carries a mark naming its file,
    <!-- snippet: docs/snippets/raw_buffer.cc -->
on the line before it, each marked block is byte for byte that file, and every file under
docs/snippets/ is shown somewhere.

    doc_snippets_test.py SOURCE_DIR
"""

import pathlib
import sys

import markdown_blocks

COMPILED_LANGUAGES = {"cpp", "c++", "cc", "cxx", "c", "cmake"}


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    failures = []
    shown = set()
    for block in markdown_blocks.all_blocks(root):
        where = block.where(root)
        if block.snippet is None:
            if block.language.lower() in COMPILED_LANGUAGES:
                failures.append(f"{where}: a {block.language} block without a snippet mark")
            continue
        path = (root / block.snippet).resolve()
        if root not in path.parents or not path.is_file():
            failures.append(f"{where}: {block.snippet} is not a file of the project")
            continue
        shown.add(path)
        if path.read_bytes() != block.text.encode("utf-8"):
            failures.append(f"{where}: the block differs from {block.snippet}")

    for path in sorted((root / "docs/snippets").iterdir()):
        if path.is_file() and path not in shown:
            failures.append(f"{path.relative_to(root)} is shown in no document")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(shown)} files shown")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

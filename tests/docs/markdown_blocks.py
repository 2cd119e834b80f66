"""The fenced code blocks of the project's Markdown documents, for the documentation tests."""

import pathlib
import re
from dataclasses import dataclass

SNIPPET_MARK = re.compile(r"^<!-- snippet: (\S+) -->$")
FENCE = re.compile(r"^(`{3,})([A-Za-z0-9_+-]*)\s*$")


@dataclass
class Block:
    document: pathlib.Path
    line: int          # the line of the opening fence, from 1
    language: str      # as the fence names it, "" for none
    text: str          # every line between the fences, each ending in "\n"
    snippet: str | None  # the file the block shows, from the mark on the line before it

    def where(self, root):
        return f"{self.document.relative_to(root)}:{self.line}"


def documents(root):
    """README.md and every Markdown file under docs/."""
    return [root / "README.md"] + sorted((root / "docs").glob("**/*.md"))


def blocks(document):
    lines = document.read_text(encoding="utf-8").split("\n")
    found = []
    i = 0
    while i < len(lines):
        opening = FENCE.match(lines[i])
        if not opening:
            i += 1
            continue
        fence, language = opening.groups()
        previous = lines[i - 1] if i > 0 else ""
        mark = SNIPPET_MARK.match(previous)
        end = i + 1
        while end < len(lines) and lines[end].rstrip() != fence:
            end += 1
        if end == len(lines):
            raise ValueError(f"{document}:{i + 1}: a code block is never closed")
        body = "".join(line + "\n" for line in lines[i + 1:end])
        found.append(Block(document, i + 1, language, body, mark.group(1) if mark else None))
        i = end + 1
    return found


def all_blocks(root):
    return [b for d in documents(root) if d.exists() for b in blocks(d)]

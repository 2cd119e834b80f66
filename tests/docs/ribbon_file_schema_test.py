"""Validates the ribbon-view files we ship against docs/ribbon-file.schema.json: every golden
fixture and every JSON block of the documents must pass, and each file of a table of wrong
ones must fail, both against the schema and, when the reader is given, in ribbon-view itself.

    ribbon_file_schema_test.py SOURCE_DIR [RIBBON_VIEW]

Exits 77 (skipped) when the jsonschema module is missing.
"""

import json
import pathlib
import subprocess
import sys
import tempfile

import markdown_blocks

try:
    import jsonschema
except ImportError:
    print("the jsonschema module is not installed (Debian: python3-jsonschema)")
    sys.exit(77)

BUTTON = {"id": "b", "category": "c", "caption": "B", "icon": 1}
CATEGORY = {"id": "c", "tab": "t", "caption": "C"}
TAB = {"id": "t", "caption": "T"}


def with_button(**fields):
    return {"tabs": [TAB], "categories": [CATEGORY], "buttons": [dict(BUTTON, **fields)]}


def without(entry, key):
    return {k: v for k, v in entry.items() if k != key}


# (what is wrong, the file). Each is a wrong type, a missing field, a value out of range or an
# unknown key; ribbon-view refuses every one with error 30008, but for those in SCHEMA_ONLY,
# which the reader may take with a warning.
WRONG = [
    ("the file is an array", [TAB]),
    ("an unknown top-level key", {"colour": 1}),
    ("theme is a fraction", {"theme": 1.5}),
    ("theme beyond 16 bits", {"theme": 40000}),
    ("theme is a name in lower case", {"theme": "blue"}),
    ("buttonCenter is null", {"buttonCenter": None}),
    ("width below one pixel", {"width": 10}),
    ("height is a string", {"height": "3030"}),
    ("pixelWidth is a fraction", {"pixelWidth": 640.5}),
    ("both width and pixelWidth", {"width": 9600, "pixelWidth": 640}),
    ("selected is a number", {"selected": 1}),
    ("tabs is an object", {"tabs": {"t": "T"}}),
    ("a tab without id", {"tabs": [without(TAB, "id")]}),
    ("a tab caption is a number", {"tabs": [dict(TAB, caption=1)]}),
    ("tab visible is a number", {"tabs": [dict(TAB, visible=0)]}),
    ("a category without tab", {"categories": [without(CATEGORY, "tab")]}),
    ("dialogLauncher is a string", {"categories": [dict(CATEGORY, dialogLauncher="yes")]}),
    ("launcherEnabled is a number", {"categories": [dict(CATEGORY, launcherEnabled=1)]}),
    ("a button without icon", {"buttons": [without(BUTTON, "icon")]}),
    ("icon is true", with_button(icon=True)),
    ("icon beyond 16 bits", with_button(icon=-40000)),
    ("icon is an empty path", with_button(icon="")),
    ("icon is a path holding a NUL", with_button(icon="a\0.gif")),
    ("more is a number", with_button(more=1)),
    ("tooltip is a list", with_button(tooltip=["a"])),
    ("enabled is a string", with_button(enabled="no")),
    ("checked is null", with_button(checked=None)),
    ("split is a number", with_button(split=1)),
    ("an unknown button key", with_button(colour="red")),
]
SCHEMA_ONLY = {"theme is a name in lower case"}


def check(failures, ok, what):
    if not ok:
        failures.append(what)


def main():
    root = pathlib.Path(sys.argv[1])
    ribbon_view = sys.argv[2] if len(sys.argv) > 2 else None
    schema = json.loads((root / "docs/ribbon-file.schema.json").read_text(encoding="utf-8"))
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)
    failures = []

    def must_pass(document, where):
        for error in validator.iter_errors(document):
            failures.append(f"{where}: {error.json_path}: {error.message}")

    fixtures = sorted((root / "tests/golden/fixtures").glob("*.json"))
    check(failures, fixtures, "no golden fixtures found")
    for path in fixtures:
        must_pass(json.loads(path.read_text(encoding="utf-8")), path.relative_to(root))

    doc_files = [b for b in markdown_blocks.all_blocks(root) if b.language == "json"]
    check(failures, doc_files, "no JSON blocks found in the documents")
    for block in doc_files:
        must_pass(json.loads(block.text), block.where(root))

    with tempfile.TemporaryDirectory() as scratch:
        for what, document in WRONG:
            check(failures, not validator.is_valid(document), f"the schema accepts {what}")
            if ribbon_view and what not in SCHEMA_ONLY:
                refused_by_reader(failures, ribbon_view, scratch, what, document)

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(fixtures)} fixtures, {len(doc_files)} document blocks, {len(WRONG)} wrong files")
    return 1 if failures else 0


def refused_by_reader(failures, ribbon_view, scratch, what, document):
    path = pathlib.Path(scratch) / "wrong.json"
    path.write_text(json.dumps(document), encoding="utf-8")
    run = subprocess.run([ribbon_view, str(path), "--headless", str(pathlib.Path(scratch) / "out.png")],
                         capture_output=True, text=True, timeout=30)
    check(failures, run.returncode != 0 and "30008" in run.stderr,
          f"ribbon-view does not refuse {what} with error 30008: {run.stderr.strip()!r}")


if __name__ == "__main__":
    sys.exit(main())

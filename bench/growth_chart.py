#!/usr/bin/python3
"""Draws how the ribbon's costs grow as a small SVG chart.

Reads Google Benchmark's JSON (build/bench.json from `make bench`) and, when present, the
start-up figures bench/startup.sh writes (build/startup.json). Left: BM_RefreshDense against
the buttons asked for on the one tab, with the buttons actually placed and the element loads
beside each point. Right: the window's first frame at each scale against the bare SDL2 floor.

    bench/growth_chart.py [BENCH_JSON] [OUT_SVG] [--startup STARTUP_JSON]

The chart is written whole or not at all (a temporary file renamed over the old one).
"""

import argparse
import json
import os
import re
import sys
import tempfile
from xml.sax.saxutils import escape

PANEL_W, PANEL_H = 340, 220
MARGIN_L, MARGIN_R, MARGIN_T, MARGIN_B = 56, 40, 34, 44
PANEL_GAP = 24
UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def median(values):
    ordered = sorted(values)
    n = len(ordered)
    if n == 0:
        return None
    mid = n // 2
    return ordered[mid] if n % 2 else (ordered[mid - 1] + ordered[mid]) / 2


def dense_points(bench):
    """(buttons asked, median microseconds, buttons placed, loads) per BM_RefreshDense arg.

    A file holding both the repetitions and their aggregates counts each repetition and the
    median once more, which leaves the median where it is.
    """
    runs = {}
    for b in bench.get("benchmarks", []):
        # Single runs, or the medians of repetitions when only the aggregates were kept.
        kind = b.get("run_type", "iteration")
        if b.get("error_occurred") or (kind == "aggregate" and b.get("aggregate_name") != "median"):
            continue
        m = re.fullmatch(r"BM_RefreshDense/buttons:(\d+)", b.get("run_name", b["name"]))
        if not m:
            continue
        us = b["real_time"] * UNIT_TO_US[b.get("time_unit", "ns")]
        runs.setdefault(int(m.group(1)), []).append((us, b.get("buttons"), b.get("loads")))
    points = []
    for asked, samples in sorted(runs.items()):
        points.append((asked, median([s[0] for s in samples]), samples[0][1], samples[0][2]))
    return points


def nice_ceiling(value):
    """The smallest of 1, 2, 2.5, 5 times a power of ten at or above `value`."""
    if value <= 0:
        return 1.0
    power = 10.0 ** len(str(int(value))) / 10
    for step in (1, 2, 2.5, 5, 10):
        if step * power >= value:
            return step * power
    return 10 * power


class Panel:
    """One plot area, `x0` pixels from the chart's left edge."""

    def __init__(self, x0, title, x_label, y_label, x_max, y_max):
        self.x0, self.x_max, self.y_max = x0, x_max, nice_ceiling(y_max)
        self.parts = [
            f'<text x="{x0 + PANEL_W / 2}" y="18" class="title">{escape(title)}</text>',
            f'<text x="{x0 + PANEL_W / 2}" y="{PANEL_H - 6}" class="label">'
            f"{escape(x_label)}</text>",
            f'<text x="{x0 + 14}" y="{MARGIN_T + self.plot_h / 2}" class="label" '
            f'transform="rotate(-90 {x0 + 14} {MARGIN_T + self.plot_h / 2})">'
            f"{escape(y_label)}</text>",
        ]
        self.axes()

    @property
    def plot_w(self):
        return PANEL_W - MARGIN_L - MARGIN_R

    @property
    def plot_h(self):
        return PANEL_H - MARGIN_T - MARGIN_B

    def at(self, x, y):
        return (self.x0 + MARGIN_L + x / self.x_max * self.plot_w,
                MARGIN_T + self.plot_h - y / self.y_max * self.plot_h)

    def axes(self):
        left, top = self.x0 + MARGIN_L, MARGIN_T
        bottom = top + self.plot_h
        for i in range(5):
            value = self.y_max * i / 4
            _, y = self.at(0, value)
            self.parts.append(f'<line x1="{left}" y1="{y:.1f}" x2="{left + self.plot_w}" '
                              f'y2="{y:.1f}" class="grid"/>')
            self.parts.append(f'<text x="{left - 4}" y="{y + 3:.1f}" class="tick" '
                              f'text-anchor="end">{value:g}</text>')
        self.parts.append(f'<line x1="{left}" y1="{top}" x2="{left}" y2="{bottom}" class="axis"/>')
        self.parts.append(f'<line x1="{left}" y1="{bottom}" x2="{left + self.plot_w}" '
                          f'y2="{bottom}" class="axis"/>')

    def x_tick(self, x, text):
        px, _ = self.at(x, 0)
        self.parts.append(f'<text x="{px:.1f}" y="{MARGIN_T + self.plot_h + 14}" class="tick" '
                          f'text-anchor="middle">{escape(text)}</text>')


def dense_panel(points):
    panel = Panel(0, "Build of the dense ribbon", "buttons asked for on the one tab",
                  "microseconds", max(p[0] for p in points), max(p[1] for p in points))
    line = " ".join("%.1f,%.1f" % panel.at(asked, us) for asked, us, _, _ in points)
    panel.parts.append(f'<polyline points="{line}" class="series"/>')
    for asked, us, placed, loads in points:
        x, y = panel.at(asked, us)
        panel.parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" class="dot"/>')
        note = f"{us:.0f} us"
        if placed is not None and int(placed) != asked:
            note += f" ({int(placed)} placed)"
        panel.parts.append(f'<text x="{x:.1f}" y="{y - 7:.1f}" class="note" '
                           f'text-anchor="middle">{escape(note)}</text>')
        panel.x_tick(asked, str(asked))
    return panel


def first_frame_panel(startup, x0):
    """The demo's window beside the bare SDL2 floor, side by side for each case (1x, 2x ...)."""
    labels = list(startup["window_ms"])
    floors = startup.get("floor_ms", {})
    top = max(list(startup["window_ms"].values()) + list(floors.values()))
    panel = Panel(x0, "Window first frame (grey: bare SDL2)", "", "milliseconds",
                  len(labels), top)
    width = panel.plot_w / len(labels) * 0.32
    _, base = panel.at(0, 0)
    for i, label in enumerate(labels):
        pairs = [(startup["window_ms"][label], "bar", -0.5)]
        if label in floors:
            pairs.append((floors[label], "floor", 0.5))
        for value, cls, side in pairs:
            x, y = panel.at(i + 0.5, value)
            x += side * width * 1.05
            panel.parts.append(f'<rect x="{x - width / 2:.1f}" y="{y:.1f}" width="{width:.1f}" '
                               f'height="{base - y:.1f}" class="{cls}"/>')
            panel.parts.append(f'<text x="{x:.1f}" y="{y - 4:.1f}" class="note" '
                               f'text-anchor="middle">{value:.0f}</text>')
        panel.x_tick(i + 0.5, label)
    return panel


STYLE = """<style>
  text { font-family: sans-serif; fill: #222; }
  .title { font-size: 13px; font-weight: bold; text-anchor: middle; }
  .label { font-size: 11px; text-anchor: middle; }
  .tick { font-size: 10px; fill: #555; }
  .note { font-size: 9px; fill: #333; }
  .grid { stroke: #ddd; stroke-width: 1; }
  .axis { stroke: #444; stroke-width: 1; }
  .series { fill: none; stroke: #2a6fb0; stroke-width: 2; }
  .dot { fill: #2a6fb0; }
  .bar { fill: #2a6fb0; }
  .floor { fill: #999; }
</style>"""


def render(points, startup):
    panels = [dense_panel(points)]
    if startup:
        panels.append(first_frame_panel(startup, PANEL_W + PANEL_GAP))
    width = PANEL_W * len(panels) + PANEL_GAP * (len(panels) - 1)
    body = "\n".join(part for panel in panels for part in panel.parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{PANEL_H}" '
            f'viewBox="0 0 {width} {PANEL_H}">\n{STYLE}\n'
            f'<rect width="{width}" height="{PANEL_H}" fill="white"/>\n{body}\n</svg>\n')


def write_whole(path, text):
    directory = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(prefix=".chart-", suffix=".svg", dir=directory)
    try:
        with os.fdopen(fd, "w") as out:
            out.write(text)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bench_json", nargs="?", default="build/bench.json")
    parser.add_argument("out_svg", nargs="?", default="docs/bench-growth.svg")
    parser.add_argument("--startup", default="build/startup.json")
    args = parser.parse_args()
    try:
        with open(args.bench_json) as f:
            bench = json.load(f)
    except (OSError, ValueError) as e:
        sys.exit(f"growth_chart: cannot read {args.bench_json}: {e}")
    points = dense_points(bench)
    if not points:
        sys.exit(f"growth_chart: {args.bench_json} holds no BM_RefreshDense/buttons:N run")
    startup = None
    if os.path.exists(args.startup):
        try:
            with open(args.startup) as f:
                startup = json.load(f)
        except (OSError, ValueError) as e:
            sys.exit(f"growth_chart: cannot read {args.startup}: {e}")
    write_whole(args.out_svg, render(points, startup))
    print(f"growth_chart: wrote {args.out_svg}")


if __name__ == "__main__":
    main()

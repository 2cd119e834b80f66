# Entry points. `make run` opens the demo, `make test` runs every test (the Windows build's
# under Wine too); both install the Debian packages they need first.
JOBS ?= $(shell nproc)
CTEST_ARGS ?=

.PHONY: all deps build build-asan run test test-default test-asan bench bench-chart art golden screenshots clean fuzz \
	windows test-windows

all: build

deps:
	@./scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

# Builds only the demo window, not the tests and benchmarks.
run: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target form1 -j $(JOBS)
	@if [ ! -x build/host/form1 ]; then \
	  echo "The demo window is not built yet."; \
	elif [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  build/host/form1; \
	else \
	  build/host/form1 --headless build/form1.png && \
	  echo "No display: rendered the demo window to build/form1.png"; \
	fi

# The Windows build's tests too, whenever its cross compiler and Wine are there (install-deps
# installs them).
test: test-default test-asan
	@if command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 && \
	  command -v wine >/dev/null 2>&1; then \
	  $(MAKE) --no-print-directory test-windows; \
	fi

test-default: build
	@ctest --preset default -j $(JOBS) $(CTEST_ARGS)

test-asan: build-asan
	@ctest --preset asan -j $(JOBS) $(CTEST_ARGS)

# Every benchmark into build/bench.json. Without a display they run under a private X server,
# so that presenting to a real window is measured too; it keeps running between the windows
# the benchmarks open one after the other (-noreset), so that none finds it resetting. BENCH_ARGS adds Google Benchmark flags,
# e.g. BENCH_ARGS=--benchmark_repetitions=5. Start-up figures: bench/startup.sh.
BENCH_ARGS ?=
BENCH_RUN = build/bench/zel_bench --benchmark_out=build/bench.json --benchmark_out_format=json \
	$(BENCH_ARGS)

bench: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then \
	  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" $(BENCH_RUN); \
	else \
	  $(BENCH_RUN); \
	fi

# The growth chart of docs/PERFORMANCE.md, from build/bench.json (and build/startup.json).
bench-chart:
	@/usr/bin/python3 bench/growth_chart.py build/bench.json docs/bench-growth.svg

# Redraws the skin sets and the demo icons; the results are committed, the build never runs it.
art: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target zel_skin_art_gen
	@build/tools/skin_art/zel_skin_art_gen --skins skins/art --dark skins/art_dark --icons host/icons

golden: deps
	@./scripts/update-goldens

# The README's pictures: the demo window and a richer ribbon, drawn headless at 1x and 2x.
screenshots: build
	@mkdir -p docs
	@build/host/form1 --headless docs/form1.png
	@build/host/ribbon-view tests/golden/fixtures/rich_blue.json --headless docs/ribbon-rich.png
	@build/host/form1 --scale 2 --headless docs/form1-2x.png
	@build/host/ribbon-view tests/golden/fixtures/rich_blue.json --scale 2 --headless docs/ribbon-rich-2x.png
	@build/host/ribbon-view tests/golden/fixtures/rich_blue.json --dark --headless docs/ribbon-rich-dark.png
	@build/host/ribbon-view tests/golden/fixtures/rich_blue.json --dark --scale 2 --headless docs/ribbon-rich-dark-2x.png
	@build/host/ribbon-view tests/golden/fixtures/rtl_blue.json --headless docs/ribbon-rtl.png
	@build/host/ribbon-view docs/screenshots/minimized.json --script docs/screenshots/minimized.script \
	  --headless docs/minimized.png

# Each fuzz target for FUZZ_SECONDS (60 by default); clang with libFuzzer and the sanitizers.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@fuzz/run.sh

# The Windows build, cross-compiled with MinGW-w64 into build-windows/prefix/ (bin/ holds the
# programs, zelribbon.dll and every DLL they need). Its libraries are built from Debian's
# sources once and cached; the programs run under Wine: build-windows/wine-run <program>.exe.
windows:
	@./scripts/install-deps windows
	@ZEL_WINDOWS_DEPS=$$(./scripts/build-windows-deps | tail -n 1) && \
	  cmake --preset windows -DZEL_WINDOWS_DEPS="$$ZEL_WINDOWS_DEPS" >/dev/null
	@cmake --build --preset windows -j $(JOBS)
	@cmake --install build-windows >/dev/null
	@echo "Windows build installed in build-windows/prefix"

# The Windows build's tests under Wine, one process per test suite. The private Wine prefix is
# made (or brought up to date) first, so that no test pays for it. A suite that fails is run
# again, up to three times in all: under Wine two suites fail now and then (a crash in the
# concurrent first use of fonts, and the real window's hover render at 2x), and the log keeps
# every failed run.
test-windows: windows
	@build-windows/wine-run wineboot -i
	@ctest --preset windows -j $(JOBS) --repeat until-pass:3 $(CTEST_ARGS)

clean:
	rm -rf build build-asan build-windows

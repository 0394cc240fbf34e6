# Two entry points for a fresh Debian 12 machine, run as root:
#   make run   builds the editor and starts it under Wine
#   make test  builds everything and runs every test suite
#   make dist  packs the Windows release zip into dist/
# Each installs what is missing first.

BUILD  := build
NATIVE := $(BUILD)/native
ASAN   := $(BUILD)/asan
WIN32  := $(BUILD)/win32
DIST   := dist
JOBS   ?= 2
FUZZ_SMOKE_SECONDS ?= 60
FUZZ_SECONDS ?= 600

.PHONY: all deps native asan win32 dist test run bench fuzz clean

all: native win32

deps:
	@tools/install-deps.sh

native: deps
	cmake -S . -B $(NATIVE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELT_WIN32_BUILD=$(abspath $(WIN32)) \
	  -DZELT_FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS) >/dev/null
	cmake --build $(NATIVE) -j$(JOBS)

asan: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DZELT_SANITIZE=ON >/dev/null
	cmake --build $(ASAN) -j$(JOBS)

win32: deps
	cmake -S . -B $(WIN32) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WIN32) -j$(JOBS)

# dist/zelt-editor-<version>-win32.zip and its .sha256: the Windows programs
# (stripped copies) and README.txt, the same bytes for the same commit.
dist: win32
	tools/dist.sh $(WIN32) $(DIST)

# The sanitizer run first, then the full suite (unit, scenario and the
# end-to-end tests on the real .exe under Wine, the release zip unpacked and
# started), whose summary ends the output.
test: native asan win32 dist
	ctest --test-dir $(ASAN) --output-on-failure -j$(JOBS) -E '^e2e'
	ctest --test-dir $(NATIVE) --output-on-failure

SAMPLE := $(BUILD)/sample/decrypted_EDIT.bin
WORST  := $(BUILD)/sample/worst_EDIT.bin
WINE_BENCH_RUNS ?= 7

$(SAMPLE): native
	mkdir -p $(dir $@)
	$(NATIVE)/make_sample $@

$(WORST): native
	mkdir -p $(dir $@)
	$(NATIVE)/make_worst_case $@

# Times Open, a filter change, a player, a roster and the players-list export
# on the sample and on a worst case the benchmark builds, each beside its floor;
# then the real program under Wine on that worst case, beside a minimal Win32
# program doing the same work (tools/wine-bench.sh).
bench: native win32 $(SAMPLE) $(WORST)
	$(NATIVE)/bench_editor $(SAMPLE)
	tools/wine-bench.sh $(WIN32) $(WORST) $(WINE_BENCH_RUNS)

# A longer fuzzing run: make fuzz FUZZ_SECONDS=3600
fuzz: deps
	tools/fuzz.sh $(FUZZ_SECONDS)

run: native win32
	tools/run-editor.sh $(WIN32)/ZeltEditor2014.exe

clean:
	rm -rf $(BUILD) $(DIST)

# A thin front for the CMake presets. Each command first installs the Debian packages that it lacks.

PRESET ?= release
BUILD := build/$(PRESET)

RUN_PACKAGES := g++ cmake ninja-build qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation
TEST_PACKAGES := libgtest-dev libgmock-dev python3-dbfread python3-xlrd libdbd-xbase-perl libreoffice-writer poppler-utils
BENCH_PACKAGES := libbenchmark-dev
LINT_PACKAGES := clang-format python3
FUZZ_PACKAGES := clang-16 libclang-rt-16-dev llvm-16

.PHONY: run install test bench fuzz lint format
.NOTPARALLEL:

# Builds the program and starts it in run/.
run: install
	cd run && ./orvela

# Lays out the installation in run/. Done again, it keeps everything that the user made or edited.
install:
	@tools/require-packages $(RUN_PACKAGES)
	cmake --preset $(PRESET) -DORVELA_TESTS=OFF -DORVELA_BENCH=OFF
	cmake --build --preset $(PRESET)
	cmake --install $(BUILD) --prefix "$(CURDIR)/run"

# Needs no display. "make test PRESET=sanitize" runs the tests under the sanitizers.
test:
	@tools/require-packages $(RUN_PACKAGES) $(TEST_PACKAGES) $(BENCH_PACKAGES)
	cmake --preset $(PRESET) -DORVELA_TESTS=ON -DORVELA_BENCH=ON
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) --parallel $(shell nproc)

# Takes a few minutes and 2 GB of disk, and wants the machine to itself. Its data sets stay in build/release/estate.
bench:
	@tools/require-packages $(RUN_PACKAGES) $(BENCH_PACKAGES)
	cmake --preset release -DORVELA_TESTS=OFF -DORVELA_BENCH=ON
	cmake --build --preset release --target orvela_bench
	rm -rf build/release/estate
	cp -r build/release/delivered build/release/estate
	build/release/bench/orvela_bench build/release/estate

FUZZ_SECONDS ?= 600
FUZZ_READERS ?= $(patsubst fuzz/%_fuzzer.cpp,%,$(wildcard fuzz/*_fuzzer.cpp))

# Feeds the readers of files with damaged input, all at once. Fails on a finding; fuzz/run says more.
fuzz:
	@tools/require-packages $(RUN_PACKAGES) $(FUZZ_PACKAGES)
	cmake --preset fuzz
	cmake --build --preset fuzz
	fuzz/run build/fuzz/fuzz $(FUZZ_SECONDS) $(FUZZ_READERS)

SOURCES = find $(wildcard src tools tests bench fuzz) -name '*.h' -o -name '*.cpp'

# Compiler warnings need no check of their own: every build treats them as errors. Includes must follow the
# order of the libraries in src/CMakeLists.txt.
lint:
	@tools/require-packages $(LINT_PACKAGES)
	$(SOURCES) | xargs clang-format --dry-run --Werror
	tools/check-includes

format:
	@tools/require-packages $(LINT_PACKAGES)
	$(SOURCES) | xargs clang-format -i

# A thin front for the CMake presets. Each command first installs the Debian packages that it lacks.

PRESET ?= release
BUILD := build/$(PRESET)

RUN_PACKAGES := g++ cmake ninja-build qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation \
	fonts-dejavu-core
TEST_PACKAGES := locales libgtest-dev libgmock-dev python3-dbfread python3-xlrd libdbd-xbase-perl libreoffice-writer poppler-utils
BENCH_PACKAGES := libbenchmark-dev libxml2-utils
LINT_PACKAGES := clang-format python3
FUZZ_PACKAGES := clang-16 libclang-rt-16-dev llvm-16
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix wine wine64 qt6-base-dev qt6-base-dev-tools qt6-translations-l10n googletest \
	fonts-dejavu-core cmake ninja-build dpkg-dev patch perl xz-utils zip

# Qt for Windows is built here once. Several work trees can share one: make windows WINDOWS_QT=/some/folder
WINDOWS_QT ?= $(CURDIR)/build/qt-mingw
WINDOWS_GTEST := $(CURDIR)/build/gtest-mingw
WINDOWS_INSTALLATION := build/windows-installation

.PHONY: run install test bench fuzz lint format windows windows-build test-windows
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

# Builds the program and its tests for Windows, and Qt and GoogleTest for it the first time. Quick after that:
# run it before landing.
windows-build:
	@tools/require-packages $(WINDOWS_PACKAGES)
	tools/windows/build-qt "$(WINDOWS_QT)"
	tools/windows/build-gtest "$(WINDOWS_GTEST)"
	cmake --preset windows -DORVELA_TESTS=ON -DORVELA_BENCH=OFF -DCMAKE_PREFIX_PATH="$(WINDOWS_QT);$(WINDOWS_GTEST)"
	cmake --build --preset windows

# Lays out the Windows installation in build/windows-installation/ORVELA, and its zip beside it.
windows: windows-build
	rm -rf $(WINDOWS_INSTALLATION)
	cmake --install build/windows --prefix "$(CURDIR)/$(WINDOWS_INSTALLATION)/ORVELA"
	cd $(WINDOWS_INSTALLATION) && zip -qr ORVELA.zip ORVELA
	@echo "The installation: $(WINDOWS_INSTALLATION)/ORVELA, and $(WINDOWS_INSTALLATION)/ORVELA.zip"

# The tests under Wine, in a Wine prefix of their own.
test-windows: windows-build
	tools/windows/run-tests --preset windows --parallel $(shell nproc)

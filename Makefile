# A thin front for the CMake presets. Each command first installs the Debian packages that it lacks.

PRESET ?= release
BUILD := build/$(PRESET)

RUN_PACKAGES := g++ cmake ninja-build qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation
TEST_PACKAGES := libgtest-dev libgmock-dev python3-dbfread python3-xlrd libdbd-xbase-perl libreoffice-writer poppler-utils
LINT_PACKAGES := clang-format

.PHONY: run install test lint format
.NOTPARALLEL:

# Builds the program and starts it in run/.
run: install
	cd run && ./orvela

# Lays out the installation in run/. Done again, it keeps everything that the user made or edited.
install:
	@tools/require-packages $(RUN_PACKAGES)
	cmake --preset $(PRESET) -DORVELA_TESTS=OFF
	cmake --build --preset $(PRESET)
	cmake --install $(BUILD) --prefix "$(CURDIR)/run"

# Needs no display. "make test PRESET=sanitize" runs the tests under the sanitizers.
test:
	@tools/require-packages $(RUN_PACKAGES) $(TEST_PACKAGES)
	cmake --preset $(PRESET) -DORVELA_TESTS=ON
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) --parallel $(shell nproc)

SOURCES = find $(wildcard src tools tests bench) -name '*.h' -o -name '*.cpp'

# Compiler warnings need no check of their own: every build treats them as errors.
lint:
	@tools/require-packages $(LINT_PACKAGES)
	$(SOURCES) | xargs clang-format --dry-run --Werror

format:
	@tools/require-packages $(LINT_PACKAGES)
	$(SOURCES) | xargs clang-format -i

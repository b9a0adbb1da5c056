# Wraps CMake for the everyday commands; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
GAME ?= sample-game
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all build demo test deps clean install package

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

$(GAME)/pdata1.dat:
	@$(BUILD)/starledger-sample-game $(GAME)

demo: build $(GAME)/pdata1.dat
	@$(BUILD)/starledger $(GAME)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The program, the sample-game maker and the man page under $(PREFIX)
# (bin/, share/man/man1/); DESTDIR is honoured for staged installs.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written into $(BUILD)/.
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)

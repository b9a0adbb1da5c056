# Wraps CMake for the everyday commands; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
GAME ?= sample-game
CMAKE_FLAGS ?=

.PHONY: all build demo test deps clean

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

clean:
	rm -rf $(BUILD)

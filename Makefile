# Wraps CMake for the everyday commands; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
GAME ?= sample-game
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all build demo test deps clean install package bench bench-build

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

# The benchmarks (bench/) and the whole-session benchmark, in a Release
# build of their own; bench-build only builds them (CI does, so they keep
# compiling).
BENCH_BUILD ?= build-release

bench-build: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSTARLEDGER_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target starledger starledger-sample-game starledger_bench

bench: bench-build
	@$(BENCH_BUILD)/starledger_bench
	@bench/session --build $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)

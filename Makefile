# Wraps CMake for the everyday commands; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
GAME ?= sample-game
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all build demo test deps clean install package bench bench-build test-release test-sanitize fuzz \
	test-clang tidy format format-check windows test-windows package-windows aarch64 test-aarch64

all: build

# Each target installs the package groups of scripts/install-deps that it
# uses: the program alone needs only "build"; the test tools come with the
# targets that run them.
deps:
	@scripts/install-deps build test package bench fuzz clang windows

configure = cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build:
	@scripts/install-deps build
	@$(configure)
	@cmake --build $(BUILD) -j $(JOBS)

demo:
	@scripts/install-deps build
	@$(configure)
	@cmake --build $(BUILD) -j $(JOBS) --target starledger starledger-sample-game
	@test -e $(GAME)/pdata1.dat || $(BUILD)/starledger-sample-game -- $(GAME)
	@$(BUILD)/starledger -- $(GAME)

test:
	@scripts/install-deps build test
	@$(configure)
	@cmake --build $(BUILD) -j $(JOBS)
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The programs (stripped), their man pages and the README, copyright and
# changelog under $(PREFIX) (bin/, share/man/man1/, share/doc/starledger/);
# DESTDIR is honoured for staged installs.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX) --strip --component Unspecified

# The Debian package, written into $(BUILD)/.
package: build
	@scripts/install-deps package
	@cd $(BUILD) && cpack -G DEB

# The benchmarks (bench/) and the whole-session benchmark, in a Release
# build of their own; bench-build only builds them.
BENCH_BUILD ?= build-release
BENCH_CONFIGURE = cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DSTARLEDGER_BENCH=ON >/dev/null

bench-build:
	@scripts/install-deps build bench
	@$(BENCH_CONFIGURE)
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target starledger starledger-sample-game starledger_bench starledger-io-floor starledger-pty-floor starledger-print-bench

# Every test again on a Release build, the build packages are made from
# (its optimisation changes what valgrind sees). The same build folder as
# the benchmarks', which it builds too: CI builds one Release tree for both.
test-release:
	@scripts/install-deps build test bench
	@$(BENCH_CONFIGURE)
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@ctest --test-dir $(BENCH_BUILD) --output-on-failure -j $(JOBS)

# The session also with the economy figures in the software x87 type, in a
# Release build of its own, beside the hardware's.
BENCH_SOFT_BUILD ?= build-release-soft

# The ratios to the measuring kit's floors (bench/ratios) take the kit from
# PERF_KIT, ../shared/perf beside the tree unless given; without it they say
# so and measure the pty figures only.
PERF_KIT ?= ../shared/perf

bench: bench-build
	@cmake -S . -B $(BENCH_SOFT_BUILD) -DCMAKE_BUILD_TYPE=Release -DSTARLEDGER_SOFT_EXTENDED=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_SOFT_BUILD) -j $(JOBS) --target starledger
	@$(BENCH_BUILD)/starledger_bench
	@bench/ratios --build $(BENCH_BUILD) --kit $(PERF_KIT)
	@bench/session --build $(BENCH_BUILD) --soft $(BENCH_SOFT_BUILD)/starledger
	@bench/print --build $(BENCH_BUILD) --kit $(PERF_KIT)

# Every unit and end-to-end test (and the replay of the kept fuzz inputs)
# under AddressSanitizer and UndefinedBehaviorSanitizer, in a build of its own.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize:
	@scripts/install-deps build test
	@cmake -S . -B $(SANITIZE_BUILD) -DSTARLEDGER_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The program and the unit tests built with clang in a build of their own,
# so that code only one compiler takes is seen; the end-to-end tests add
# nothing a compiler changes and stay with the gcc build.
CLANG_BUILD ?= build-clang
CLANG_CONFIGURE = cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ \
	-DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

test-clang:
	@scripts/install-deps build test clang
	@$(CLANG_CONFIGURE)
	@cmake --build $(CLANG_BUILD) -j $(JOBS) --target starledger starledger_tests starledger_console_tests
	@$(CLANG_BUILD)/starledger_tests --gtest_brief=1
	@$(CLANG_BUILD)/starledger_console_tests --gtest_brief=1

# The checks of .clang-tidy over every file of the tree the clang build
# compiles, JOBS at a time, then over the Windows sources as the mingw-w64
# build compiles them (scripts/tidy-windows); any finding fails.
tidy:
	@scripts/install-deps build test clang windows
	@$(CLANG_CONFIGURE)
	@run-clang-tidy -quiet -p $(CLANG_BUILD) -j $(JOBS) '^$(CURDIR)/(src|tests|tools|fuzz|bench)/' \
	  >$(CLANG_BUILD)/tidy.log 2>&1 \
	  || { sed 's/\x1b\[[0-9;]*m//g' $(CLANG_BUILD)/tidy.log | grep -E 'warning:|error:' | sort -u; exit 1; }
	@$(WINDOWS_CONFIGURE) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
	@scripts/tidy-windows $(WINDOWS_BUILD) $(JOBS) $(WINDOWS_BUILD)/tidy.log

# The style of .clang-format over every C and C++ file of the repository:
# format rewrites them, format-check (CI) lists the files that differ and
# fails.
FORMAT_FILES = git ls-files -z '*.cpp' '*.h' '*.c'

format:
	@scripts/install-deps clang
	@$(FORMAT_FILES) | xargs -0 clang-format -i

format-check:
	@scripts/install-deps clang
	@$(FORMAT_FILES) | xargs -0 clang-format --dry-run -Werror

# The fuzz targets of fuzz/ (clang, libFuzzer, ASan, UBSan), each run for
# FUZZ_SECONDS, FUZZ_JOBS at a time; see docs/robustness.md.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

fuzz:
	@scripts/install-deps build fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DSTARLEDGER_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers starledger-sample-game
	@FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_SEED=$(FUZZ_SEED) fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The Windows console programs, cross-built with mingw-w64 and statically
# linked: $(WINDOWS_BUILD)/starledger.exe and starledger-sample-game.exe.
WINDOWS_BUILD ?= build-windows
WINDOWS_CONFIGURE = cmake -S . -B $(WINDOWS_BUILD) \
	-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null

windows:
	@scripts/install-deps windows
	@$(WINDOWS_CONFIGURE)
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target starledger starledger-sample-game

# The unit tests cross-built and run under wine64, and the end-to-end checks
# of the Windows programs against the Linux build's reports, in one fresh
# Wine prefix (its wineserver serves the whole run and is ended after it).
WINEPREFIX_DIR = $(abspath $(WINDOWS_BUILD))/wineprefix

test-windows:
	@scripts/install-deps build windows
	@$(configure)
	@cmake --build $(BUILD) -j $(JOBS) --target starledger starledger-sample-game
	@$(WINDOWS_CONFIGURE) -DSTARLEDGER_LINUX_BUILD=$(abspath $(BUILD))
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@scripts/wine-run --prefix $(WINEPREFIX_DIR) --stop
	@rm -rf $(WINEPREFIX_DIR)
	@scripts/wine-run --prefix $(WINEPREFIX_DIR) --start
	@status=0; ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS) || status=$$?; \
	  scripts/wine-run --prefix $(WINEPREFIX_DIR) --stop; exit $$status

# The Windows release, written into $(WINDOWS_BUILD)/: a zip of the two
# programs, README.txt, LICENSE.txt and the Start menu's batch files, and an
# installer that puts them on the PATH and into the Start menu
# (packaging/windows/).
package-windows: windows
	@cd $(WINDOWS_BUILD) && cpack -G "ZIP;NSIS"

# The Linux programs cross-built for aarch64, where the economy figures use
# the software x87 type: $(AARCH64_BUILD)/starledger and starledger-sample-game.
AARCH64_BUILD ?= build-aarch64
AARCH64_CONFIGURE = cmake -S . -B $(AARCH64_BUILD) \
	-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
AARCH64_EMULATOR = qemu-aarch64 -L /usr/aarch64-linux-gnu

aarch64:
	@scripts/install-deps aarch64
	@$(AARCH64_CONFIGURE)
	@cmake --build $(AARCH64_BUILD) -j $(JOBS) --target starledger starledger-sample-game

# The unit tests under qemu-user, then the sample-game maker's files, every
# report of the compare-reports set, every data export and the reports over
# turns against the x86-64 build's, byte for byte.
# The death tests (label "death") fork, and a forked child spins for ever
# under qemu-user (the other style re-executes the test program, which needs
# binfmt_misc): their exit paths are the same code on every processor and
# are tested natively.
test-aarch64: aarch64
	@scripts/install-deps build
	@$(configure)
	@cmake --build $(BUILD) -j $(JOBS) --target starledger starledger-sample-game
	@cmake --build $(AARCH64_BUILD) -j $(JOBS) --target starledger_tests starledger_console_tests
	@ctest --test-dir $(AARCH64_BUILD) --output-on-failure -j $(JOBS) --timeout 300 \
	  -E '^(e2e\.|fuzz\.|layers|death_tests_named$$)' -LE '^death$$'
	@bench/compare-reports $(BUILD)/starledger $(AARCH64_BUILD)/starledger \
	  --emulator "$(AARCH64_EMULATOR)" --old-maker $(BUILD)/starledger-sample-game
	@scripts/compare-exports $(BUILD)/starledger $(AARCH64_BUILD)/starledger \
	  --emulator "$(AARCH64_EMULATOR)"
	@tests/compare-turn-reports $(BUILD)/starledger $(AARCH64_BUILD)/starledger \
	  --emulator "$(AARCH64_EMULATOR)"

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(BENCH_SOFT_BUILD) $(SANITIZE_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) \
	  $(AARCH64_BUILD)

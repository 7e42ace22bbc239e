# The two set-up commands of a new machine: `make run` and `make test`.
BUILD ?= build
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
CTEST_ARGS ?=

.PHONY: deps configure build test check run bench fuzz clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCHESS_SANITIZE=$(SANITIZE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 600 $(CTEST_ARGS)

# The quick local loop: every test but the whole games against the real engines (label whole-game).
check: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 600 -LE whole-game $(CTEST_ARGS)

run: build
	@$(BUILD)/src/chessgame

bench: build
	@cmake --build $(BUILD) --target bench

# The libFuzzer targets in their own clang build, each run FUZZ_SECONDS over its seeds (see fuzz/README.md).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 20
FUZZ_CORPUS ?=
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCHESS_FUZZ=ON \
	  -DCHESS_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	@bash fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS) $(FUZZ_CORPUS)

clean:
	@rm -rf $(BUILD) build-release build-asan $(FUZZ_BUILD)

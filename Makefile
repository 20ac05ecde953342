# The two set-up commands are `make play` and `make test`; both install what is missing first.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
FUZZERS ?=

.PHONY: deps build debug play test bench fuzz clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	@cmake --build build --target fernwick -j $(JOBS)

# A debug build (build-debug/bin/fernwick): the debug panel with its cheat options, F1 in the window.
debug: deps
	@cmake -S . -B build-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-debug --target fernwick -j $(JOBS)

play: build
	./build/bin/fernwick

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	@cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFERNWICK_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-test -j $(JOBS)
	@cd build-test && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest -j $(JOBS) --output-on-failure --timeout 300

bench: deps
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERNWICK_TESTS=OFF -DFERNWICK_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bin/bench_*; do echo "== $$b"; $$b || exit 1; done

# Every fuzz target (or those named in FUZZERS) for FUZZ_SECONDS, JOBS at a time,
# built with clang's libFuzzer, AddressSanitizer and UBSan in a build of its own.
fuzz:
	@scripts/install-deps fuzz
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
		-DCMAKE_CXX_COMPILER=clang++-19 -DFERNWICK_FUZZ=ON -DFERNWICK_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-fuzz --target fernwick_fuzzers -j $(JOBS)
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS) $(JOBS) $(FUZZERS)

clean:
	rm -rf build build-debug build-test build-bench build-fuzz

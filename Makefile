# Thin wrapper over the CMake presets. `make run` and `make test` install what is missing first.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run build test asan strict bench resources contact-sheets fuzz crash-test monkey clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Builds only what it runs: the binary and the resources it depends on, and the local policy server the
# README's development command starts; not the tests and benchmarks.
run: deps
	cmake --preset release
	cmake --build --preset release --target lunadex policy-server -j $(JOBS)
	./build/release/lunadex $(ARGS)

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The engine, the application and the host with the strict warnings as errors, then clang-tidy over them.
strict: deps
	cmake --preset strict
	cmake --build --preset strict -j $(JOBS)
	JOBS=$(JOBS) scripts/check-tidy build/strict

bench: build
	cmake --build --preset release --target run-benchmarks

resources: deps
	cmake --preset release
	cmake --build --preset release --target resources -j $(JOBS)

contact-sheets: build
	cmake --build --preset release --target contact-sheets -j $(JOBS)

FUZZ_SECONDS ?= 60

fuzz: deps
	scripts/fuzz $(FUZZ_SECONDS)

CRASH_KILLS ?= 300

crash-test: deps
	scripts/crash-test $(CRASH_KILLS)

MONKEY_EVENTS ?= 10000

monkey: deps
	scripts/monkey $(MONKEY_EVENTS)

clean:
	rm -rf build

# Quick start: `make run` builds and starts Tovelin, `make test` builds and
# runs every test headless. Both install missing Debian packages first.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

FUZZ_RUNS ?= 3000

.PHONY: all setup configure build run test bench package fuzz fuzz-seeds format translations clean

all: build

setup:
	bash scripts/setup-debian.sh

configure: setup
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTOVELIN_SANITIZE=$(SANITIZE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/app/tovelin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package of the program alone, in build-package/: Debian's compiler
# and linker flags (dpkg-buildflags, all hardening on), no tests, no network.
# `dpkg-buildpackage -us -uc -b` makes the same from debian/.
PACKAGE_BUILD ?= build-package
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None -DTOVELIN_BUILD_TESTS=OFF \
		-DCMAKE_C_FLAGS="$$(dpkg-buildflags --get CFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
		-DCMAKE_SHARED_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

bench:
	$(MAKE) build BUILD=build-bench BUILD_TYPE=Release CMAKE_FLAGS="-DTOVELIN_BUILD_BENCH=ON -DTOVELIN_BUILD_TESTS=OFF"
	cmake --build build-bench --target run-benchmarks

# Each libFuzzer target runs FUZZ_RUNS executions on its seed corpus.
fuzz: setup
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
		-DTOVELIN_FUZZ=ON -DTOVELIN_FUZZ_RUNS=$(FUZZ_RUNS)
	cmake --build build-fuzz -j $(JOBS) --target run-fuzzers

# Rewrites the committed seed corpus with files made by the fuzzing build.
fuzz-seeds: setup
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DTOVELIN_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzz_seeds
	QT_QPA_PLATFORM=offscreen ./build-fuzz/tests/fuzz/fuzz_seeds tests/fuzz/corpus

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

translations: setup
	/usr/lib/qt6/bin/lupdate -locations none src resources/qml -ts resources/translations/app_de.ts
	/usr/lib/qt6/bin/lupdate -pluralonly -locations none src resources/qml -ts resources/translations/app_en.ts

clean:
	rm -rf build build-sanitize build-bench build-fuzz build-package

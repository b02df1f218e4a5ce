# Quick start: `make run` builds and starts Tovelin, `make test` builds and
# runs every test headless. Both install missing Debian packages first.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
SANITIZE ?= OFF
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test bench package format translations clean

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

# A Debian package of the build, written into the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

bench:
	$(MAKE) build BUILD=build-bench BUILD_TYPE=Release CMAKE_FLAGS="-DTOVELIN_BUILD_BENCH=ON -DTOVELIN_BUILD_TESTS=OFF"
	cmake --build build-bench --target run-benchmarks

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

translations: setup
	/usr/lib/qt6/bin/lupdate -locations none src resources/qml -ts resources/translations/app_de.ts

clean:
	rm -rf build build-sanitize build-bench

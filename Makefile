# make run   : install what is missing, build the release into build/release, start the simulator
# make test  : install, build build/test with ASan+UBSan, run every test
# make build : release binaries into build/release/bin, nothing started
# make pages : render every page of the screen into build/pages and report overlaps and texts
#              that do not fit (tools/pagerender, on the test build)
# make pictures : remake every picture of resources/ with tools/picturegen (and PNG previews
#              in build/pictures-preview to look at)
JOBS ?= $(shell nproc)
CMAKE_COMMON = -G Ninja -DKAVEO_WERROR=$(if $(CI),ON,OFF)

.PHONY: run test build deps deps-test configure-release configure-test bench fuzz clean pictures pages

deps:
	@tools/install-deps.sh build

deps-test:
	@tools/install-deps.sh test

build/release/build.ninja: | deps
	cmake -S . -B build/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DKAVEO_TESTS=OFF

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

run: build
	@tools/run-simulator.sh build/release/bin

build/test/build.ninja: | deps-test
	cmake -S . -B build/test $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVEO_SANITIZE=ON -DKAVEO_BENCH=OFF

test: deps-test build/test/build.ninja
	cmake --build build/test -j $(JOBS)
	cd build/test && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --no-tests=error

bench: build
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

fuzz:
	@tools/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVEO_FUZZ=ON -DKAVEO_TESTS=OFF -DKAVEO_BENCH=OFF
	cmake --build build/fuzz -j $(JOBS)

pages: deps-test build/test/build.ninja
	cmake --build build/test -j $(JOBS) --target pagerender
	rm -rf build/pages
	build/test/bin/pagerender build/pages

pictures: build/release/build.ninja
	@tools/install-deps.sh pictures
	cmake --build build/release -j $(JOBS) --target picturegen
	build/release/bin/picturegen resources
	build/release/bin/picturegen --preview build/pictures-preview

clean:
	rm -rf build

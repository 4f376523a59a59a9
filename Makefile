# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README: `make run` and `make test`; `make bench` for the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake settings for every build below (CI: -DORVANTO_WERROR=ON).
CMAKE_EXTRA ?= -DORVANTO_WERROR=OFF

.PHONY: deps deps-programa deps-ci programa build run test test-sanitizers fuzz bench install-check variants clean

# What each command installs: the program alone, the tests' readers, CI's extra tools
# (scripts/instala-dependencias.sh says which packages each purpose takes).
deps:
	@bash scripts/instala-dependencias.sh pruebas
deps-programa:
	@bash scripts/instala-dependencias.sh programa
deps-ci:
	@bash scripts/instala-dependencias.sh ci

# The program alone; the tests and benchmarks need their own packages and are built by `test`.
programa: deps-programa
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTO_TESTS=OFF -DORVANTO_BENCH=OFF $(CMAKE_EXTRA)
	cmake --build $(BUILD) -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTO_TESTS=ON -DORVANTO_BENCH=ON $(CMAKE_EXTRA)
	cmake --build $(BUILD) -j $(JOBS)

run: programa
	@bash scripts/ejecuta.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitizers: deps-ci
	cmake -S . -B $(BUILD)-san -DCMAKE_BUILD_TYPE=Debug -DORVANTO_SANITIZE=ON -DORVANTO_BENCH=OFF $(CMAKE_EXTRA)
	cmake --build $(BUILD)-san -j $(JOBS)
	cd $(BUILD)-san && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# The .sol fuzzer for a bounded time (FUZZ_SECONDS), from the seed designs.
FUZZ_SECONDS ?= 60
fuzz: deps-ci
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DORVANTO_FUZZ=ON -DORVANTO_TESTS=OFF -DORVANTO_BENCH=OFF -DORVANTO_GUI=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_sol fuzz_orden
	@bash scripts/fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# A distribution's build: Release with GCC, installed into a staging folder and checked there
# (desktop entry, file type, icons, metadata, manual pages, examples), packed as a .deb, and
# the suite run once more as the unprivileged user nobody.
# The distribution's hardening flags, as its package builds take them.
HARDENING = DEB_BUILD_MAINT_OPTIONS=hardening=+all
install-check: deps-ci
	CC=gcc CXX=g++ cmake -S . -B $(BUILD)-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DORVANTO_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(HARDENING) dpkg-buildflags --get CPPFLAGS) $$($(HARDENING) dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(HARDENING) dpkg-buildflags --get LDFLAGS)" $(CMAKE_EXTRA)
	cmake --build $(BUILD)-release -j $(JOBS)
	rm -rf $(BUILD)-release/escena
	DESTDIR=$(CURDIR)/$(BUILD)-release/escena cmake --install $(BUILD)-release
	bash scripts/valida-instalacion.sh $(BUILD)-release/escena /usr
	cd $(BUILD)-release && cpack -G DEB
	bash scripts/valida-paquete.sh $(BUILD)-release
	JOBS=$(JOBS) bash scripts/prueba-sin-privilegios.sh $(BUILD)-release

# GCC and clang, Debug, RelWithDebInfo and Release: every build without a warning.
variants: deps-ci
	bash scripts/compila-variantes.sh $(JOBS)

bench: build
	@bash scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)

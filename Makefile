# Set-up, build, run and test on a Debian machine: every target installs what is missing.
BUILD ?= build
# Debian packages the build, the tests and the program need.
PACKAGES := g++ cmake ninja-build pkgconf libicu-dev libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-noto-core fonts-hosny-amiri \
            fonts-dejavu-core
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test bench sanitize clean

# The decimal-comma locales (de_DE, fr_FR, tr_TR, ru_RU) that the locator tests set.
PACKAGES += locales-all

all: build

# Quiet and quick when everything is there: one dpkg query, no apt call.
deps:
	@missing=$$(dpkg-query -W -f='$${Package} $${Status}\n' $(PACKAGES) 2>/dev/null \
	    | awk '$$NF=="installed"{print $$1}' | sort > .deps-ok; \
	    for p in $(PACKAGES); do grep -qx "$$p" .deps-ok || echo $$p; done); \
	rm -f .deps-ok; \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

# The program alone: the tests and benchmarks are built by `make test` and `make bench`.
run: configure
	cmake --build $(BUILD) --target zendrik
	./$(BUILD)/zendrik

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)

bench: build
	cmake --build $(BUILD) --target zendrik_bench zendrik_front_end_bench
	./$(BUILD)/zendrik_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/zendrik_front_end_bench

# Every suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its own,
# and run (the Qt suites on the offscreen platform). Optimised a little, so that the suites stay
# fast; no benchmarks. The check of dynamic types (vptr) is left out: GCC 12 instruments a call
# through a pointer to a member function of a class with virtual functions wrongly and reports a
# null or misaligned object where there is none. The only leaks let through are the toolkit's own,
# each named and explained in tests/support/leaks.supp.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all \
                  -fno-omit-frame-pointer -O1 -g
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/leaks.supp:print_suppressions=0 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $$(nproc)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)

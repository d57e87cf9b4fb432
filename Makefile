# Set-up, build, run and test on a Debian machine: every target installs what is missing.
BUILD ?= build
# Debian packages the build, the tests and the program need.
PACKAGES := g++ cmake ninja-build pkgconf libicu-dev libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-noto-core fonts-hosny-amiri \
            fonts-dejavu-core
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test bench clean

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

clean:
	rm -rf $(BUILD)

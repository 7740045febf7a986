# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Zorva: `make run` builds and starts the program, `make test` builds and runs
# every test. Both first install what is missing on a Debian machine.

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= 2

.PHONY: setup build run test test-sanitize soak bench fuzz package clean

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/src/zorva

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	$(MAKE) test-sanitize

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer,
# leak checking on; any report fails the run. The package check is left out:
# it checks what is shipped, which is the normal build.
test-sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZORVA_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/leaks.supp \
	  ctest --output-on-failure -j$(JOBS) -LE package

# A long run of random learners: 5000 learners of 200 actions each.
soak: build
	QT_QPA_PLATFORM=offscreen ZORVA_LEARNERS=5000 ZORVA_ACTIONS=200 QTEST_FUNCTION_TIMEOUT=7200000 \
	  ./$(BUILD)/tests/e2e/tst_random_learners

# Release build; every figure printed beside its floor.
bench: setup
	bash bench/run.sh

# Every fuzz target under libFuzzer for FUZZ_SECONDS each (60 unless set):
# make fuzz FUZZ_SECONDS=600
FUZZ_SECONDS ?= 60
fuzz: setup
	bash tests/fuzz/run_libfuzzer.sh $(FUZZ_SECONDS)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-release build-fuzz

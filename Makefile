# Two entry points: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
SAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build run test test-asan fuzz bench esempi clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/app/vesk

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The document reader, the fragment reader (what a paste reads) and the reader of typed
# expressions under libFuzzer, each seeded with documents, fragments or texts, each for FUZZ_SECONDS.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_FLAGS = -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESK_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_lettore_documento fuzz_lettore_frammento fuzz_notazione_lineare
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/corpus_frammenti $(FUZZ_BUILD)/corpus_notazione
	cp ../shared/fixtures/*.vsk fuzz/corpus/* $(FUZZ_BUILD)/corpus/ 2>/dev/null || true
	cp fuzz/corpus_frammenti/* $(FUZZ_BUILD)/corpus_frammenti/
	cp fuzz/corpus_notazione/* $(FUZZ_BUILD)/corpus_notazione/
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ./$(FUZZ_BUILD)/fuzz/fuzz_lettore_documento \
	  $(FUZZ_FLAGS) $(FUZZ_BUILD)/corpus
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ./$(FUZZ_BUILD)/fuzz/fuzz_lettore_frammento \
	  $(FUZZ_FLAGS) $(FUZZ_BUILD)/corpus_frammenti
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ./$(FUZZ_BUILD)/fuzz/fuzz_notazione_lineare \
	  $(FUZZ_FLAGS) $(FUZZ_BUILD)/corpus_notazione

# The worked examples the program ships, written again by their generator, and the README's
# picture of the cam example drawn from the written document.
esempi: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target vesk-esempi vesk-cli
	./$(BUILD)/tools/vesk-esempi/vesk-esempi data/examples
	mkdir -p doc
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/vesk-cli/vesk-cli render \
	  data/examples/camma-a-bilancere-con-rotella.vsk doc/esempio-camma.png --zoom 60

bench: build
	./$(BUILD)/bench/vesk-bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD)

#!/usr/bin/env bash
# Installs what is missing, builds splinepad and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" | tee build/ctest.log

# The same suite again, everything built with AddressSanitizer and UndefinedBehaviorSanitizer
# (any report fails the test that caused it). The suppressions name only leaks that
# third-party libraries keep until exit; SKIP_SANITIZERS=1 skips this and the fuzzing.
[ "${SKIP_SANITIZERS:-0}" = 1 ] && exit 0
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== sanitizer build (build-asan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLINEPAD_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" | tee build-asan/ctest.log

# A short fuzzing run of the script parser and command runner (libFuzzer, clang, with
# ASan and UBSan), from the committed seed corpus; what it adds to the corpus stays in
# build-fuzz/corpus. A crash, a broken invariant or a hang fails the run and leaves the
# input in build-fuzz/.
echo "== fuzzing (build-fuzz, ${FUZZ_SECONDS:-60} s)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSPLINEPAD_FUZZ=ON -DSPLINEPAD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target splinepad-fuzz-script
mkdir -p build-fuzz/corpus
build-fuzz/fuzz/splinepad-fuzz-script -max_total_time="${FUZZ_SECONDS:-60}" -timeout=30 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build-fuzz/ \
    build-fuzz/corpus fuzz/corpus 2>&1 | { grep -v -e '^INFO:' -e '^#[0-9]*.*\(NEW\|REDUCE\)' || true; }

# One closing line for both suites (the fuzzing run has its own final stats above).
passed() { sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$1"; }
echo "tests: $(( $(passed build/ctest.log) + $(passed build-asan/ctest.log) )) passed, 0 failed"

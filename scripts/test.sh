#!/usr/bin/env bash
# Installs what is missing, builds splinepad and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
passed=0 failed=0 skipped=0 finished=0

# The closing line, on every path: after finish(), or when a failed step (an install, a
# configuration, a build) stops the script under set -e, which counts as one failure.
closing_line() {
    local status=$?
    if [ "$finished" = 0 ]; then
        failed=$((failed + 1))
        [ "$status" -ne 0 ] || status=1
    fi
    echo "$passed passed, $failed failed, $skipped skipped"
    exit "$status"
}
trap closing_line EXIT

# The status: 1 if anything failed.
finish() {
    finished=1
    [ "$failed" -eq 0 ] || exit 1
    exit 0
}

bash scripts/install-deps.sh

# Runs the suite of a build directory and adds its tests to the counts: a test that
# CTest reports as skipped (exit status 77 of an end-to-end test) counts as skipped, one
# that did not pass for any other reason as failed.
run_suite() {
    local log=$1/ctest.log counts p f s
    ctest --test-dir "$1" --output-on-failure -j "$jobs" | tee "$log" || true
    counts=$(awk '/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: / {
                      if (/\*\*\*Skipped/) s++; else if (/ Passed +[0-9.]+ sec/) p++; else f++ }
                  END { print p + 0, f + 0, s + 0 }' "$log")
    read -r p f s <<<"$counts"
    passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
    # No test at all means CTest itself failed.
    [ $((p + f + s)) -gt 0 ] || failed=$((failed + 1))
}

# The benchmarks are built with it (bench/, so that a change that breaks them shows here),
# but never run: they measure speed, which no test asserts. The web page that the build
# installs is built in build-web, where the web stage below finds it made: the page is
# built once, and not by the builds after it.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPLINEPAD_BENCHMARKS=ON \
    -DSPLINEPAD_WEB_BUILD_DIR="$PWD/build-web" -DSPLINEPAD_WEB_JOBS="${WEB_JOBS:-2}" >/dev/null
cmake --build build -j "$jobs"
run_suite build
# What splinepad writes (the renderer's image, streams and files, the desktop's saved
# session) in the same bytes under de_DE.UTF-8, generated in the check's own folder, as
# in the C locale: once, here, since no backend changes it.
bash tests/render/locale-check.sh build || failed=$((failed + 1))
# The real GUI started in each language of po/ under Xvfb, its windows' titles in that
# language, and English in the C locale: once, here, as the page's start-ups below.
bash tests/render/e2e_languages.sh build/src/app/splinepad || failed=$((failed + 1))

# The web edition (build-web, scripts/web.sh): its node renderer against the native one,
# every script in tests/data (pixels, messages, exit status, report bytes), then a table
# of command lines (statuses, stderr, stdout, files written) and its --overlays painted
# where the native ones are over the same surface; then the inlining of the page's
# modules into the one file, on small module trees, and web/'s import graph, which has
# no cycle; the page's texts filled as the C++ catalog fills them; session links made by
# the desktop's codec opened in node and node's in the desktop, and bad links; then the page in
# headless chromium, driven by real input, against the native renderer; its chrome under
# forced colours, more contrast and twice the text size; Hear the Curve rendered offline,
# each tone's pitch and pan against the model's; then a short
# soak of the page (800 random events, a reload every 200 or so), its canvas against the
# node renderer's replays of the session it keeps; then axe-core (npm, pinned by
# web/tests/package-lock.json) on the page at four screen sizes, which must not scroll sideways;
# then the page on phones: the surface's device pixels at each size, touch; then the page
# started in each language of po/ (its lang, titles and captions, none cut off) and the
# Language list.
echo "== web edition (build-web)"
bash scripts/web.sh build
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error) || failed=$((failed + 1))
bash scripts/compare-renders.sh build/src/render/splinepad-render "node build-web/splinepad-render.mjs" \
    || failed=$((failed + 1))
bash web/tests/compare-cli.sh build/src/render/splinepad-render "node build-web/splinepad-render.mjs" \
    || failed=$((failed + 1))
node web/tests/compare-overlays.mjs build/src/render/splinepad-render build-web/splinepad-render.mjs \
    || failed=$((failed + 1))
node web/tests/bundle-test.mjs || failed=$((failed + 1))
node web/tests/texts-test.mjs build-web || failed=$((failed + 1))
node web/tests/link-test.mjs build/tests/script/splinepad-linktool build-web || failed=$((failed + 1))
node web/tests/browser-test.mjs build/src/render/splinepad-render build-web || failed=$((failed + 1))
node web/tests/contrast-test.mjs build-web || failed=$((failed + 1))
node web/tests/audio-test.mjs build-web || failed=$((failed + 1))
node web/tests/page-soak.mjs build-web/splinepad-render.mjs build-web 800 --limit 300 || failed=$((failed + 1))
node web/tests/axe-test.mjs build-web || failed=$((failed + 1))
node web/tests/phone-test.mjs build/src/render/splinepad-render build-web || failed=$((failed + 1))
node web/tests/language-test.mjs build-web || failed=$((failed + 1))

# The same suite on each other backend of the extended arithmetic (build-mpfr, then
# build-soft, the default where long double is not the x87 format), then its renderer
# against the x87 one: the same pixels, messages, exit status and report for every
# script in tests/data.
for backend in mpfr soft; do
    echo "== $backend arithmetic (build-$backend)"
    cmake -S . -B "build-$backend" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPLINEPAD_ARITHMETIC=$backend \
        -DSPLINEPAD_WEB_PAGE=OFF >/dev/null
    cmake --build "build-$backend" -j "$jobs"
    run_suite "build-$backend"
    bash scripts/compare-renders.sh build/src/render/splinepad-render "build-$backend/src/render/splinepad-render" \
        || failed=$((failed + 1))
done

# The same suite again, everything built with AddressSanitizer and UndefinedBehaviorSanitizer
# (any report fails the test that caused it). The suppressions name only leaks that
# third-party libraries keep until exit; SKIP_SANITIZERS=1 skips this and the fuzzing.
[ "${SKIP_SANITIZERS:-0}" = 1 ] && finish
[ "$failed" -eq 0 ] || finish
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
# print_suppressions=0: the summary of suppressed leaks would otherwise end every run on
# stderr, which the end-to-end tests require to stay empty.
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== sanitizer build (build-asan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLINEPAD_SANITIZE=ON -DSPLINEPAD_WEB_PAGE=OFF >/dev/null
cmake --build build-asan -j "$jobs"
run_suite build-asan
[ "$failed" -eq 0 ] || finish

# A short fuzzing run of each libFuzzer target (clang, with ASan and UBSan), from its
# committed seed corpus: the script parser and command runner, splinepad-render's
# command line and files, and the parser of a typed f(x). What a run adds to the corpus
# stays in build-fuzz/corpus*. A crash, a broken invariant or a hang fails the run,
# counts as one failure and leaves the input in build-fuzz/; the other targets still run.
echo "== fuzzing (build-fuzz, ${FUZZ_SECONDS:-60} s a target)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSPLINEPAD_FUZZ=ON -DSPLINEPAD_TESTS=OFF -DSPLINEPAD_WEB_PAGE=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target splinepad-fuzz-script splinepad-fuzz-render splinepad-fuzz-expression
for target in script render expression; do
    case $target in
        script) corpus=corpus ;;
        render) corpus=corpus-render ;;
        expression) corpus=corpus-expression ;;
    esac
    mkdir -p "build-fuzz/$corpus"
    echo "-- splinepad-fuzz-$target"
    if ! build-fuzz/fuzz/splinepad-fuzz-$target -max_total_time="${FUZZ_SECONDS:-60}" -timeout=30 \
        -max_len=4096 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build-fuzz/ \
        "build-fuzz/$corpus" "fuzz/$corpus" 2>&1 | { grep -v -e '^INFO:' -e '^#[0-9]*.*\(NEW\|REDUCE\)' || true; }
    then
        echo "splinepad-fuzz-$target failed"
        failed=$((failed + 1))
    fi
done

# One closing line for the four suites and the fuzzing (each run has its own final
# stats above).
finish

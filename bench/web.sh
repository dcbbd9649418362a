#!/usr/bin/env bash
# The web edition against the native build, in one run (a benchmark, not a test):
# a Draw at 51 points, an Undo in a 10,000-command log, start-up to both windows
# painted, an Explore frame at 51 points with every overlay, and the size of
# splinepad.html; then the page's figures again on an emulated phone with its CPU slowed
# 4 times. The page is timed in headless chromium (bench/web-bench.mjs); the
# native figures are splinepad-bench's BM_Draw/51, BM_Undo/51 and BM_ExploreFrame/51
# and bench/startup.sh's splinepad. Prints the figures and the load.
#
#   bash bench/web.sh [BUILD_DIR]      BUILD_DIR (default build-bench) is configured with
#                                      -DSPLINEPAD_BENCHMARKS=ON if it is not yet
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

bash scripts/web.sh build >/dev/null
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSPLINEPAD_BENCHMARKS=ON -DSPLINEPAD_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target splinepad-bench >/dev/null

echo "commit $(git rev-parse --short HEAD), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "-- native (splinepad-bench, medians of 5 repetitions, CPU time)"
"$build/bench/splinepad-bench" --benchmark_filter='^BM_(Draw|Undo|ExploreFrame)/51$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '_median'
echo "-- native start-up (bench/startup.sh, 5 runs)"
bash bench/startup.sh "$build" 5 2>/dev/null | tail -4 || echo "(start-up not measured: needs Xvfb)"
echo "-- web (headless chromium $(chromium --version 2>/dev/null | awk '{print $2}'))"
node bench/web-bench.mjs build-web
echo "-- web on a phone (360 x 640 CSS px at 3 device pixels a CSS pixel, touch, the CPU slowed 4 times)"
node bench/web-bench.mjs build-web --phone
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

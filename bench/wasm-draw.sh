#!/usr/bin/env bash
# The arithmetic of a Draw of 51 points (bench/drawarithmetic.cpp) built for WebAssembly
# with Debian's emscripten on the soft core and run under node, beside the same program
# built natively on the x87 and soft cores for scale. Installs emscripten if it is
# missing (as root, or through sudo). Builds in build-wasm/.
#
#   bash bench/wasm-draw.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v em++ >/dev/null || ! command -v node >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq emscripten nodejs
fi
mkdir -p build-wasm
# The core whole and the catalog it takes its texts from (its only library), by the globs
# web/CMakeLists.txt builds them with, so that no file the core gains is left out; the
# MPFR backend's file is not for these builds.
sources=(bench/drawarithmetic.cpp)
for source in src/texts/*.cpp src/core/*.cpp; do
    [ "$source" = src/core/extendedmpfr.cpp ] || sources+=("$source")
done
flags=(-std=c++20 -O2 -Isrc)

for core in x87 soft; do
    define=()
    [ "$core" = soft ] && define=(-DSPLINEPAD_ARITHMETIC_SOFT)
    c++ "${flags[@]}" "${define[@]}" "${sources[@]}" -o "build-wasm/drawarithmetic-$core"
    echo -n "native $core: "
    "build-wasm/drawarithmetic-$core"
done

# Debian's emscripten finds its node modules (acorn) through NODE_PATH; the wasm file is
# embedded in the script (SINGLE_FILE), since its loader would fetch() a file path under
# newer node; exceptions are WebAssembly's own, as calls through JavaScript trampolines
# would dominate the timing; wasmcompat.h supplies what its older libc++ lacks.
NODE_PATH=/usr/share/nodejs em++ "${flags[@]}" -DSPLINEPAD_ARITHMETIC_SOFT -fwasm-exceptions -sSINGLE_FILE=1 \
    -include web/wasmcompat.h "${sources[@]}" -o build-wasm/drawarithmetic.js
echo -n "WebAssembly soft (node $(node --version)): "
node build-wasm/drawarithmetic.js

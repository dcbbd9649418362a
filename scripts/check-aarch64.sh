#!/usr/bin/env bash
# The arithmetic on another processor, for real: cross-builds the core (with its tests
# and the backend comparison) and splinepad-render for aarch64 with Debian's cross
# toolchain and arm64 multiarch packages, runs the tests and the renderer under
# qemu-user, and requires the renderer's pictures and messages for tests/data to equal
# those of the x86-64 renderer in BUILD (default build), pixel for pixel. On aarch64
# long double is IEEE binary128, so the default build (build-aarch64) takes the soft
# backend by itself; a second build (build-aarch64-mpfr) is made on MPFR.
#
#   scripts/check-aarch64.sh [BUILD]      run as root (or through sudo)
#
# Installing the arm64 packages brings the amd64 packages they share (libc6, systemd's
# libraries, zlib …) to the very same versions, as multiarch requires.
set -euo pipefail
cd "$(dirname "$0")/.."
host_build=${1:-build}
start=$(date +%s)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# The host's cross tools, then the target's libraries in their arm64 form: every library
# the core, the model and the renderer link (scripts/install-deps.sh lists the host's),
# one a line. fast_float and nlohmann-json are headers for every architecture
# (Multi-Arch: foreign): the host's packages serve the cross build. Qt Multimedia is the
# desktop program's, which the cross build does not make, but the configuration finds
# every Qt module the project uses.
packages=(
    g++-aarch64-linux-gnu
    qemu-user-static
    qt6-base-dev:arm64
    qt6-svg-dev:arm64
    qt6-multimedia-dev:arm64
    libgl-dev:arm64
    libmpfr-dev:arm64
    libgmp-dev:arm64
    libgtest-dev:arm64
    libfmt-dev:arm64
    zlib1g-dev:arm64
)
update=0
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
    update=1
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}"
elif [ "$update" = 1 ]; then
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
fi
installed=$(date +%s)

# The cross build: the target's libraries from the arm64 multiarch directories, Qt's
# build tools (moc, rcc) from the host's Qt.
mkdir -p build-aarch64
cat >build-aarch64/toolchain.cmake <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
TOOLCHAIN
for backend in soft mpfr; do
    dir=build-aarch64 option=()
    [ "$backend" = soft ] || { dir=build-aarch64-$backend option=(-DSPLINEPAD_ARITHMETIC="$backend"); }
    mkdir -p "$dir"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${option[@]}" -DSPLINEPAD_WEB_PAGE=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/build-aarch64/toolchain.cmake" >"$dir/configure.log"
    grep -q "Extended arithmetic: $backend" "$dir/configure.log"
    cmake --build "$dir" -j "$(nproc)" --target tst_core tst_backends splinepad-render
done
built=$(date +%s)

# The tests and the pictures, under qemu-user.
[ -x "$host_build/src/render/splinepad-render" ] || {
    echo "no x86-64 renderer in $host_build: build it first"; exit 1; }
for dir in build-aarch64 build-aarch64-mpfr; do
    echo "== $dir"
    file "$dir/src/render/splinepad-render" | grep -q "ARM aarch64"
    qemu-aarch64-static "$dir/tests/core/tst_core" --gtest_brief=1
    qemu-aarch64-static "$dir/tests/arithmetic/tst_backends" --gtest_brief=1
    bash scripts/compare-renders.sh "$host_build/src/render/splinepad-render" \
        "qemu-aarch64-static $dir/src/render/splinepad-render"
done
end=$(date +%s)
echo "aarch64: installs $((installed - start)) s, cross build $((built - installed)) s, runs $((end - built)) s"

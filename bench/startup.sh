#!/usr/bin/env bash
# Start-up of splinepad against the floor: the same two windows from a Qt Widgets program
# that does nothing else (splinepad-startup-floor). Each launch gets a fresh Xvfb; the
# probe (splinepad-startup-probe) times it from fork until both windows are mapped and
# painted and reads the peak resident memory (VmHWM) at that moment. Prints every run,
# the medians and the ratios splinepad ÷ floor.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     BUILD_DIR defaults to build-bench, RUNS to 9
#
# BUILD_DIR must be configured with -DSPLINEPAD_BENCHMARKS=ON; the targets splinepad,
# splinepad-startup-floor and splinepad-startup-probe are built if missing. Needs Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${2:-9}

cmake --build "$build" --target splinepad splinepad-startup-floor splinepad-startup-probe >/dev/null
probe=$build/bench/splinepad-startup-probe
declare -A program=(
    [floor]=$build/bench/splinepad-startup-floor
    [splinepad]=$build/src/app/splinepad
)

unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
work=$(mktemp -d)
# The probe ends each launch with a signal: the recovery files it leaves stay here.
export XDG_STATE_HOME=$work/state
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# One launch of $1 under a fresh Xvfb (black root, no window manager); prints the
# probe's "<ms> <kB>".
launch() {
    local displayfile=$work/display
    : >"$displayfile"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp 3>"$displayfile" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 200); do [ -s "$displayfile" ] && break; sleep 0.05; done
    DISPLAY=:$(cat "$displayfile") "$probe" "${program[$1]}" 2>/dev/null
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    xvfb=
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

launch floor >/dev/null # warm the file cache (libraries, fonts) for both
launch splinepad >/dev/null
printf '%-10s %4s %10s %10s\n' program run ms peak-kB
for run in $(seq "$runs"); do
    for name in floor splinepad; do # alternate, so that drift in the machine hits both
        read -r ms kb < <(launch "$name")
        printf '%-10s %4d %10s %10s\n' "$name" "$run" "$ms" "$kb"
        echo "$ms" >>"$work/$name.ms"
        echo "$kb" >>"$work/$name.kb"
    done
done

floorMs=$(median <"$work/floor.ms")
floorKb=$(median <"$work/floor.kb")
appMs=$(median <"$work/splinepad.ms")
appKb=$(median <"$work/splinepad.kb")
echo
echo "median start-up, launch to both windows painted: splinepad $appMs ms, floor $floorMs ms," \
    "ratio $(awk -v a="$appMs" -v b="$floorMs" 'BEGIN { printf "%.2f", a / b }')"
echo "median peak resident memory (VmHWM):           splinepad $appKb kB, floor $floorKb kB," \
    "ratio $(awk -v a="$appKb" -v b="$floorKb" 'BEGIN { printf "%.2f", a / b }')"

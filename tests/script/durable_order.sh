#!/usr/bin/env bash
# The order in which a saved file reaches the disk, as strace shows the system calls:
#
#   durable_order.sh TST_SESSIONFILE [SPLINEPAD_RENDER SCRIPT]
#
# - a session file (a save in tst_sessionfile): the temporary file flushed, renamed over
#   the target, then the folder flushed, and nothing else flushed or renamed;
# - splinepad-render's image and report (QSaveFile, also the desktop's image export),
#   written new and then over the old ones: each flushed before it gets its name.
#
# Skips (status 77) where strace is missing, except in CI, where it fails, or where the
# system does not let it trace.
set -euo pipefail

fail() {
    echo "FAIL [durable_order]: $*" >&2
    exit 1
}
[ $# -eq 1 ] || [ $# -eq 3 ] || { echo "usage: $0 TST_SESSIONFILE [SPLINEPAD_RENDER SCRIPT]" >&2; exit 2; }
if ! command -v strace >/dev/null; then
    [ "${CI:-}" = true ] && fail "strace is not installed (scripts/install-deps.sh)"
    echo "SKIP [durable_order]: strace is not installed" >&2
    exit 77
fi
if ! strace -o /dev/null true 2>/dev/null; then
    echo "SKIP [durable_order]: strace cannot trace here (ptrace refused)" >&2
    exit 77
fi

# LeakSanitizer stops the program's threads with ptrace, which strace holds already.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
calls=fsync,fdatasync,rename,renameat,renameat2,linkat

# -y: each descriptor with the path it is open on.
strace -f -y -qq -o "$work/save.trace" -e trace=$calls \
    "$1" --gtest_filter=SessionFile.SaveReplacesWholeAndReadsBack >"$work/save.out" 2>&1 \
    || fail "the save failed: $(cat "$work/save.out")"
grep -v -e '^[0-9]* *+++' -e '^[0-9]* *---' "$work/save.trace" | sed 's/^[0-9]* *//' >"$work/save.calls"
mapfile -t got <"$work/save.calls"
# The temporary file is the target's name and six letters; the folder is the target's.
temporary=$(sed -n '1s/^fsync([0-9]*<\(.*\/s\.script\.[A-Za-z0-9]\{6\}\)>) = 0$/\1/p' "$work/save.calls")
target=${temporary%.*}
folder=${target%/*}
[ ${#got[@]} -eq 3 ] && [ -n "$temporary" ] \
    && [ "${got[1]}" = "rename(\"$temporary\", \"$target\") = 0" ] \
    && [[ "${got[2]}" =~ ^fsync\([0-9]+\<"$folder"\>\)\ =\ 0$ ]] \
    || fail "a save's calls are not: flush the file, rename it, flush the folder:
$(cat "$work/save.calls")"

if [ $# -eq 3 ]; then
    for round in new over; do
        strace -f -y -qq -o "$work/render-$round.trace" -e trace=$calls \
            "$2" "$3" -o "$work/out.png" --report "$work/out.json" >"$work/render.out" 2>&1 \
            || fail "splinepad-render failed: $(cat "$work/render.out")"
        # Every name given (a link made or a rename done) follows a flush since the last
        # file was named.
        awk '
            { sub(/^[0-9]+ +/, "") }
            /^(fsync|fdatasync)\(.* = 0$/ { flushed = 1 }
            /^(linkat|rename|renameat2?)\(.* = 0$/ {
                if (!flushed) exit 1
                named++
                if (/out\.(png|json)"(, [A-Z_]+)?\) = 0$/) flushed = 0
            }
            END { exit !(named >= 2) }
        ' "$work/render-$round.trace" || fail "splinepad-render names a file it has not flushed ($round files):
$(cat "$work/render-$round.trace")"
    done
fi
echo "durable_order: flush, rename, flush the folder"

#!/usr/bin/env bash
# Renders every script in tests/data with two splinepad-render commands and requires the
# same pixels and the same messages from both. Used to hold the renderer built on one
# arithmetic backend or processor to another's.
#
#   scripts/compare-renders.sh "REFERENCE COMMAND" "OTHER COMMAND"
#
# Each command is a renderer with any prefix it needs to run, such as
# "qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/src/render/splinepad-render".
set -euo pipefail
cd "$(dirname "$0")/.."
read -ra reference <<<"$1"
read -ra other <<<"$2"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

failed=0
count=0
for script in tests/data/*.script; do
    name=$(basename "$script" .script)
    QT_QPA_PLATFORM=offscreen "${reference[@]}" "$script" -o "$out/$name.a.png" 2>"$out/$name.a.txt" || true
    QT_QPA_PLATFORM=offscreen "${other[@]}" "$script" -o "$out/$name.b.png" 2>"$out/$name.b.txt" || true
    count=$((count + 1))
    if [ ! -s "$out/$name.a.png" ] || [ ! -s "$out/$name.b.png" ]; then
        echo "FAIL $name: no image"; cat "$out/$name.a.txt" "$out/$name.b.txt"; failed=1; continue
    fi
    # ImageMagick counts the pixels that differ (it says so on stderr, and exits 1).
    differing=$(compare -metric AE "$out/$name.a.png" "$out/$name.b.png" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
        echo "FAIL $name: $differing pixels differ"; failed=1
    elif ! diff -u "$out/$name.a.txt" "$out/$name.b.txt"; then
        echo "FAIL $name: the messages differ"; failed=1
    else
        echo "same pixels and messages: $name"
    fi
done
[ "$failed" = 0 ] && echo "renders: $count scripts, all the same"
exit "$failed"

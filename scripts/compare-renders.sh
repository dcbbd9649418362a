#!/usr/bin/env bash
# Renders every script in tests/data with two splinepad-render commands and requires the
# same pixels, messages, exit status, report bytes (--report) and Details page bytes
# (--details) from both. Used to hold
# the renderer built on one arithmetic backend or processor, or the node one
# (build-web/splinepad-render.mjs), to another's.
#
#   scripts/compare-renders.sh "REFERENCE COMMAND" "OTHER COMMAND"
#
# Each command is a renderer with any prefix it needs to run, such as
# "qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/src/render/splinepad-render"
# or "node build-web/splinepad-render.mjs".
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
    for side in a b; do
        if [ "$side" = a ]; then command=("${reference[@]}"); else command=("${other[@]}"); fi
        status=0
        QT_QPA_PLATFORM=offscreen "${command[@]}" "$script" -o "$out/$name.$side.png" \
            --report "$out/$name.$side.json" --details "$out/$name.$side.html" 2>"$out/$name.$side.txt" || status=$?
        echo "exit status $status" >>"$out/$name.$side.txt"
    done
    count=$((count + 1))
    if [ ! -s "$out/$name.a.png" ] || [ ! -s "$out/$name.b.png" ]; then
        echo "FAIL $name: no image"; cat "$out/$name.a.txt" "$out/$name.b.txt"; failed=1; continue
    fi
    # ImageMagick counts the pixels that differ (it says so on stderr, and exits 1).
    differing=$(compare -metric AE "$out/$name.a.png" "$out/$name.b.png" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
        echo "FAIL $name: $differing pixels differ"; failed=1
    elif ! diff -u "$out/$name.a.txt" "$out/$name.b.txt"; then
        echo "FAIL $name: the messages or exit statuses differ"; failed=1
    elif ! cmp "$out/$name.a.json" "$out/$name.b.json"; then
        echo "FAIL $name: the reports differ"; failed=1
    elif ! cmp "$out/$name.a.html" "$out/$name.b.html"; then
        echo "FAIL $name: the Details pages differ"; failed=1
    else
        echo "same pixels, messages, status, report and Details page: $name"
    fi
done
[ "$failed" = 0 ] && echo "renders: $count scripts, all the same"
exit "$failed"

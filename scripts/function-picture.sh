#!/bin/bash
# The README's picture of Runge's function: the renderer's surface (f, the polynomial and
# the exact natural spline through eleven equal nodes) beside the three Error plots of its
# --details sheet (s − f, p − f, the largest error against n), as headless chromium draws
# them, joined by ImageMagick into a small palette PNG.
#
#   bash scripts/function-picture.sh [RENDERER] [OUT.png]
#
# RENDERER defaults to build/src/render/splinepad-render, OUT.png to docs/function.png.
set -euo pipefail
cd "$(dirname "$0")/.."
render=${1:-build/src/render/splinepad-render}
out=${2:-docs/function.png}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$render" tests/data/function.script -o "$tmp/surface.png" \
    --overlays function,polynomial,exact --details "$tmp/details.html"

# The sheet's head (its style) and the Error plots alone, so the screenshot needs no crop
# by position.
{
    sed -n '1,/<body>/p' "$tmp/details.html"
    sed -n '/<div id="details-error-plots">/,/^<\/div>/p' "$tmp/details.html"
    echo '</body></html>'
} > "$tmp/errors.html"
grep -q 'id="details-error-plots"' "$tmp/errors.html" || {
    echo "function-picture.sh: the sheet has no Error plots" >&2; exit 1; }

# 400 pixels wide: one 300-pixel plot a row (its key on one or two lines), so the three
# stand in a column beside the surface.
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --window-size=400,800 --screenshot="$tmp/errors.png" "file://$tmp/errors.html" \
    > /dev/null 2>&1

convert "$tmp/errors.png" -trim -bordercolor white -border 10 "$tmp/errors-trimmed.png"
convert "$tmp/surface.png" "$tmp/errors-trimmed.png" -background white -gravity center \
    +append -strip -colors 128 "PNG8:$out"
echo "$out"

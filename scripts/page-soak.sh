#!/usr/bin/env bash
# The page's long soak (web/tests/page-soak.mjs) on the web edition in build-web, built
# first if need be:
#
#   bash scripts/page-soak.sh [EVENTS] [SEED]
#
# EVENTS random events (5000 unless told) from SEED (the soak's own unless told), a reload
# every 200 or so, in headless chromium, against the node renderer's replays. The events
# and any mismatch's session go to PAGE_SOAK_DIR (a temporary folder unless told). It ends
# with the run's figures and the machine's load before and after. Exit status: 0 pass, 1
# fail.
set -euo pipefail
cd "$(dirname "$0")/.."

events=${1:-5000}
seed=()
[ $# -ge 2 ] && seed=(--seed "$2")
bash scripts/web.sh build >/dev/null
work=${PAGE_SOAK_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/splinepad-page-soak.XXXXXX")}
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
node web/tests/page-soak.mjs build-web/splinepad-render.mjs build-web "$events" "${seed[@]}" \
    --limit 3600 --keep "$work" || status=$?
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "logs: $work"
exit $status

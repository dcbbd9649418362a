#!/usr/bin/env bash
# The soak on a private Xvfb display:
#
#   soak.sh SPLINEPAD_SOAK SPLINEPAD SPLINEPAD_RENDER EVENTS [SEED] [RSS_EVERY]
#
# SOAK_DIR=DIR keeps the logs (events.script, session.script, rss.tsv) in DIR; without
# it they go to a temporary folder that is kept only when the run fails.
# Exit status: 0 pass, 1 fail, 77 skipped (Xvfb missing, outside CI).
set -uo pipefail
[ $# -ge 4 ] || { echo "usage: $0 SPLINEPAD_SOAK SPLINEPAD SPLINEPAD_RENDER EVENTS [SEED] [RSS_EVERY]" >&2; exit 2; }
soak=$1 gui=$2 renderer=$3
shift 3

if ! command -v Xvfb >/dev/null; then
    [ "${CI:-}" = true ] && { echo "FAIL [soak]: Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 1; }
    echo "SKIP [soak]: Xvfb is not installed" >&2
    exit 77
fi

work=${SOAK_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/splinepad-soak.XXXXXX")}
mkdir -p "$work"
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

mkdir -p -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL [soak]: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset QT_QPA_PLATFORM

"$soak" "$gui" "$renderer" "$work" "$@"
status=$?
if [ $status -eq 0 ]; then
    [ -z "${SOAK_DIR:-}" ] && rm -rf "$work"
    echo "PASS [soak]"
else
    echo "FAIL [soak]: logs in $work" >&2
fi
exit $status

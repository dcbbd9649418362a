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

readonly wait_seconds=30
fail() {
    echo "FAIL [soak]: $*" >&2
    exit 1
}
# The tool check and the private Xvfb display of the end-to-end tests.
# shellcheck source=../render/e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../render/e2e_common.sh"
require_tools soak Xvfb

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
# Its own recovery folder: no session of another run is offered, and none is left.
export XDG_STATE_HOME=$work/state
start_xvfb 1280x1024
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

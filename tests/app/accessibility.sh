#!/usr/bin/env bash
# The desktop's accessibility events as a screen reader gets them: Qt tells assistive
# technology of a change only while accessibility is active, which takes an X display,
# a session bus and the AT-SPI bus. Runs a program there (the given functions of tst_app,
# or atspi-test.py reading the real program over AT-SPI), on a private Xvfb display, with
# the AT-SPI bus launched on a private session bus.
#   accessibility.sh PROGRAM ARGUMENT...
set -euo pipefail
wait_seconds=20
fail() {
    echo "FAIL [accessibility]: $*" >&2
    exit 1
}
. "$(dirname "$0")/../render/e2e_common.sh"
require_tools accessibility Xvfb dbus-run-session
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
    [ "${CI:-}" = true ] && fail "at-spi2-core is not installed (scripts/install-deps.sh)"
    echo "SKIP [accessibility]: at-spi2-core is not installed" >&2
    exit 77
fi
program=$1
shift
make_work_folder splinepad-accessibility
start_xvfb 1280x1024
# The launcher ends with its session bus, which ends when the tests do.
SPLINEPAD_ACCESSIBILITY_ACTIVE=1 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    dbus-run-session -- bash -c '"$0" --launch-immediately >/dev/null 2>&1 & exec "$@"' \
    "$launcher" "$program" "$@" 2> >(grep -v "Failed to set fd limit" >&2)

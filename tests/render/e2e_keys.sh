#!/usr/bin/env bash
# End-to-end: the keyboard of the real GUI, undo and save.
#
#   e2e_keys.sh SPLINEPAD SPLINEPAD_RENDER
#
# Starts splinepad on a private Xvfb display and, with real X input (xdotool), sets the
# arch's three points and one stray point on the drawing window, undoes the stray one
# with Ctrl+Z, draws with Ctrl+D, saves with Ctrl+S (typing the file name into the
# file dialog) and ends with Ctrl+Q. The saved session must be the commands left after
# the undo, and splinepad-render must draw from it exactly the pixels the drawing window
# shows.
#
# Exit status: 0 pass, 1 fail, 77 skipped (the X tools are missing; never when CI=true).
set -uo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 SPLINEPAD SPLINEPAD_RENDER" >&2
    exit 2
fi
gui=$1
renderer=$2
readonly wait_seconds=30

fail() {
    echo "FAIL [keys]: $*" >&2
    exit 1
}
# shellcheck source=e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

require_tools keys Xvfb xdotool import compare timeout
make_work_folder splinepad-e2e-keys
mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg

start_xvfb 1280x1024

unset QT_QPA_PLATFORM
(cd "$work" && exec "$gui") >"$work/app.log" 2>&1 &
app_pid=$!

drawing_title=$(form_text Draw2DTitle)
panel_title=$(form_text ControlPanelTitle)
save_title=$(form_text SaveSessionTitle)
drawing=$(find_window "^$drawing_title\$")
[ -n "$drawing" ] || fail "no window \"$drawing_title\": $(cat "$work/app.log")"
panel=$(find_window "^$panel_title\$")
[ -n "$panel" ] || fail "no window \"$panel_title\""
xdotool windowmove --sync "$panel" 800 100 >/dev/null || fail "cannot move the panel"

# Keys go to the window that has the focus, as they do from a keyboard.
keys_to() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window" && xdotool key --clearmodifiers "$@"
}

for point in "50 250" "250 125" "450 250" "100 100"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$drawing" $point click 1
done
keys_to "$drawing" ctrl+z
keys_to "$drawing" ctrl+d

keys_to "$drawing" ctrl+s
dialog=$(find_window "^$save_title\$")
[ -n "$dialog" ] || fail "Ctrl+S opened no \"$save_title\" dialog"
saved=$work/lesson.script
# The file name field has the focus, the suggested name selected.
keys_to "$dialog" ctrl+a
xdotool type "$saved"
xdotool key Return
saved_written() { [ -s "$saved" ]; }
wait_until saved_written || fail "Ctrl+S wrote no $saved: $(cat "$work/app.log")"

expected_commands=$'click 50 250\nclick 250 125\nclick 450 250\ndraw'
[ "$(grep -v '^#' "$saved")" = "$expected_commands" ] ||
    fail "the saved session is not the commands left after the undo:
$(cat "$saved")"

"$renderer" "$saved" -o "$work/expected.png" 2>"$work/render.err" ||
    fail "splinepad-render exited with $?: $(cat "$work/render.err")"
same_as_rendered() {
    import -window "$drawing" "$work/gui.png" 2>/dev/null &&
        compare -metric AE "$work/gui.png" "$work/expected.png" null: 2>"$work/ae"
}
if ! wait_until same_as_rendered; then
    keep=${E2E_FAILURE_DIR:-$PWD}/e2e-keys
    mkdir -p "$keep" && cp "$work/gui.png" "$work/expected.png" "$saved" "$keep/"
    fail "the drawing window differs from the saved session's rendering in $(cat "$work/ae") pixels (in $keep)"
fi

keys_to "$drawing" ctrl+q
app_ended() { ! running "$app_pid"; }
wait_until app_ended || fail "Ctrl+Q did not end the program"
wait "$app_pid"
status=$?
app_pid=
[ $status -eq 0 ] || fail "the program ended with status $status after Ctrl+Q"
echo "PASS [keys]"

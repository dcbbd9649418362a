#!/usr/bin/env bash
# End-to-end: the real GUI against the headless renderer.
#
#   e2e_gui.sh SPLINEPAD SPLINEPAD_RENDER SCRIPT
#
# Renders SCRIPT with splinepad-render, then starts splinepad on a private Xvfb display,
# plays the same script through real X input (xdotool: presses on the drawing window's
# pixels, on the panel's buttons, keys in the colour dialog and the message boxes),
# captures the drawing window and requires its 500 x 500 pixels to equal the rendered
# image exactly. Finally it presses Exit and requires the program to end with status 0.
#
# A command whose GUI shows a message box carries a trailing "# message: TEXT" comment
# (the renderer ignores comments). The renderer's stderr must list exactly these texts,
# and the GUI's box is waited for and dismissed with the Return key.
#
# With E2E_SCALE set (2, 1.5 ...) the GUI runs at that QT_SCALE_FACTOR: each click presses
# the last device pixel of its surface pixel (the one a rounding error would move to the
# next pixel), the buttons at their scaled centres, and the capture is compared with the
# rendered image scaled by nearest neighbour as the drawing window paints it (device
# pixel p shows surface pixel floor((p + 1/2) / scale); see SurfaceScaling).
#
# Exit status: 0 pass, 1 fail, 77 skipped (the X tools are missing; never outside CI
# runs, where CI=true makes a missing tool a failure).
set -uo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 SPLINEPAD SPLINEPAD_RENDER SCRIPT" >&2
    exit 2
fi
gui=$1
renderer=$2
script=$3
name=$(basename "$script" .script)

# Generous: two GUI tests may share two busy cores.
readonly wait_seconds=30

fail() {
    echo "FAIL [$name]: $*" >&2
    exit 1
}
# shellcheck source=e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

# Sets the array named $1 to the rectangle named $2.
read_rect() {
    read -r -a "$1" <<<"$(form_rect "$2")"
    local -n rect=$1
    [ ${#rect[@]} -eq 4 ] || fail "$form_header: no rectangle $2"
}
read_rect drawing_rect Draw2D
read_rect draw_button Button2
read_rect clear_button Button1
read_rect exit_button Button3
read_rect color_button Button4
drawing_title=$(form_text Draw2DTitle)
panel_title=$(form_text ControlPanelTitle)
message_title=$(form_text MessageTitle)
[ -n "$drawing_title" ] && [ -n "$panel_title" ] && [ -n "$message_title" ] ||
    fail "$form_texts: a window title is missing"
# The scale as a fraction scale_num / scale_den (1.5 is 15/10).
scale=${E2E_SCALE:-1}
[[ $scale =~ ^([0-9]+)(\.([0-9]+))?$ ]] || fail "E2E_SCALE=$scale is not a decimal number"
scale_den=$((10 ** ${#BASH_REMATCH[3]}))
scale_num=$((10#${BASH_REMATCH[1]} * scale_den + 10#${BASH_REMATCH[3]:-0}))
[ "$scale_num" -ge "$scale_den" ] || fail "E2E_SCALE=$scale is below 1"
# A logical length in device pixels, rounded down.
device() { echo $(($1 * scale_num / scale_den)); }
# The last device pixel that shows surface pixel c: the largest p with
# floor((p + 1/2) / scale) = c, that is ceil(scale·(c + 1) − 1/2) − 1.
last_device_pixel() {
    local a=$((2 * scale_num * ($1 + 1) - scale_den)) b=$((2 * scale_den))
    echo $(((a + b - 1) / b - 1))
}
shown_size=$(((drawing_rect[2] * scale_num + scale_den - 1) / scale_den))

# Where the panel goes: clear of the drawing window, to its right (in device pixels).
panel_parking=($(($(device $((drawing_rect[0] + drawing_rect[2]))) + 40)) "$(device "${drawing_rect[1]}")")

require_tools "$name" Xvfb xdotool import compare convert timeout
make_work_folder splinepad-e2e

# As in CI: no login session, so no runtime directory; the program makes its own (here
# in the test's folder), and its log must stay empty.
unset XDG_RUNTIME_DIR


# --- The reference: the renderer's image and messages ----------------------------------
"$renderer" "$script" -o "$work/expected.png" 2>"$work/render.err" ||
    fail "splinepad-render exited with $?: $(cat "$work/render.err")"
expected_messages=$(sed -n 's/^.*#[[:space:]]*message:[[:space:]]*//p' "$script")
[ "$(cat "$work/render.err")" = "$expected_messages" ] ||
    fail "the renderer's messages differ from the script's \"# message:\" notes:
$(cat "$work/render.err")"

# --- A display of our own -------------------------------------------------------------
start_xvfb "$(device 1280)x$(device 1024)"

# --- The program ----------------------------------------------------------------------
# On the X server, whatever platform the calling environment asks for.
unset QT_QPA_PLATFORM
if [ "$scale" = 1 ]; then
    TMPDIR=$work "$gui" >"$work/app.log" 2>&1 &
else
    QT_SCALE_FACTOR=$scale TMPDIR=$work "$gui" >"$work/app.log" 2>&1 &
fi
app_pid=$!

drawing=$(find_window "^$drawing_title\$")
[ -n "$drawing" ] || fail "no window \"$drawing_title\": $(cat "$work/app.log")"
panel=$(find_window "^$panel_title\$")
[ -n "$panel" ] || fail "no window \"$panel_title\""
# The panel comes up over the drawing window's top-left corner; move it aside so that
# every press and the capture reach the drawing window itself.
xdotool windowmove --sync "$panel" "${panel_parking[@]}" >/dev/null ||
    fail "cannot move the panel"

press_button() {
    local -a r=("$@")
    xdotool mousemove --window "$panel" "$(device $((r[0] + r[2] / 2)))" "$(device $((r[1] + r[3] / 2)))" click 1
}

no_visible_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Waits for the modal window titled $1 and gives it the keyboard.
focus_modal() {
    local modal
    modal=$(find_window "$1")
    [ -n "$modal" ] || fail "no window \"$1\" after line $line_number"
    xdotool windowfocus --sync "$modal"
}
modal_closed() {
    wait_until no_visible_window "$1" || fail "window \"$1\" stayed open after line $line_number"
}

line_number=0
while IFS= read -r raw || [ -n "$raw" ]; do
    line_number=$((line_number + 1))
    read -r -a words <<<"${raw%%#*}"
    [ ${#words[@]} -eq 0 ] && continue
    case ${words[0]} in
    click)
        case ${words[3]:-left} in
        left) button=1 ;;
        middle) button=2 ;;
        right) button=3 ;;
        esac
        xdotool mousemove --window "$drawing" "$(last_device_pixel "${words[1]}")" \
            "$(last_device_pixel "${words[2]}")" click "$button"
        ;;
    draw) press_button "${draw_button[@]}" ;;
    clear) press_button "${clear_button[@]}" ;;
    color)
        press_button "${color_button[@]}"
        focus_modal '^Select Color$'
        if [ "${words[1]}" = cancel ]; then
            xdotool key Escape
        else
            # Alt+H is the mnemonic of the dialog's "HTML:" field; Return accepts.
            xdotool key alt+h ctrl+a
            xdotool type "$(printf '#%02x%02x%02x' "${words[1]}" "${words[2]}" "${words[3]}")"
            xdotool key Return
        fi
        modal_closed '^Select Color$'
        ;;
    *) fail "line $line_number: the test does not know \"${words[0]}\"" ;;
    esac
    case $raw in
    *'# message:'*)
        focus_modal "^$message_title\$"
        xdotool key Return
        modal_closed "^$message_title\$"
        ;;
    esac
done <"$script"

# --- The capture ----------------------------------------------------------------------
# The GUI handles the last presses asynchronously: poll until the window shows the
# rendered image, then look once more after a pause so that a late change is caught.
# ImageMagick's -sample takes, for device pixel p, surface pixel floor((p + offset)/scale),
# but computes it as (p + offset)·(500/750), so at scale 1.5 the exact ties of offset 1/2
# come out just below and round down. For scales 1, 1.5 and 2 every offset in (1/2, 1)
# gives the same pixels as 1/2 in exact arithmetic (no tie lies in between), and 3/4
# keeps clear of the rounding: so 75 %.
if [ "$scale" != 1 ]; then
    convert "$work/expected.png" -define sample:offset=75 -sample "${shown_size}x${shown_size}!" \
        "$work/expected.png" || fail "cannot scale the rendered image"
fi
same_as_rendered() {
    import -window "$drawing" "$work/gui.png" 2>/dev/null &&
        compare -metric AE "$work/gui.png" "$work/expected.png" null: 2>"$work/ae"
}
if ! wait_until same_as_rendered; then
    diffs=$(cat "$work/ae")
    keep=${E2E_FAILURE_DIR:-$PWD}/e2e-$name
    mkdir -p "$keep" && cp "$work/gui.png" "$work/expected.png" "$keep/"
    fail "the drawing window differs from splinepad-render in $diffs pixels (images in $keep)"
fi
sleep 0.5
same_as_rendered || fail "the drawing window changed after matching: $(cat "$work/ae") pixels differ"
no_visible_window "^$message_title\$" || fail "an unexpected message box is open"

# --- Exit -----------------------------------------------------------------------------
press_button "${exit_button[@]}"
app_ended() { ! running "$app_pid"; }
wait_until app_ended || fail "Exit did not end the program"
wait "$app_pid"
status=$?
app_pid=
[ $status -eq 0 ] || fail "the program ended with status $status after Exit: $(cat "$work/app.log")"
[ ! -s "$work/app.log" ] || fail "the program wrote to stdout or stderr: $(cat "$work/app.log")"
echo "PASS [$name]"

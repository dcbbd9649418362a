#!/usr/bin/env bash
# End-to-end: the session given back after an abnormal end.
#
#   e2e_recovery.sh SPLINEPAD SPLINEPAD_RENDER
#
# On a private Xvfb display, with real X input (xdotool) and a recovery folder of the
# test's own (XDG_STATE_HOME):
#   1. a session is played, the program killed with SIGKILL once its file holds every
#      command, and started again: Return (Restore) gives back what splinepad-render
#      draws of the same commands;
#   2. killed again, started again: Escape (Not Now) leaves the start-up surface and the
#      file; the next start offers it again and Alt+D (Discard) removes it;
#   3. two instances at once: neither asks about the other's live file, each keeps its
#      own commands, the one that ends by Ctrl+Q removes only its own file, and the
#      other's, killed, is the one offered next;
#   4. a damaged file: offered, Return and Escape keep it and load nothing; the next
#      start offers it again and Alt+D removes it.
# Every ordinary end (Ctrl+Q) must end with status 0 and remove that run's file.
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
    echo "FAIL [recovery]: $*" >&2
    exit 1
}
# shellcheck source=e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

require_tools recovery Xvfb xdotool import compare timeout
make_work_folder splinepad-e2e-recovery
mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg
state=$XDG_STATE_HOME/splinepad

start_xvfb 1280x1024
unset QT_QPA_PLATFORM

drawing_title=$(form_text Draw2DTitle)
panel_title=$(form_text ControlPanelTitle)
question_title=$(form_text MessageTitle)

# The reference images: the renderer's drawing of each session, and of none.
render() {
    printf '%s\n' "$2" >"$work/$1.script"
    "$renderer" "$work/$1.script" -o "$work/$1.png" 2>"$work/render.err" ||
        fail "splinepad-render exited with $?: $(cat "$work/render.err")"
}
first=$'click 60 400\nclick 180 120\nclick 300 330\nclick 440 180\ndraw'
second=$'click 80 100\nclick 420 420\ndraw'
render first "$first"
render second "$second"
render startup ''

# Starts an instance; its pid goes to app_pid, its windows to drawing and panel (found
# by the pid, so that two instances' windows are told apart).
window_of() {
    timeout "$wait_seconds" xdotool search --sync --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null |
        head -n1
}
start_app() {
    "$gui" >>"$work/app.log" 2>&1 &
    app_pid=$!
    drawing=$(window_of "^$drawing_title\$")
    [ -n "$drawing" ] || fail "no window \"$drawing_title\": $(cat "$work/app.log")"
    panel=$(window_of "^$panel_title\$")
    [ -n "$panel" ] || fail "no window \"$panel_title\""
    # Clear of the drawing window, so that every press and capture reach it.
    xdotool windowmove --sync "$panel" 800 100 >/dev/null || fail "cannot move the panel"
}
# The question, once both windows are up; $1 is the key that answers it.
answer() {
    local question
    question=$(window_of "^$question_title\$")
    [ -n "$question" ] || fail "no question after the start"
    xdotool windowfocus --sync "$question" && xdotool key "$1"
    no_question() { ! xdotool search --all --onlyvisible --pid "$app_pid" --name "^$question_title\$" >/dev/null 2>&1; }
    wait_until no_question || fail "the question stayed open after $1"
}
no_question_asked() {
    sleep 1
    ! xdotool search --all --onlyvisible --pid "$app_pid" --name "^$question_title\$" >/dev/null 2>&1 ||
        fail "a question was asked: $1"
}
# Plays the clicks and the draw of a session.
play() {
    local word col row _
    while read -r word col row _; do
        case $word in
        click) xdotool mousemove --window "$drawing" "$col" "$row" click 1 ;;
        draw) xdotool windowfocus --sync "$drawing" && xdotool key --clearmodifiers ctrl+d ;;
        esac
    done <<<"$1"
}
shows() {
    import -window "$drawing" "$work/gui.png" 2>/dev/null &&
        compare -metric AE "$work/gui.png" "$work/$1.png" null: 2>"$work/ae"
}
expect_surface() {
    wait_until shows "$1" || fail "the drawing window is not the $1 session's: $(cat "$work/ae") pixels differ ($2)"
}
# The commands of a recovery file, without its header.
commands_of() { grep -v '^#' "$1"; }
# The one file in the folder that holds exactly these commands.
file_holding() {
    local f
    for f in "$state"/session-*.script; do
        [ -f "$f" ] && [ "$(commands_of "$f")" = "$1" ] && echo "$f" && return 0
    done
    return 1
}
holds() { file_holding "$1" >/dev/null; }
files_left() { find "$state" -mindepth 1 | wc -l; }
kill_app() {
    kill -KILL "$app_pid" && wait "$app_pid" 2>/dev/null
    app_pid=
}
exit_app() {
    xdotool windowfocus --sync "$drawing" && xdotool key --clearmodifiers ctrl+q
    ended() { ! running "$app_pid"; }
    wait_until ended || fail "Ctrl+Q did not end the program"
    wait "$app_pid"
    local status=$?
    app_pid=
    [ $status -eq 0 ] || fail "the program ended with status $status: $(cat "$work/app.log")"
}

# --- 1. Killed mid-session, restored -------------------------------------------------
start_app
no_question_asked "with no file left behind"
play "$first"
expect_surface first "played"
wait_until holds "$first" || fail "no recovery file holds the session: $(cat "$state"/* 2>&1)"
kill_app

start_app
answer Return
expect_surface first "restored"
old=$(file_holding "$first")
[ "$(files_left)" = 1 ] && [ -n "$old" ] || fail "the restored session is not in one file: $(ls -a "$state")"

# --- 2. Killed again, put off, then discarded ----------------------------------------
kill_app
start_app
answer Escape
expect_surface startup "put off"
[ -e "$old" ] && [ "$(files_left)" = 2 ] || fail "Not Now did not keep $old: $(ls -a "$state")"
exit_app
start_app
answer alt+d
expect_surface startup "discarded"
[ ! -e "$old" ] || fail "Discard left $old"
[ "$(files_left)" = 1 ] || fail "Discard left files: $(ls -a "$state")"
exit_app
[ "$(files_left)" = 0 ] || fail "Ctrl+Q left files: $(ls -a "$state")"

# --- 3. Two instances at once --------------------------------------------------------
start_app
one=$app_pid one_drawing=$drawing
play "$second"
wait_until holds "$second" || fail "the first instance's file does not hold its session"
start_app
no_question_asked "about a running instance's file"
play "$first"
wait_until holds "$first" || fail "the second instance's file does not hold its session"
[ "$(files_left)" = 2 ] || fail "two instances, not two files: $(ls -a "$state")"
exit_app
holds "$second" && [ "$(files_left)" = 1 ] ||
    fail "the second instance's end touched the first's file: $(ls -a "$state")"
app_pid=$one drawing=$one_drawing
kill_app
start_app
answer Return
expect_surface second "restored after two instances"
exit_app

# --- 4. A damaged file ---------------------------------------------------------------
damaged=$state/session-damaged.script
printf '# splinepad session\nclick 100 100\nclick 200\n' >"$damaged"
cp "$damaged" "$work/damaged.copy"
for key in Return Escape alt+d; do
    start_app
    answer $key
    expect_surface startup "after the damaged file's question ($key)"
    exit_app
    [ $key = alt+d ] || cmp -s "$damaged" "$work/damaged.copy" || fail "$key did not keep the damaged file"
done
[ ! -e "$damaged" ] || fail "Alt+D left the damaged file"
[ "$(files_left)" = 0 ] || fail "files left at the end: $(ls -a "$state")"
echo "PASS [recovery]"

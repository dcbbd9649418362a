# The pieces every end-to-end script needs: the X tools, a private work folder, a private
# Xvfb display and finding windows on it. Sourced by e2e_gui.sh and e2e_keys.sh, which
# define fail() and wait_seconds first.

# The form's rectangles ("left top width height") and the windows' titles, read from the
# one copy of each by name: form_rect Draw2D from src/ui/form.h, form_text
# ControlPanelTitle from the catalog's src/texts/entries/windows.h.
readonly form_header=$(dirname "${BASH_SOURCE[0]}")/../../src/ui/form.h
readonly form_texts=$(dirname "${BASH_SOURCE[0]}")/../../src/texts/entries/windows.h
form_rect() {
    sed -n "s/^inline constexpr Rect $1{\([0-9, ]*\)};.*/\1/p" "$form_header" | tr -d ,
}
form_text() {
    sed -n "s/^SPLINEPAD_TEXT($1, \"\([^\"]*\)\")$/\1/p" "$form_texts"
}

# Skips the test (status 77) when one of the tools is missing, except in CI, where it fails.
# $1 names the test in the message.
require_tools() {
    local name=$1 tool
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            [ "${CI:-}" = true ] && fail "$tool is not installed (scripts/install-deps.sh)"
            echo "SKIP [$name]: $tool is not installed" >&2
            exit 77
        fi
    done
}

# A zombie still answers kill -0: look at the state the kernel reports instead.
running() {
    local state
    read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || return 1
    [ "$state" != Z ]
}

# Polls a command until it succeeds, for at most wait_seconds.
wait_until() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.1
    done
}

# A private folder in $work, removed at exit together with the program and the server
# (whose pids go to app_pid and xvfb_pid). $1 is the folder's name prefix. The program
# keeps its recovery files in the folder too (XDG_STATE_HOME), so that no session left
# behind by another run is ever offered to a test, nor one of a test to the user; its
# settings too.
make_work_folder() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    export XDG_STATE_HOME=$work/state
    # Settings of its own (no language chosen in a menu), and the English texts that
    # the tests find windows and buttons by, whatever the user's locale.
    export XDG_CONFIG_HOME=$work/config
    unset LC_ALL LANGUAGE
    export LC_MESSAGES=C.UTF-8
    xvfb_pid=
    app_pid=
    trap cleanup EXIT
    trap 'exit 1' INT TERM HUP
}
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}

# A display of our own, of size $1 (WxH): -displayfd lets the server pick a free display
# number and write it when it accepts connections, so parallel tests never collide.
# -noreset: without it a start now and then fails.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    display_written() { [ -s "$work/display" ] || ! running "$xvfb_pid"; }
    wait_until display_written
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(head -n1 "$work/display")
    export DISPLAY
}

find_window() {
    timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1
}

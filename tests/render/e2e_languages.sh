#!/usr/bin/env bash
# End-to-end: the real GUI starts in each language of po/. For each po/LL.po, splinepad
# is started on a private Xvfb display with LANG=LL.UTF-8 (no LC_ALL, LC_MESSAGES or
# LANGUAGE) and must bring up the drawing window and the Control Panel under their titles
# in that file; and in the C locale, with LANGUAGE=de, under the English ones (gettext's
# rule: the C locale is English whatever LANGUAGE says).
#
#   e2e_languages.sh SPLINEPAD
#
# Exit status: 0 pass, 1 fail, 77 skipped (the X tools are missing; never when CI=true).
set -uo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 SPLINEPAD" >&2
    exit 2
fi
gui=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
readonly wait_seconds=30
po=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../po" && pwd)

fail() {
    echo "FAIL [languages]: $*" >&2
    exit 1
}
# shellcheck source=e2e_common.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

require_tools languages Xvfb xdotool timeout
make_work_folder splinepad-e2e-languages
mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg
start_xvfb 1280x1024
unset QT_QPA_PLATFORM
# A visible window titled exactly $1: xdotool's --name matches the title's legacy form,
# which spells letters beyond ASCII otherwise, so each title is read whole.
titled() {
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}

# The translation of the entry $2 in the PO file $1 (a one-line msgstr, as the files
# write their titles).
translation() {
    awk -v key="$2" '$0 == "msgctxt \"" key "\"" { found = 1; next }
                     found && /^msgstr / { sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit }' "$1"
}

# Starts splinepad with the environment given, waits for both windows under their
# titles ($1 the drawing window's, $2 the panel's), and ends it.
starts_with_titles() {
    local drawing_title=$1 panel_title=$2
    shift 2
    (cd "$work" && exec env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE "$@" "$gui") >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_until titled "$drawing_title" || fail "$*: no window \"$drawing_title\": $(cat "$work/app.log")"
    wait_until titled "$panel_title" || fail "$*: no window \"$panel_title\""
    kill "$app_pid" && wait "$app_pid" 2>/dev/null
    app_pid=
}

count=0
for file in "$po"/*.po; do
    code=$(basename "$file" .po)
    drawing_title=$(translation "$file" Draw2DTitle)
    panel_title=$(translation "$file" ControlPanelTitle)
    [ -n "$panel_title" ] && [ "$panel_title" != "$(form_text ControlPanelTitle)" ] ||
        fail "$code: no translated ControlPanelTitle in $file"
    starts_with_titles "$drawing_title" "$panel_title" LANG="$code.UTF-8"
    count=$((count + 1))
done
[ "$count" -ge 5 ] || fail "only $count languages in $po"
starts_with_titles "$(form_text Draw2DTitle)" "$(form_text ControlPanelTitle)" LANG=C LANGUAGE=de
echo "ok: splinepad started in $count languages and in English in the C locale"

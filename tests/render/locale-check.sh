#!/usr/bin/env bash
# What splinepad writes does not depend on the user's locale: under de_DE.UTF-8, whose
# decimal separator is a comma and whose messages are German, the renderer's image,
# standard output, standard error, exit status and files (--report, --formula,
# --details), its --help, and the desktop's saved session are the bytes they are in the
# C locale.
#
#   locale-check.sh BUILD_DIR
#
# The locale is generated with localedef into the test's own folder and found through
# LOCPATH, so the machine needs no locale of its own (Debian's `locales` holds the
# sources). Qt sets the C library's locale from the environment at start-up, which is
# how a "%g" of printf would turn into "1,5" here. The desktop's part is the app test
# that saves a session with decimals (TestApp::saveThenOpen, on the offscreen platform),
# which compares every byte of the file.
#
# Exit status: 0 pass, 1 fail, 2 usage.
set -uo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
renderer=$build/src/render/splinepad-render
app_test=$build/tests/app/tst_app
data=$(cd "$(dirname "${BASH_SOURCE[0]}")/../data" && pwd)

fail() {
    echo "FAIL [locale]: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/splinepad-locale.XXXXXX")
trap 'rm -rf "$work"' EXIT

command -v localedef >/dev/null || fail "localedef is not installed (libc-bin)"
mkdir "$work/locale"
localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" 2>"$work/localedef.log" ||
    fail "localedef cannot make de_DE.UTF-8 (scripts/install-deps.sh installs locales): $(cat "$work/localedef.log")"
# The environment of a German user, set through env so that this shell, which cannot
# find the generated locale, does not complain of it.
german=(LOCPATH="$work/locale" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de)

# The locale must be in force, or the comparison below proves nothing.
separator=$(env "${german[@]}" locale decimal_point 2>&1)
[ "$separator" = "," ] || fail "the generated de_DE.UTF-8 is not in force (decimal point \"$separator\")"

# Runs a command in the folder $work/$locale/$case, its outputs kept there, under the C
# locale and then under de_DE.UTF-8 (LANG, LC_ALL, LANGUAGE), and compares the folders.
compare_locales() {
    local name=$1 locale
    shift
    for locale in C de; do
        local dir=$work/$locale/$name locale_env
        if [ $locale = C ]; then
            locale_env=(LANG=C LC_ALL=C LANGUAGE=)
        else
            locale_env=("${german[@]}")
        fi
        mkdir -p "$dir"
        (
            cd "$dir" || exit 1
            env "${locale_env[@]}" "$@" <"$work/stdin" >stdout 2>stderr
            echo $? >status
        )
    done
    diff -r "$work/C/$name" "$work/de/$name" >"$work/diff" ||
        fail "$name: de_DE.UTF-8 writes other bytes than the C locale:
$(head -c 2000 "$work/diff")"
}

# A session with decimals, every overlay (the clamped one with decimal end slopes) and a
# hint; a fault; a malformed script.
cat >"$work/lesson.script" <<'EOF'
color 20 110 200
click 60 400
point -2.25 1.5
point 0.125 -3.75e-1
click 300 120
point 3.5 0.0625
draw
EOF
: >"$work/stdin"
lesson=$work/lesson.script
compare_locales overlays "$renderer" "$lesson" -o out.png \
    --overlays exact,polynomial,linear,not-a-knot,clamped,periodic,pchip,makima \
    --slopes 1.5,-0.25 --report report.json --formula formula.csv --details details.html
for file in out.png report.json formula.csv details.html; do
    [ -s "$work/C/overlays/$file" ] || fail "the renderer wrote no $file: $(cat "$work/C/overlays/stderr")"
done
compare_locales text "$renderer" "$lesson" -o - --formula -
compare_locales latex "$renderer" "$lesson" -o out.png --formula formula.tex
compare_locales fault "$renderer" "$data/division-by-zero.script" -o out.png --report report.json
compare_locales hint "$renderer" "$data/out-of-order.script" -o out.png
printf 'click 1 2\npoint 1,5 2\n' >"$work/bad.script"
compare_locales malformed "$renderer" "$work/bad.script" -o out.png
compare_locales slopes "$renderer" "$lesson" -o out.png --slopes 1,5
compare_locales help "$renderer" --help
cp "$lesson" "$work/stdin"
compare_locales stdin "$renderer" -o - --overlays clamped --slopes 0.5,2e-3
[ "$(cat "$work/C/malformed/status")" = 2 ] || fail "the malformed script did not give status 2"

# The desktop's saved session, whose every byte the test compares (its own output holds
# timings, so only its status is compared here).
mkdir -m 700 "$work/xdg"
env "${german[@]}" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/xdg" XDG_STATE_HOME="$work/state" \
    "$app_test" saveThenOpen >"$work/desktop.log" 2>&1 || fail "the desktop's saved session differs under de_DE.UTF-8: $(cat "$work/desktop.log")"
echo "PASS [locale]"

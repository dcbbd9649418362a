#!/usr/bin/env bash
# The installed files and the Debian package, checked by the tools a distribution uses.
#
#   check_install.sh BUILD_DIR VERSION [LINKTOOL]
#
# Installs BUILD_DIR into a private prefix and validates what lands there: the menu
# entry (desktop-file-validate), the AppStream metainfo (appstreamcli validate --no-net,
# pedantic notes included), both man pages (groff with every warning on), the icon and
# the licences. Then builds the .deb with cpack into a private folder and checks its
# contents (dpkg-deb -c) and its control data (dpkg-deb -I): package, version, and the
# library dependencies that dpkg-shlibdeps must have found.
#
# With LINKTOOL (splinepad-linktool, of a build with the web page), the page must be
# installed and packaged as share/splinepad/splinepad.html, one file that loads nothing
# from elsewhere, and open in headless chromium from its file: address with a session link
# that LINKTOOL makes (open-page.mjs).
#
# Exit status: 0 pass, 1 fail, 77 skipped (a tool is missing; never in CI, where
# CI=true makes a missing tool a failure).
set -uo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 BUILD_DIR VERSION [LINKTOOL]" >&2
    exit 2
fi
build=$1
version=$2
linktool=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
app_id=io.github.splinepad.splinepad

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

tools=(desktop-file-validate appstreamcli groff cpack dpkg-deb dpkg-shlibdeps)
[ -z "$linktool" ] || tools+=(node "${CHROMIUM:-chromium}")
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        [ "${CI:-}" = true ] && fail "$tool is not installed (scripts/install-deps.sh)"
        echo "SKIP: $tool is not installed" >&2
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/splinepad-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

# --- The install tree -----------------------------------------------------------------
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$work/install.log")"

for file in bin/splinepad bin/splinepad-render \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/splinepad.svg \
    share/man/man1/splinepad.1 share/man/man1/splinepad-render.1 \
    share/doc/splinepad/LICENSE share/doc/splinepad/DejaVu-Fonts.txt; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
for program in splinepad splinepad-render; do
    [ -x "$prefix/bin/$program" ] || fail "$program is not executable"
done

out=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1)
[ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"

out=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1)
[ $? -eq 0 ] || fail "appstreamcli: $out"
grep -q '^✔ Validation was successful\.$' <<<"$out" || fail "appstreamcli has remarks: $out"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo does not name release $version"
grep -q '<screenshot type="default">' "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no screenshot"

for page in splinepad splinepad-render; do
    out=$(LC_ALL=C.UTF-8 groff -man -ww -z "$prefix/share/man/man1/$page.1" 2>&1)
    [ -z "$out" ] || fail "$page.1: $out"
    grep -q "splinepad $version" "$prefix/share/man/man1/$page.1" || fail "$page.1 does not name version $version"
done

head -c 200 "$prefix/share/icons/hicolor/scalable/apps/splinepad.svg" | grep -q '<svg' ||
    fail "the icon is not an SVG"

page=$prefix/share/splinepad/splinepad.html
if [ -n "$linktool" ]; then
    [ -s "$page" ] || fail "not installed: share/splinepad/splinepad.html"
    head -c 100 "$page" | grep -qi '^<!DOCTYPE html>' || fail "splinepad.html is not an HTML page"
    ! grep -q -i -E '<script[^>]* src=|<link[^>]* href=' "$page" || fail "splinepad.html loads files from elsewhere"
    link=$(printf 'click 50 250\nclick 250 125\nclick 450 250\ndraw\n' | "$linktool" make "file://$page") ||
        fail "splinepad-linktool make"
    out=$(node "$here/open-page.mjs" "$link" 2>&1) || fail "$out"
else
    [ ! -e "$page" ] || fail "splinepad.html is installed by a build without the web page"
fi

# --- The Debian package ---------------------------------------------------------------
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package") >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$work/package/splinepad_${version}_amd64.deb
[ -s "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/package")"

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/splinepad ./usr/bin/splinepad-render \
    ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/splinepad.svg \
    ./usr/share/man/man1/splinepad.1 ./usr/share/man/man1/splinepad-render.1 \
    ./usr/share/doc/splinepad/LICENSE ./usr/share/doc/splinepad/DejaVu-Fonts.txt \
    ${linktool:+./usr/share/splinepad/splinepad.html}; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
! grep -q -e '^\./usr/local' -e '^\./include' <<<"$contents" || fail "the package installs outside /usr: $contents"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = splinepad ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
    case ", $depends," in
    *", $library "* | *", $library,"*) ;;
    *) fail "Depends lacks $library: $depends" ;;
    esac
done
# The window icon is drawn from the SVG at build time: the program does not load Qt SVG.
case ", $depends," in
*", libqt6svg6 "* | *", libqt6svg6,"*) fail "Depends has libqt6svg6: $depends" ;;
esac
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends: $(field Recommends)"
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb -I cannot read the control data"
if [ -n "$linktool" ]; then
    dpkg-deb -f "$deb" Description | grep -q '/usr/share/splinepad/splinepad.html' ||
        fail "the package's description does not name the web page: $(dpkg-deb -f "$deb" Description)"
fi
echo "PASS: install tree and $(basename "$deb") (Depends: $depends)"

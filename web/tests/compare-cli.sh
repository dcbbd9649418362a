#!/usr/bin/env bash
# The node renderer's command line against the native one's: for each row below, both
# get the same arguments (in a scratch directory holding a script, a directory and an
# existing image) and must give the same exit status, the same stderr, the same stdout
# (the help's "Usage:" line names the program as invoked, so it is compared without
# that name) and the same files: a PNG with the same pixels, anything else the same bytes.
#
#   web/tests/compare-cli.sh NATIVE-RENDERER "node build-web/splinepad-render.mjs"
set -euo pipefail
cd "$(dirname "$0")/../.."
native=$(realpath "$1")
read -ra node <<<"$2"
node[-1]=$(realpath "${node[-1]}")
data=$PWD/tests/data
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One row a line: a name, then the arguments (word-split; run in a fresh copy of the
# scratch directory, where s.script is arch.script, d/ a directory, old.png a file;
# the standard input is empty, a script with no Draw). Images with overlays are not
# pixel-equal (compare-overlays.mjs compares them): rows with --overlays write none.
rows=$(cat <<'ROWS'
no-arguments
help --help
help-all --help-all
version --version
version-short -v
unknown -x
unknown-several -xy --bogus
unexpected-value --help=3
missing-value -o
missing-value-long s.script --report
unknown-then-missing -x -o
compact-unknown-then-value s.script -xo out.png
display-option s.script -o out.png -reverse
display-option-with-value -platform xcb s.script -o out.png
value-looks-like-option --report -x
two-scripts s.script s.script -o out.png
dash-dash-positional -- -o out.png
bad-overlays s.script --overlays exact,exact -o out.png
empty-report s.script -o out.png --report=
output-is-script s.script -o s.script
report-is-script s.script -o out.png --report s.script
missing-script nothing.script -o out.png
directory-script d -o out.png
unwritable-output s.script -o missing/out.png
directory-output s.script -o d --report out.json
compact-value s.script -oout.png
assigned-value s.script -o=out.png --output=two.png
replaced-output s.script -o old.png --report out.json
stdout s.script -o -
bad-slopes s.script -o out.png --slopes 1,2,3
bad-slopes-infinite s.script -o out.png --slopes=0,inf
slopes-report s.script -o out.png --slopes 2.5,-1e-3 --report out.json
bad-formula-file s.script -o out.png --formula f.pdf
empty-formula s.script -o out.png --formula=
formula-text s.script -o out.png --formula f.txt --report out.json
formula-latex s.script -o out.png --formula f.TEX --slopes 1,1
formula-csv s.script -o out.png --formula f.csv
formula-stdout s.script -o out.png --formula -
formula-is-script s.script -o out.png --formula s.script
formula-into-directory s.script -o out.png --formula d/x/f.txt
no-formula --formula f.txt -o out.png --report out.json
details s.script -o out.png --details out.html --slopes 1,-1
details-no-draw --details out.html -o out.png
empty-details s.script -o out.png --details=
details-stdout s.script -o out.png --details -
overlays-bad-slopes s.script -o out.png --overlays exact --slopes 1
overlays-unwritable s.script -o missing/out.png --overlays exact,polynomial --report out.json
ROWS
)

# True when every file under $1 equals its namesake under $2.
same_files() {
    local file
    while read -r file; do
        if [ "$(head -c 4 "$1/$file" | tail -c 3)" = PNG ]; then
            [ "$(compare -metric AE "$1/$file" "$2/$file" null: 2>&1)" = 0 ] || return 1
        else
            cmp -s "$1/$file" "$2/$file" || return 1
        fi
    done < <(cd "$1" && find . -type f)
}

failed=0
while read -r name args; do
    read -ra words <<<"$args"
    for side in native node; do
        dir=$scratch/$name.$side
        mkdir -p "$dir/d"
        cp "$data/arch.script" "$dir/s.script"
        printf 'old' >"$dir/old.png"
        if [ "$side" = native ]; then command=("$native"); else command=("${node[@]}"); fi
        status=0
        (cd "$dir" && QT_QPA_PLATFORM=offscreen "${command[@]}" "${words[@]}" </dev/null >../$name.$side.out \
            2>../$name.$side.err) || status=$?
        echo "exit status $status" >>"$scratch/$name.$side.err"
        sed -i '1s/^Usage: [^ ]* /Usage: PROGRAM /' "$scratch/$name.$side.out"
    done
    if ! diff -u "$scratch/$name.native.err" "$scratch/$name.node.err"; then
        echo "FAIL $name: stderr or exit status differs"; failed=1
    elif ! cmp -s "$scratch/$name.native.out" "$scratch/$name.node.out" \
        && ! { [ "$name" = stdout ] && [ "$(compare -metric AE "$scratch/$name.native.out" \
                  "$scratch/$name.node.out" null: 2>&1)" = 0 ]; }; then
        diff -u "$scratch/$name.native.out" "$scratch/$name.node.out" | head -20
        echo "FAIL $name: stdout differs"; failed=1
    elif ! diff -r <(cd "$scratch/$name.native" && find . -type f | sort) \
                   <(cd "$scratch/$name.node" && find . -type f | sort) >/dev/null; then
        echo "FAIL $name: different files written"; failed=1
    elif ! same_files "$scratch/$name.native" "$scratch/$name.node"; then
        echo "FAIL $name: a file written differs"; failed=1
    else
        echo "same: $name"
    fi
done <<<"$rows"
[ "$failed" = 0 ] && echo "command lines: the node renderer answers as the native one"
exit "$failed"

#!/usr/bin/env bash
# The web edition: builds it into build-web/ with emscripten (web/CMakeLists.txt), then
# serves build-web/site on 127.0.0.1 and prints the address.
#
#   bash scripts/web.sh          build, then serve (Ctrl+C stops)
#   bash scripts/web.sh build    only build
#
# The build is incremental (Ninja): a second run rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Debian's emscripten finds its node modules (acorn) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
[ -f build-web/build.ninja ] || emcmake cmake -S web -B build-web -G Ninja >/dev/null
cmake --build build-web -j "${WEB_JOBS:-2}"

case "${1:-serve}" in
    build) ;;
    serve) exec node web/serve.mjs build-web/site "${PORT:-0}" ;;
    *) echo "usage: bash scripts/web.sh [build]" >&2; exit 2 ;;
esac

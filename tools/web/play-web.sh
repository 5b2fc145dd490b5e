#!/usr/bin/env bash
# ./play --web [--egg] [--port N] [--build-only]: builds the browser edition into
# build/web[-egg]/site (installing what is missing: emscripten, the libraries' Debian source
# packages) and serves it on 127.0.0.1 (port 8080 unless --port says otherwise).
# With --build-only it stops after the build: the site folder is all a static web host needs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here/../.."
preset=web
port=8080
build_only=0
while (($#)); do
    case "$1" in
    --egg) preset=web-egg ;;
    --build-only) build_only=1 ;;
    --port)
        if [[ $# -lt 2 || ! "$2" =~ ^[0-9]+$ ]] || (($2 < 1 || $2 > 65535)); then
            echo "./play --web: --port takes a port number from 1 to 65535" >&2
            exit 2
        fi
        port=$2
        shift
        ;;
    *)
        echo "./play --web: unknown option $1 (options: --egg --port N --build-only)" >&2
        exit 2
        ;;
    esac
    shift
done
tools/setup/ensure-packages.sh tools/setup/game-packages.txt tools/setup/web-packages.txt
source "$here/web-env.sh"
jobs=${PELLORA_JOBS:-$(nproc)}
"$here/build-deps.sh" build/web-deps "$jobs"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target pellora-web -j "$jobs"
site="build/$preset/site"
if ((build_only)); then
    echo "The browser edition is in $site: copy that folder to any static web host."
    exit 0
fi
echo "Serving $site; open the address below in a browser (Ctrl+C stops)."
exec python3 "$here/serve.py" "$site" --port "$port"

#!/usr/bin/env bash
# The browser edition's part of ./check: builds the wasm tree (build/web) and runs under node
#   - the headless player on every golden scenario, with the answers the native player gives;
#   - bot games and monkey runs whose per-frame traces and figures equal the native player's;
#   - the GoogleTest suites, less the tests wasm cannot run (wasm-skips.txt, with reasons);
# then the page tests in headless chromium (page-tests.js, which replays a game played in the page
# on the native pellora-headless), whose screenshots go to build/web/page-shots.
# Usage: check-web.sh NATIVE_BUILD   (a native build folder of the same edition, with its
#        pellora-headless, desktop game and resource root)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
native_build=$(realpath "$1")
native="$native_build/app/headless/pellora-headless"
jobs=${PELLORA_JOBS:-$(nproc)}
source "$here/web-env.sh"
cd "$root"

"$here/build-deps.sh" build/web-deps "$jobs"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"

node_run=(node --no-experimental-fetch)
wasm=("${node_run[@]}" "$root/build/web/app/headless/pellora-headless.js")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
report() { # name, status
    if [[ $2 -eq 0 ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "web: FAILED $1"
    fi
}

# Golden scenarios: the same rules for the mode as the native tests (app/headless/CMakeLists.txt).
edition=$(sed -n 's/^PELLORA_EDITION:STRING=//p' build/web/CMakeCache.txt)
for script in app/headless/scenarios/*.script; do
    name=$(basename "$script" .script)
    mode=(--mode level)
    if [[ $name == endless_* ]]; then
        mode=(--mode endless)
    elif [[ $name == launch_* ]]; then
        [[ $name == launch_${edition} || $name == launch_${edition}_* ]] || continue
        mode=()
    fi
    status=0
    (cd app/headless/scenarios && "${wasm[@]}" "${mode[@]}" --script "$name.script") \
        >"$work/$name.out" 2>/dev/null || status=$?
    [[ $status -eq 0 ]] && cmp -s "$work/$name.out" "app/headless/scenarios/$name.expected" || status=1
    report "scenario $name (answers differ from $name.expected)" "$status"
done

# Bot games and monkey runs: wasm and native give the same output, trace lines included.
same_as_native() { # name, arguments...
    local name=$1
    shift
    "$native" "$@" >"$work/native-$name" 2>/dev/null || true
    "${wasm[@]}" "$@" >"$work/wasm-$name" 2>/dev/null || true
    local status=0
    [[ -s "$work/native-$name" ]] && cmp -s "$work/native-$name" "$work/wasm-$name" || status=1
    report "$name (wasm output differs from native: $(cmp "$work/native-$name" "$work/wasm-$name" 2>&1 | head -n 1))" "$status"
}
same_as_native bot-level-3 --mode level --level 3 --autoplay --trace --summary
same_as_native bot-level-250 --mode level --level 250 --seed 7 --autoplay --trace --summary
same_as_native bot-endless --mode endless --seed 3 --autoplay --frames 36000 --trace --summary
same_as_native monkey-1 --monkey 180 --seed 1
same_as_native monkey-2 --monkey 120 --seed 2 --frame 720x1280

# A record made by one player replays on the other to the same trace.
"${wasm[@]}" --mode level --level 5 --autoplay --record "$work/wasm.rec" --trace >"$work/wasm.trace" 2>/dev/null
status=0
"$native" --replay "$work/wasm.rec" --expect-trace "$work/wasm.trace" >/dev/null 2>&1 || status=$?
report "a record of the wasm player replays natively to its trace" "$status"

# The GoogleTest suites.
skips=$(awk '!/^#/ && NF { printf "%s%s", sep, $1; sep = ":" }' "$here/wasm-skips.txt")
for suite in build/web/tests/test_*.js; do
    name=$(basename "$suite" .js)
    status=0
    (cd "$work" && "${node_run[@]}" "$root/$suite" --gtest_filter="-$skips" --gtest_brief=1) \
        >"$work/$name.log" 2>&1 || status=$?
    [[ $status -eq 0 ]] || tail -n 30 "$work/$name.log"
    report "$name" "$status"
done

echo "web (node): $passed passed, $failed failed"

# The page in headless chromium.
page_status=0
node "$here/page-tests.js" build/web/site "$native_build/app/desktop/pellora" \
    "$native_build/assets" build/web/page-shots "$native" || page_status=$?
[[ $failed -eq 0 && $page_status -eq 0 ]]

#!/usr/bin/env bash
# ensure-packages.sh LIST...: installs the Debian packages named in the lists (files of one
# package a line, # comments) that are missing.
# As root it runs apt-get itself, saying one line ("installing 18 packages … done") while apt's
# own output goes to build/setup/apt.log, whose path and last lines it prints when apt fails.
# Otherwise it prints the one line to run as root (a minimal Debian has no sudo) and fails.
# Both use the same packages and flags.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
missing=()
for list in "$@"; do
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done <"$list"
done
if ((${#missing[@]} == 0)); then
    exit 0
fi
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
update=(apt-get update -qq)
install=(apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}")
if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages. Run as root: ${update[*]} && DEBIAN_FRONTEND=noninteractive ${install[*]}" >&2
    exit 1
fi
log=$root/build/setup/apt.log
mkdir -p "$(dirname "$log")"
printf 'installing %d packages … ' "${#missing[@]}"
export DEBIAN_FRONTEND=noninteractive
start=$SECONDS
if { echo "packages: ${missing[*]}" && "${update[@]}" && "${install[@]}"; } >"$log" 2>&1; then
    echo "done ($((SECONDS - start)) s)"
else
    echo "failed"
    tail -n 20 "$log" | sed 's/^/  /' >&2
    echo "apt's whole output: $log" >&2
    exit 1
fi

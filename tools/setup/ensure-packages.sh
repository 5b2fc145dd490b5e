#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages.txt that are missing.
# As root it runs apt-get itself; otherwise it prints the one line to run as root (a minimal
# Debian has no sudo) and fails. Both use the same packages and flags.
set -euo pipefail
list="$(dirname "${BASH_SOURCE[0]}")/debian-packages.txt"
missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done <"$list"
if ((${#missing[@]} == 0)); then
    exit 0
fi
update=(apt-get update -qq)
install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages. Run as root: ${update[*]} && DEBIAN_FRONTEND=noninteractive ${install[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${update[@]}"
"${install[@]}"

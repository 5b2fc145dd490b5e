#!/usr/bin/env bash
# Fetches and unpacks the Debian source packages of the libraries the browser build compiles
# itself (zlib, tinyxml2) into DIR/src/<package>. apt runs with a configuration of its own: a
# sources list with a deb-src entry made from the Debian archive this machine already uses, and its
# own lists and cache folders, so the system's apt sources and lists are never changed.
# Usage: fetch-sources.sh DIR
set -euo pipefail
dir=$(realpath -m "$1")
packages=(zlib tinyxml2)
done_mark="$dir/src/.fetched-${packages[*]// /-}"
[[ -f "$done_mark" ]] && exit 0

apt_dir="$dir/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$dir/src"

# The machine's own Debian archive: the first "deb" entry (one-line or deb822 form) naming
# Debian's main suite, so that no archive host is written down here.
archive_entry() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f "$file" ]] || continue
        awk '$1 == "deb" && $0 ~ / main/ { sub(/^deb +(\[[^]]*\] +)?/, ""); print $1, $2; exit }' \
            "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" ]] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             {
                 uri = ""; suite = ""; types = ""
                 for (i = 1; i <= NF; i++) {
                     if ($i ~ /^URIs:/) { uri = $i; sub(/^URIs: */, "", uri); sub(/ .*/, "", uri) }
                     if ($i ~ /^Suites:/) { suite = $i; sub(/^Suites: */, "", suite); sub(/ .*/, "", suite) }
                     if ($i ~ /^Types:/) { types = $i }
                 }
                 if (types ~ /deb/ && suite !~ /security|updates/ && uri != "") { print uri, suite; exit }
             }' "$file"
    done
}
read -r uri suite < <(archive_entry | head -n 1) || true
if [[ -z "${uri:-}" || -z "${suite:-}" ]]; then
    echo "fetch-sources: no Debian archive found in this machine's apt sources" >&2
    exit 1
fi
echo "deb-src $uri $suite main" >"$apt_dir/sources.list"

apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=root"
)
apt-get "${apt_options[@]}" -qq update
cd "$dir/src"
for package in "${packages[@]}"; do
    rm -rf "${package:?}" "$package"-*
    apt-get "${apt_options[@]}" -qq source "$package" >/dev/null
    unpacked=$(find . -maxdepth 1 -type d -name "$package-*" | head -n 1)
    mv "$unpacked" "$package"
done
rm -f ./*.dsc ./*.tar.* ./*.diff.*
touch "$done_mark"

#!/usr/bin/env bash
# check-deb.sh DEB: checks a package that build-deb.sh made, offline: the files it holds, lintian
# with no error, its AppStream metainfo and its desktop entry, and the game started by its menu
# entry's command from an unpacked copy (so from another place than it installs to, with HOME
# there) offscreen to a screenshot of its first screen after the splash. Says one line per
# check; fails at the first that fails.
set -euo pipefail
deb=$(realpath "$1")
name=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$deb: $*" >&2
    exit 1
}

# The files every package of the game holds, by edition name.
listing=$work/listing
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$listing"
expected=(
    "/usr/games/$name"
    "/usr/share/games/$name/layouts/MainMenu.layout"
    "/usr/share/games/$name/fonts/Comfortaa-Regular.ttf"
    "/usr/share/games/$name/resources-medium/control.plist"
    "/usr/share/games/$name/sounds/background.mp3"
    "/usr/share/man/man6/$name.6.gz"
    "/usr/share/doc/$name/copyright"
    "/usr/share/doc/$name/changelog.Debian.gz"
    "/usr/share/icons/hicolor/scalable/apps/$name.svg"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$name.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$listing" || fail "holds no $file"
done
# Nothing outside the folders of a game's package, and nothing another edition's package holds.
stray=$(grep -vE "^/(|usr/?|usr/games/($name)?|usr/share/?|usr/share/(games|applications|metainfo|icons|man|man/man6|doc)/?)$" "$listing" |
    grep -vE "^/usr/share/(games/$name|doc/$name|icons/hicolor)(/|$)|/$name\.6\.gz$|\.(desktop|metainfo\.xml)$" || true)
[[ -z $stray ]] || fail "holds files outside its own folders: $stray"
echo "contents: ${#expected[@]} expected files, nothing outside /usr/games/$name and its folders"

# lintian leaves a cache of its own in TMPDIR: the scratch folder here.
TMPDIR=$work lintian --no-cfg --fail-on error "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian: $(cat "$work/lintian")"
echo "lintian: no error ($(grep -c '^W:' "$work/lintian" || true) warnings)"

root=$work/root
dpkg-deb -x "$deb" "$root"
metainfo=$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')
appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 ||
    fail "appstreamcli: $(cat "$work/appstream")"
desktop=$(find "$root/usr/share/applications" -name '*.desktop')
desktop-file-validate "$desktop" || fail "desktop-file-validate $(basename "$desktop")"
echo "metainfo and desktop entry: valid"

# The menu entry's command, from the unpacked copy: the program finds its resources beside it.
command=$(sed -n 's/^Exec=//p' "$desktop")
[[ $command == "$name" ]] || fail "the desktop entry runs '$command', not $name"
said=$(PATH=$root/usr/games:$PATH "$command" --version)
[[ $said == "$name $version" ]] || fail "$name --version says '$said', not '$name $version'"
mkdir -p "$work/home"
shot=$work/first-screen.png
if ! HOME=$work/home XDG_DATA_HOME=$work/home/.local/share PATH=$root/usr/games:$PATH \
    "$command" --offscreen --silent --seed 1 --screenshot "$shot@3" >"$work/run" 2>&1; then
    fail "the unpacked game failed: $(cat "$work/run")"
fi
[[ -s $shot ]] || fail "the unpacked game wrote no screenshot: $(cat "$work/run")"
grep -qE "scene: (MainMenu|MainGame)" "$work/run" ||
    fail "the unpacked game showed no screen after the splash: $(cat "$work/run")"
grep -qF "resources in $root/usr/share/games/$name" "$work/run" ||
    fail "the unpacked game did not say it read $root/usr/share/games/$name: $(cat "$work/run")"
# --resources still wins over the resources beside the program.
mkdir -p "$work/empty"
status=0
HOME=$work/home "$root/usr/games/$name" --offscreen --silent --resources "$work/empty" \
    >/dev/null 2>&1 || status=$?
((status == 2)) || fail "with --resources of an empty folder the game exited $status, not 2"
if [[ -n ${PELLORA_PACKAGE_SHOT:-} ]]; then
    cp "$shot" "$PELLORA_PACKAGE_SHOT"
fi
echo "unpacked copy: $name $version started from its menu entry, screenshot after the splash"

#!/usr/bin/env bash
# build-deb.sh --program FILE --resources DIR --name NAME --edition egg|bubble --version V --out DIR
# Makes OUT/NAME_V_amd64.deb of one edition from its optimised build: the program in
# /usr/games/NAME, its resources in /usr/share/games/NAME (where the program looks beside
# itself), a desktop entry, icons in the hicolor theme rendered from the edition's art, AppStream
# metainfo, the NAME(6) man page, copyright and changelog.Debian.gz, and dependencies from
# dpkg-shlibdeps. Every file of one edition carries its name, so both editions install side by
# side. The cmake target pellora_package runs it; ./play --package too.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

while (($# > 0)); do
    case "$1" in
    --program) program=$2 ;;
    --resources) resources=$2 ;;
    --name) name=$2 ;;
    --edition) edition=$2 ;;
    --version) version=$2 ;;
    --out) out=$2 ;;
    *)
        echo "build-deb.sh: unknown argument $1" >&2
        exit 2
        ;;
    esac
    shift 2
done

case "$edition" in
bubble) title=Pellora id=org.pellora.Pellora items=bubbles ;;
egg) title=Varnik id=org.pellora.PelloraEgg items=eggs ;;
*)
    echo "build-deb.sh: --edition is egg or bubble, not '$edition'" >&2
    exit 2
    ;;
esac
summary="Clear the ceiling's $items in threes of a colour"
architecture=$(dpkg --print-architecture)
deb=$out/${name}_${version}_${architecture}.deb

# The changelog's newest entry must be this version, so the package says what it is.
changelog=$here/changelog
newest=$(sed -nE '1s/^pellora \(([^)]*)\).*/\1/p' "$changelog")
if [[ $newest != "$version" ]]; then
    echo "build-deb.sh: $changelog starts at version '$newest', the project is at $version:" \
        "add an entry for $version" >&2
    exit 1
fi
# Dates inside the package come from that entry, so the same sources make the same package.
released=$(sed -nE 's/^ -- .*>  (.*)$/\1/p' "$changelog" | head -n 1)
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(date -d "$released" +%s)
day=$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)

stage=$out/stage/$name
rm -rf "$stage" "$out"/*.deb
mkdir -p "$stage/DEBIAN"
umask 022

fill() { # template output: the template with its @WORDS@ filled in
    sed -e "s|@PROGRAM@|$name|g" -e "s|@PROGRAM_UPPER@|${name^^}|g" -e "s|@TITLE@|$title|g" \
        -e "s|@ID@|$id|g" -e "s|@SUMMARY@|$summary|g" -e "s|@ITEMS@|$items|g" \
        -e "s|@EDITION@|$edition|g" -e "s|@VERSION@|$version|g" -e "s|@DATE@|$day|g" "$1" >"$2"
}

# The program, without its symbols.
install -D -m 755 "$program" "$stage/usr/games/$name"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage/usr/games/$name"

# The resources, with the fonts' own files (their licence goes into the copyright file), so that
# the tree works wherever it is unpacked.
share=$stage/usr/share/games/$name
mkdir -p "$share"
cp -r --no-preserve=mode "$resources"/. "$share"/
rm -f "$share"/fonts/*.txt
find "$share" -type d -exec chmod 755 {} + && find "$share" -type f -exec chmod 644 {} +

# The menu entry, the AppStream metainfo and the icon at the usual sizes.
mkdir -p "$stage/usr/share/applications" "$stage/usr/share/metainfo"
fill "$here/game.desktop.in" "$stage/usr/share/applications/$id.desktop"
fill "$here/game.metainfo.xml.in" "$stage/usr/share/metainfo/$id.metainfo.xml"
icon=$source_dir/assets-src/art/$edition/item_1.svg
for size in 16 24 32 48 64 128 256; do
    folder=$stage/usr/share/icons/hicolor/${size}x${size}/apps
    mkdir -p "$folder"
    rsvg-convert -w "$size" -h "$size" -o "$folder/$name.png" "$icon"
done
install -D -m 644 "$icon" "$stage/usr/share/icons/hicolor/scalable/apps/$name.svg"

# The man page, the copyright with every licence of what ships, the changelog.
mkdir -p "$stage/usr/share/man/man6" "$stage/usr/share/doc/$name"
fill "$here/game.6.in" "$stage/usr/share/man/man6/$name.6"
gzip -9n "$stage/usr/share/man/man6/$name.6"
{
    cat "$here/copyright"
    echo
    echo "Files: usr/share/games/*/fonts/*"
    sed -n '/^Copyright:/,$p' "$source_dir/assets/fonts/Comfortaa-copyright.txt"
} >"$stage/usr/share/doc/$name/copyright"
sed "s/^pellora /$name /" "$changelog" | gzip -9n >"$stage/usr/share/doc/$name/changelog.Debian.gz"

# Dependencies: the shared libraries the program links (dpkg-shlibdeps reads a debian/control
# beside it).
scratch=$out/stage/shlibdeps
rm -rf "$scratch" && mkdir -p "$scratch/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$name" "$name" >"$scratch/debian/control"
libraries=$(cd "$scratch" && dpkg-shlibdeps -O "$stage/usr/games/$name" | sed -n 's/^shlibs:Depends=//p')
rm -rf "$scratch"

installed_size=$(du -sk --apparent-size "$stage" | cut -f1)
cat >"$stage/DEBIAN/control" <<EOF
Package: $name
Version: $version
Architecture: $architecture
Maintainer: The Pellora developers <developers@pellora.invalid>
Installed-Size: $installed_size
Depends: $libraries
Section: games
Priority: optional
Description: casual shooter of coloured $items: $title ($edition edition)
 A thrower at the bottom of the screen throws coloured $items up into a field
 of $items that hangs from the ceiling. Three or more of one colour that touch
 clear, and whatever no longer hangs from the top row falls away.
 .
 Level mode plays 600 built-in levels; Endless mode is a field that creeps
 down ever faster while new rows come in at the top.
EOF
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -newermt "@$SOURCE_DATE_EPOCH" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"

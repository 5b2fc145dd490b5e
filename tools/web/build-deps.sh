#!/usr/bin/env bash
# Builds the libraries of the browser build into DIR/prefix: zlib and tinyxml2 from their Debian
# source packages (fetch-sources.sh), GoogleTest from Debian's /usr/src/googletest, and the
# RapidJSON headers from Debian's package. Usage: build-deps.sh DIR [JOBS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dir=$(realpath -m "$1")
jobs=${2:-${PELLORA_JOBS:-$(nproc)}}
prefix="$dir/prefix"
done_mark="$prefix/.built"
[[ -f "$done_mark" ]] && exit 0
source "$here/web-env.sh"

"$here/fetch-sources.sh" "$dir"
rm -rf "$prefix" "$dir/obj"
mkdir -p "$prefix/include" "$prefix/lib" "$dir/obj/zlib"

# zlib: the dfsg source's CMake file does not build, so its library sources are compiled directly
# with what its configure script would find here (unistd.h, stdarg.h).
zlib_sources=(adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate
              inftrees trees uncompr zutil)
objects=()
for name in "${zlib_sources[@]}"; do
    emcc -O2 -DZ_HAVE_UNISTD_H -DHAVE_STDARG_H -c "$dir/src/zlib/$name.c" -o "$dir/obj/zlib/$name.o"
    objects+=("$dir/obj/zlib/$name.o")
done
emar rcs "$prefix/lib/libz.a" "${objects[@]}"
cp "$dir/src/zlib/zlib.h" "$dir/src/zlib/zconf.h" "$prefix/include/"

cmake_web() {
    local source=$1 build=$2
    shift 2
    emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
    cmake --install "$build" >/dev/null
}
cmake_web "$dir/src/tinyxml2" "$dir/obj/tinyxml2" -Dtinyxml2_BUILD_TESTING=OFF
cmake_web /usr/src/googletest "$dir/obj/googletest" -Dgtest_disable_pthreads=ON

# RapidJSON is headers only: a copy of Debian's and a package file that finds them.
cp -r /usr/include/rapidjson "$prefix/include/"
mkdir -p "$prefix/lib/cmake/RapidJSON"
cat >"$prefix/lib/cmake/RapidJSON/RapidJSONConfig.cmake" <<'CONFIG'
get_filename_component(RapidJSON_INCLUDE_DIRS "${CMAKE_CURRENT_LIST_DIR}/../../../include" ABSOLUTE)
set(RAPIDJSON_INCLUDE_DIRS "${RapidJSON_INCLUDE_DIRS}")
CONFIG
touch "$done_mark"

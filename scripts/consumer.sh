#!/usr/bin/env bash
# Uses Zephra the way a program outside the tree does, in temporary folders:
#   1. installs the main build tree (static) to a prefix and moves the prefix;
#   2. the installed CMake and pkg-config files name no path of the build or source tree;
#   3. builds examples/hello-skin with find_package (components engine, headless), with
#      pkg-config --static, and with add_subdirectory of the source tree; builds the shared
#      libraries (build-shared, only the libraries), installs and moves them, and builds
#      hello-skin with pkg-config against them. Each hello-skin writes its screenshot.
# Usage: scripts/consumer.sh [MAIN_BUILD_DIR] (default build/, already built).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
JOBS=$(nproc)
WORK=$(mktemp -d -t zephra-consumer.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
EXAMPLE=$ROOT/examples/hello-skin
fail() {
  echo "consumer: $*" >&2
  exit 1
}
# A PNG of the whole headless screen (1280 x 800).
check_png() { # FILE
  [[ -s $1 ]] || fail "$1 was not written"
  local head
  head=$(od -An -tx1 -N24 "$1" | tr -d ' \n')
  [[ $head == 89504e470d0a1a0a* ]] || fail "$1 is not a PNG"
  [[ ${head:32:16} == "0000050000000320" ]] || fail "$1 is not a 1280 x 800 picture"
}
# Installed files must not lead back to where they were built or first installed.
check_no_build_paths() { # PREFIX STAGE
  local hits
  hits=$(grep -rlF -e "$ROOT" -e "$2" "$1/lib/cmake" "$1/lib/pkgconfig" || true)
  [[ -z $hits ]] || fail "installed package files name build paths: $hits"
}

echo "-- install (static) and move the prefix"
cmake --install "$BUILD" --prefix "$WORK/stage" >/dev/null
mv "$WORK/stage" "$WORK/zephra"
PREFIX=$WORK/zephra
check_no_build_paths "$PREFIX" "$WORK/stage"
SKIN=$PREFIX/share/zephra/skins/glacier.skn
[[ -f $SKIN ]] || fail "no sample skin installed at $SKIN"
version=$(sed -n 's/^project(Zephra VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
for program in zpskin zephra-demo; do
  [[ $("$PREFIX/bin/$program" --version) == "$program $version" ]] || fail "$program --version"
done
export ZEPHRA_BACKEND=headless

echo "-- find_package(Zephra COMPONENTS engine headless)"
cmake -S "$EXAMPLE" -B "$WORK/find-package" -G Ninja -DCMAKE_PREFIX_PATH="$PREFIX" >/dev/null
cmake --build "$WORK/find-package" >/dev/null
"$WORK/find-package/hello-skin" "$SKIN" "$WORK/find-package.png"
check_png "$WORK/find-package.png"

echo "-- pkg-config --static"
export PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig
# shellcheck disable=SC2046 # pkg-config prints several words on purpose
c++ -std=c++20 -O1 "$EXAMPLE/main.cpp" -o "$WORK/hello-static" $(pkg-config --cflags --libs --static zephra)
if readelf -d "$WORK/hello-static" | grep -q "libzephra"; then fail "the static program needs a Zephra library"; fi
"$WORK/hello-static" "$SKIN" "$WORK/pkg-config-static.png"
check_png "$WORK/pkg-config-static.png"

echo "-- shared libraries, install and move the prefix, pkg-config"
SHARED_BUILD=$ROOT/build-shared
cmake -S "$ROOT" -B "$SHARED_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON \
  -DZP_TESTS=OFF >/dev/null
# Only the libraries: programs, skins and link checks are the static build's business.
libraries=$(cmake --build "$SHARED_BUILD" --target help | sed -n 's/^\(zp_[a-z0-9_]*\|zephra_[a-z]*\): .*/\1/p' |
  grep -v -e _linkcheck -e '^zp_skins$' -e '^zp_demo$' -e '^zp_vendors_table$' || true)
[[ -n $libraries ]] || fail "no library targets in $SHARED_BUILD"
# shellcheck disable=SC2086 # one target a word
cmake --build "$SHARED_BUILD" -j"$JOBS" --target $libraries >/dev/null
for component in Zephra_Runtime Zephra_Development; do
  cmake --install "$SHARED_BUILD" --prefix "$WORK/shared-stage" --component $component >/dev/null
done
mv "$WORK/shared-stage" "$WORK/shared"
check_no_build_paths "$WORK/shared" "$WORK/shared-stage"
readelf -d "$WORK/shared/lib/libzephra_form.so" | grep -q "SONAME.*libzephra_form\.so\.${version%.*}\]" ||
  fail "libzephra_form.so carries no versioned SONAME"
export PKG_CONFIG_PATH=$WORK/shared/lib/pkgconfig
# shellcheck disable=SC2046
c++ -std=c++20 -O1 "$EXAMPLE/main.cpp" -o "$WORK/hello-shared" $(pkg-config --cflags --libs zephra)
readelf -d "$WORK/hello-shared" | grep -q "libzephra_form" || fail "the shared program links no Zephra library"
LD_LIBRARY_PATH=$WORK/shared/lib "$WORK/hello-shared" "$SKIN" "$WORK/pkg-config-shared.png"
check_png "$WORK/pkg-config-shared.png"
unset PKG_CONFIG_PATH

echo "-- add_subdirectory of the source tree"
# The same sources and flags as the main build, from a folder as deep as build/: ccache (which
# sees paths relative to the build folder) answers most compiles.
SUBDIR=$(mktemp -d "$ROOT/build-consumer.XXXXXX")
trap 'rm -rf "$WORK" "$SUBDIR"' EXIT
cmake -S "$EXAMPLE" -B "$SUBDIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHRA_SOURCE_DIR="$ROOT" >/dev/null
CCACHE_NOHASHDIR=true cmake --build "$SUBDIR" -j"$JOBS" --target hello-skin >/dev/null
"$SUBDIR/hello-skin" "$SUBDIR/zephra/skins/glacier.skn" "$WORK/subdirectory.png"
check_png "$WORK/subdirectory.png"

echo "consumer: find_package, pkg-config (static and shared) and add_subdirectory all wrote their screenshots"

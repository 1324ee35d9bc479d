#!/usr/bin/env bash
# Builds consumer modules against an installed library, once through the
# CMake package (with hidden visibility) and once through pkg-config from a
# copy of the install moved elsewhere, and runs them.
set -euo pipefail
prefix=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

cmake -S "$here" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
"$work/cmake/consumer" | grep -q "consumer test case ran"
"$work/cmake/auto_consumer" | grep -q "auto consumer test case ran"

# The pkg-config file must point at its own install wherever that is.
moved="$work/moved-prefix"
cp -a "$prefix" "$moved"
export PKG_CONFIG_PATH="$moved/lib/pkgconfig:$moved/lib64/pkgconfig"
flags=$(pkg-config --cflags --libs ravix-test)
case $flags in
  *rpath*) echo "pkg-config flags hold an rpath: $flags"; exit 1 ;;
esac
# shellcheck disable=SC2046
c++ -std=c++14 -o "$work/consumer-pc" "$here/consumer.cpp" $(pkg-config --cflags --libs ravix-test)
LD_LIBRARY_PATH="$(pkg-config --variable=libdir ravix-test)" "$work/consumer-pc" |
  grep -q "consumer test case ran"
echo "installed package works with find_package (hidden visibility) and a moved pkg-config install"

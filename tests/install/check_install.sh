#!/usr/bin/env bash
# Builds the consumer module against an installed library, once through the
# CMake package and once through pkg-config, and runs both.
set -euo pipefail
prefix=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

cmake -S "$here" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
"$work/cmake/consumer" | grep -q "consumer test case ran"

export PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/lib64/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
# shellcheck disable=SC2046
c++ -std=c++14 -o "$work/consumer-pc" "$here/consumer.cpp" $(pkg-config --cflags --libs ravix-test)
"$work/consumer-pc" | grep -q "consumer test case ran"
echo "installed package works with find_package and pkg-config"

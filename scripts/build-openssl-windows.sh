#!/usr/bin/env bash
# Builds OpenSSL's libcrypto and libssl for Windows (MinGW-w64) from Debian's own source package,
# the version the Linux build uses when the archives still serve its source, else the newest
# they serve, and installs them as static libraries with their headers and pkg-config files into
# PREFIX (build/windows-deps/prefix unless named), beside libxml2. A prefix that already holds
# that version is kept as it is.
#
# Options:
#   off  shared libraries: the programs link everything statically
#   off  loadable modules: the default and legacy providers are built into libcrypto, so the
#        legacy one that old PKCS#12 files need (RC2-40) loads with no file beside the program
#   off  the programs, tests and manuals: only the libraries and headers are installed
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=build-openssl-windows
source scripts/lib/windows-deps.sh
prefix=$(realpath -m "${1:-build/windows-deps/prefix}")
work=$(realpath -m "$prefix/../openssl-work")

options=(no-shared no-module no-tests)
candidates=$(source_candidates openssl "$(installed_version libssl-dev)")
# shellcheck disable=SC2086 # one version a word
keep_if_built openssl "$prefix" "${options[*]}" $candidates

rm -rf "$work"
mkdir -p "$work"
# shellcheck disable=SC2086
debian_source openssl "$work" $candidates

cd "$source_dir"
quietly ../configure.log ./Configure mingw64 --cross-compile-prefix=x86_64-w64-mingw32- \
  --prefix="$prefix" --libdir=lib "${options[@]}" CC=gcc-posix CXX=g++-posix
quietly ../build.log make -j "$(nproc)" build_libs
quietly ../install.log make install_dev
cd - >/dev/null
rm -rf "$work"
finish_built OpenSSL

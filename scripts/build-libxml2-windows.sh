#!/usr/bin/env bash
# Builds libxml2 for Windows (MinGW-w64) from Debian's own source package of the version the
# Linux build uses, and installs it as a static library into PREFIX (build/windows-deps/prefix
# unless named), where the windows preset finds it. A prefix that already holds that version is
# kept as it is, so only the first build, or a new libxml2 version, costs the compile.
# (xmlsec1, built over it into the same prefix, is built again when it changes.)
#
# Options, chosen to match what the bindings rely on from the Linux library:
#   on   the parser, tree, serializer, XPath and the rest of the default feature set; threads
#        (Windows threads); zlib (Debian libz-mingw-w64-dev, linked statically), as the Linux
#        library has it, though the bindings only parse from memory and never inflate anything
#   off  HTTP and FTP: no code that reaches the network is compiled in at all
#   off  iconv and ICU: neither exists for MinGW here, and a build that silently picks up some
#        other converter would read encodings differently. libxml2's built-in tables serve
#        instead (UTF-8, UTF-16, ASCII and ISO-8859-1 to -16), and the node layer adds the
#        Windows code pages (windows-1252 and the rest) through Windows' own conversions
#        (binding/code_pages_windows.cpp). A file in any other encoding fails to open with
#        libxml2's "unsupported encoding" error instead of being misread.
#   off  LZMA, Python, the programs, the tests, loadable modules
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
script_name=build-libxml2-windows
source scripts/lib/windows-deps.sh
prefix=$(realpath -m "${1:-build/windows-deps/prefix}")
work=$(realpath -m "$prefix/../libxml2-work")

options=(-DBUILD_SHARED_LIBS=OFF
  -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF
  -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_ISO8859X=ON
  -DLIBXML2_WITH_LZMA=OFF -DLIBXML2_WITH_ZLIB=ON -DLIBXML2_WITH_THREADS=ON
  -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF
  -DLIBXML2_WITH_MODULES=OFF)
# The installed version only: the Windows build must read documents as the Linux one does.
version=$(installed_version libxml2-dev)
grep -qxF "$version" <<<"$(listed_versions libxml2)" ||
  { echo "$script_name: the source of libxml2 $version is not listed" >&2; exit 1; }
keep_if_built libxml2 "$prefix" "${options[*]}" "$version"

rm -rf "$work"
mkdir -p "$work"
debian_source libxml2 "$work" "$version"
[ -f "$source_dir/CMakeLists.txt" ] ||
  { echo "$script_name: libxml2 $version's source has no CMakeLists.txt" >&2; exit 1; }

quietly "$work/configure.log" cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
quietly "$work/build.log" cmake --build "$work/build" -j "$(nproc)"
quietly "$work/install.log" cmake --install "$work/build" --component development
rm -rf "$work"
finish_built libxml2

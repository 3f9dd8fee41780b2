#!/usr/bin/env bash
# Builds Qt for Windows (MinGW-w64, posix threads) from Debian's own qt6-base source package of
# the version the Linux build uses, and installs it into PREFIX (build/windows-deps/qt unless
# named), where the windows preset finds it. A prefix whose stamp names that version and these
# options is kept as it is, so only the first build, or a change of either, costs the compile.
#
# It is configured against the Linux Qt's own tools (moc, rcc, uic from qt6-base-dev-tools, the
# same version), so none of them is built again. What is on and off, and why:
#   on   Core, Gui, Widgets: what the windows are made of; Test: the window tests' QtTest
#   on   the `windows` platform plugin (the programs) and `offscreen` (the window tests, with no
#        display); offscreen draws text through FreeType, so FreeType is built in (bundled)
#   on   static libraries, with the C++ runtime static too (-static-runtime): each program is one
#        file that starts without loading a Qt DLL, and the package needs no DLLs beside it
#   on   the bundled zlib, PCRE2, libpng, FreeType and HarfBuzz: there are none for MinGW here
#   off  OpenGL and Vulkan: the windows paint in software; Direct2D 1.1's plugin variant (its
#        headers are not in MinGW here; the windows plugin keeps its own font database)
#   off  network, SQL, D-Bus, print support, Concurrent, Xml: nothing uses them
#   off  ICU (Windows' own collation serves), zstd, JPEG: nothing needs them
#   off  tablet events: Debian's source lacks wintab.h (removed as non-free)
#   off  Qt's own tests and examples
#   off  SVG: Debian's qt6-svg source is not served to this build; the programs' Windows icons
#        are drawn from their SVGs into the executables' resources at build time instead
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
script_name=build-qt-windows
source scripts/lib/windows-deps.sh
prefix=$(realpath -m "${1:-build/windows-deps/qt}")
work=$(realpath -m "$prefix/../qt-work")

options=(
  -release -static -static-runtime -nomake tests -nomake examples
  -no-opengl -no-feature-vulkan -no-feature-direct2d1_1 -no-feature-tabletevent
  -no-feature-network -no-feature-sql -no-dbus -no-feature-printsupport -no-feature-concurrent
  -no-feature-xml -no-icu -no-zstd -no-libjpeg
  -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz
)
candidates=$(source_candidates qt6-base "$(installed_version qt6-base-dev)")
# shellcheck disable=SC2086 # one version a word
keep_if_built qt "$prefix" "${options[*]}" $candidates

rm -rf "$work" "$prefix"
mkdir -p "$work"
# shellcheck disable=SC2086
debian_source qt6-base "$work" $candidates
mkdir "$work/build"

# Qt's configure builds in the folder it is run from. The toolchain file gives the compilers;
# QT_HOST_PATH_CMAKE_DIR lets it find the packages of the Linux Qt's host tools.
cd "$work/build"
quietly ../configure.log "$source_dir/configure" -prefix "$prefix" -xplatform win32-g++ \
  -qt-host-path /usr "${options[@]}" -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
quietly ../build.log cmake --build . -j "$(nproc)"
quietly ../install.log cmake --install .
cd "$root"
rm -rf "$work"
finish_built Qt

#!/usr/bin/env bash
# Builds xmlsec1 with its OpenSSL backend for Windows (MinGW-w64) from Debian's own source
# package of the version the Linux build uses, over the libxml2 and OpenSSL already built into
# PREFIX (build/windows-deps/prefix unless named; scripts/build-libxml2-windows.sh and
# scripts/build-openssl-windows.sh), and installs it there as static libraries with its headers
# and pkg-config files. A prefix that already holds that version, built over those same two, is
# kept as it is.
#
# Options:
#   on   the OpenSSL backend only, linked in (no crypto library loaded at run time): its output
#        under Wine is the Linux build's, byte for byte. The other backends cannot serve: none of
#        NSS and GnuTLS is built for MinGW here, gcrypt reads no PKCS#12 and no X.509, and the
#        Windows CNG one cannot sign from a .pfx under Wine
#   on   static libraries only, whose pkg-config files give, read with --static, everything a
#        program linking them needs
#   off  libxslt (XSLT transforms: no document here uses them), the programs, the manuals
set -euo pipefail
cd "$(dirname "$0")/.."
script_name=build-xmlsec1-windows
source scripts/lib/windows-deps.sh
prefix=$(realpath -m "${1:-build/windows-deps/prefix}")
work=$(realpath -m "$prefix/../xmlsec1-work")

for dependency in libxml2 openssl; do
  [ -f "$prefix/$dependency-version" ] ||
    { echo "$script_name: $dependency is not built into $prefix yet" >&2; exit 1; }
done
options=(--with-openssl="$prefix" --without-nss --without-gnutls --without-gcrypt --without-libxslt
  --disable-crypto-dl --disable-apps-crypto-dl --enable-static --disable-shared
  --enable-static-linking --disable-apps --disable-docs --disable-mans)
built_with="${options[*]} over $(tr '\n' ' ' <"$prefix/libxml2-version")$(tr '\n' ' ' <"$prefix/openssl-version")"
candidates=$(source_candidates xmlsec1 "$(installed_version libxmlsec1-dev)")
# shellcheck disable=SC2086 # one version a word
keep_if_built xmlsec1 "$prefix" "$built_with" $candidates

rm -rf "$work"
mkdir -p "$work"
# shellcheck disable=SC2086
debian_source xmlsec1 "$work" $candidates

cd "$source_dir"
# libxml2 and libcrypto come from the prefix's pkg-config files, with what static linking adds.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG="pkg-config --static"
quietly ../configure.log ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
  "${options[@]}" CC=x86_64-w64-mingw32-gcc-posix CFLAGS="-O2 -DXMLSEC_STATIC=1 -DLIBXML_STATIC"
quietly ../build.log make -j "$(nproc)"
quietly ../install.log make install
cd - >/dev/null
# Its .pc files name libcrypto by path; required by name, it brings the Windows libraries it
# needs when linked statically (pkg-config --static, as the toolchain asks). XMLSEC_STATIC, which
# keeps the headers from declaring DLL imports, comes the same way (Cflags.private).
sed -i -e 's/^\(Requires:.*\)$/\1 libcrypto/' -e '/^Libs:/s/-L[^ ]* -lcrypto//' \
  "$prefix"/lib/pkgconfig/xmlsec1*.pc
rm -rf "$work"
finish_built xmlsec1

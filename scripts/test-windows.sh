#!/usr/bin/env bash
# Builds everything for Windows (the windows preset, MinGW-w64): the libraries, nfse.exe, the
# programs tarvel.exe and orvane.exe and every test, and runs the tests under Wine, the windows'
# on Qt's offscreen platform, without a display, in a Wine prefix of the build's own. Its
# dependencies are built from Debian's sources first, each once (kept in build/windows-deps).
# Then it makes the ZIP package and starts each program from the unpacked folder under a virtual
# display. Prints how long each step took.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
started=$(date +%s)
step() { echo "windows: $1 in $(($(date +%s) - $2)) s"; }

for dependency in libxml2 openssl xmlsec1 qt; do
  ready=$(date +%s)
  "scripts/build-$dependency-windows.sh"
  step "$dependency ready" "$ready"
done

built=$(date +%s)
cmake --preset windows >/dev/null
# The prefix is made before the build, whose test discovery already runs the programs.
build/windows/wine-run.sh cmd /c exit </dev/null
cmake --build --preset windows -j "$jobs"
step "built" "$built"

tested=$(date +%s)
ctest --preset windows -j "$jobs" </dev/null
step "tests under Wine passed" "$tested"

# The cross-built nfse.exe lists what the Linux nfse lists: the same lines and exit status for
# documents of both layouts and envelopes of both directions, written for this build's host.
listed=$(date +%s)
linux_nfse=build/default/nfse/nfse
if [ -x "$linux_nfse" ]; then
  samples=build/windows/samples
  host=$(sed -n 's/^PLATFORM_SCHEMA_HOST:STRING=//p' build/windows/CMakeCache.txt)
  python3 fuzz/make_corpus.py "$samples" "$host" >/dev/null
  for sample in "$samples"/convert_fuzzer/s*_[0-9] "$samples"/envelope_fuzzer/re* \
    "$samples"/envelope_fuzzer/element_soap12; do
    linux_status=0
    linux_out=$("$linux_nfse" list "$sample" 2>/dev/null) || linux_status=$?
    # Up to three tries: Wine here now and then loses a process (see wine-run.sh).
    for attempt in 1 2 3; do
      windows_status=0
      windows_out=$(build/windows/wine-run.sh build/windows/nfse/nfse.exe list "$sample" \
        </dev/null 2>/dev/null) || windows_status=$?
      [ "$linux_out" = "$windows_out" ] && [ $linux_status = $windows_status ] && break
    done
    if [ "$linux_out" != "$windows_out" ] || [ $linux_status != $windows_status ]; then
      echo "windows: nfse.exe lists $sample otherwise than on Linux" >&2
      diff <(echo "$linux_out") <(echo "$windows_out") >&2 || true
      exit 1
    fi
  done
  step "nfse.exe lists as on Linux" "$listed"
else
  echo "windows: $linux_nfse not built; nfse.exe not compared with it"
fi
# The package a user unpacks: each program starts from its folder, with nothing else on the path
# (the executables link everything but Windows' own libraries statically), and shows its window;
# the programs are Windows GUI programs, started through WinMain, with no console.
packaged=$(date +%s)
cpack --preset windows >/dev/null
unpacked=build/windows/unpacked
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf ../nfse-tools-*-win64.zip)
folder=$(echo "$unpacked"/nfse-tools-*-win64)
for program in "tarvel:Tarvel - Cancelamento de NFS-e" "orvane:Orvane - Consulta de NFS-e"; do
  name=${program%%:*}
  [[ $(x86_64-w64-mingw32-objdump -p "$folder/$name.exe") == *"(Windows GUI)"* ]] ||
    { echo "windows: $name.exe is not a Windows GUI program" >&2; exit 1; }
  # Up to three tries, as above: Wine here now and then loses a process.
  for attempt in 1 2 3; do
    WINEPATH="" xvfb-run -a -s "-screen 0 1280x800x24" \
      scripts/wine-window.sh "$folder/$name.exe" "${program#*:}" && break
    [ "$attempt" = 3 ] && exit 1
  done
done
WINEPATH="" build/windows/wine-run.sh "$folder/nfse.exe" --help </dev/null >/dev/null
step "package $(basename "$folder").zip starts" "$packaged"
step "all done" "$started"

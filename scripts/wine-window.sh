#!/usr/bin/env bash
# Starts a Windows program of the windows build under Wine on the X display it is given (run it
# under xvfb-run), in a Wine desktop of the screen's size so that its window has a frame and can
# be maximized, with Qt's native windows platform; waits until a window titled TITLE shows, saves
# a picture of the screen to PNG if one is named, then ends the program. Fails when the window
# does not show within a minute.
#   xvfb-run -a -s "-screen 0 1280x800x24" scripts/wine-window.sh PROGRAM.exe TITLE [PNG] [ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "$1")
title=$2
picture=${3:-}
shift $(($# < 3 ? $# : 3))
wine=build/windows/wine-run.sh
size=$(xdpyinfo 2>/dev/null | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\) .*/\1/p')
NFSE_WINE_DISPLAY=1 QT_QPA_PLATFORM=windows \
  "$wine" explorer "/desktop=nfse,${size:-1280x800}" "$program" "$@" </dev/null >/dev/null 2>&1 &
started=$!
shown=""
for _ in $(seq 120); do
  if xwininfo -root -tree | grep -qF "\"$title\""; then
    shown=1
    break
  fi
  sleep 0.5
done
if [ -n "$shown" ] && [ -n "$picture" ]; then
  sleep 3  # the first frames are painted after the window is mapped
  import -window root "$picture"
fi
"$wine" wineserver -k || true
wait "$started" 2>/dev/null || true
[ -n "$shown" ] || { echo "wine-window: $(basename "$program") showed no window \"$title\"" >&2; exit 1; }

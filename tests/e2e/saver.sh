#!/usr/bin/env bash
# The installed screen saver stays up through a key, a mouse move and a press on its counter,
# and ends on a left click on the bare window.
#   saver.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1

folder=$(e2e_install "$build")
e2e_start_xvfb
"$folder/usr/saver.exe" &
saver=$!
e2e_track "$saver"
e2e_wait_window main >/dev/null
sleep 1.5
e2e_screenshot saver

xdotool key space Escape
xdotool mousemove 100 300 mousemove 700 500
# The counter band: 0, 5280; 15255 × 1455 twips.
e2e_click 512 $(((5280 + 1455 / 2) / 15))
sleep 1
kill -0 "$saver" 2>/dev/null || e2e_fail "the saver ended on a key, a move or a press on its counter"

e2e_click 300 600
e2e_wait_exit "$saver" 5 || e2e_fail "the saver did not end on a click on the window"
echo "saver: ended on a click on the window only"

#!/usr/bin/env bash
# The desktop on a real X server: "Menu" shows the menu panel, its "launcher" entry opens the
# launcher, the launcher lies above the notepad where they overlap, a title drag moves the
# launcher with the mouse, and a right press shows the Easy link panel at the mouse. What
# shows is read from screenshots (kept in build/e2e-artifacts/desktop-*.png).
# Usage: desktop.sh PROGRAM   (a program that shows Screen 1 and prints "ready")
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
out="$E2E_WORK/out"

# The centre of a box given in twips (left top width height), in pixels: "x y".
centre() { echo $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)); }

# The colour of one pixel in a fresh screenshot (desktop-NAME.png), as "r g b" (0 to 255).
probe() {
  local name="desktop-$1" x=$2 y=$3
  e2e_screenshot "$name"
  convert "$E2E_ARTIFACTS/$name.png" \
    -format "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]" info:
}
# The title grey E0E0E0 reads back as about 224 to 231 at 16 bits a pixel; white as 248 or more.
is_grey() { local r g b; read -r r g b <<<"$1"; ((r >= 200 && r < 240 && g >= 200 && g < 240 && b >= 200 && b < 240)); }
is_white() { local r g b; read -r r g b <<<"$1"; ((r >= 245 && g >= 245 && b >= 245)); }
failed=0
expect() { # expect grey|white COLOUR WHAT
  if "is_$1" "$2"; then echo "ok: $3"; else echo "FAIL: $3: expected $1, got $2" >&2; failed=1; fi
}

e2e_start_xvfb
"$program" >"$out" 2>&1 &
e2e_track $!
e2e_wait_line "$out" '^ready$'
e2e_wait_window main >/dev/null
sleep 0.5

# The taskbar lies at (0, 10440); "Menu" at (13080, 360) inside it. The menu panel lies at
# (13200, 7440); a point near its top-left corner shows its grey.
menu_probe="$(((13200 + 60) / 15)) $(((7440 + 60) / 15))"
expect white "$(probe before-menu $menu_probe)" "no menu panel before the click"
e2e_click $(centre 13080 $((10440 + 360)) 2175 375)
sleep 0.5
expect grey "$(probe menu $menu_probe)" "\"Menu\" shows the menu panel"

# "launcher" (`link2`, at (120, 600) in the menu) opens the launcher at (10340, 3000); its
# title spans (0, 0, 2295, 375).
read -r tx ty <<<"$(((10340 + 300) / 15)) $(((3000 + 180) / 15))"
expect white "$(probe before-launcher $tx $ty)" "no launcher before the entry"
e2e_click $(centre $((13200 + 120)) $((7440 + 600)) 1935 375)
sleep 0.5
expect grey "$(probe launcher $tx $ty)" "\"launcher\" opens the launcher panel"
expect white "$(probe menu-gone $menu_probe)" "the entry hides the menu panel"

# The notepad (`glink1`, at (2880, 120) in the taskbar) opens at (3720, 3000), 8475 wide, and
# overlaps the launcher. The launcher comes earlier in the stacking list, so its first button
# `laun1` (grey, at (120, 720) inside it) shows where the notepad's white body would be.
button="$(((10340 + 120 + 90) / 15)) $(((3000 + 720 + 60) / 15))"
e2e_click $(centre 2880 $((10440 + 120)) 1935 375)
sleep 0.5
expect grey "$(probe overlap $button)" "the launcher lies above the notepad"

# Drag the launcher's title 100 px left and 80 px down in one move: the panel follows the whole
# distance from the press. Its new left edge (a black border pixel) is at 589 px, its top at
# 280 px; one pixel short would leave the border where the title's grey is expected and the
# other way round.
e2e_drag "$tx" "$ty" $((tx - 100)) $((ty + 80))
sleep 0.5
left=$(((10340 - 1500) / 15)) top=$(((3000 + 1200) / 15))
expect grey "$(probe dragged-title $((tx - 100)) $((ty + 80)))" "the title followed the mouse"
expect grey "$(probe dragged-left $((left + 1)) $((ty + 80)))" "the panel moved the full 100 px left"
expect white "$(probe dragged-top $((tx - 100)) $((top - 1)))" "the panel moved the full 80 px down"
expect white "$(probe old-place $((tx + 120)) $((ty - 4)))" "the launcher left its old place"

# A right press on the bare screen shows the Easy link panel with its top-left corner at the
# mouse: its grey title starts there.
expect white "$(probe before-easylink 120 630)" "no Easy link panel before the press"
e2e_click 100 620 3
sleep 0.5
expect grey "$(probe easylink 120 630)" "a right press shows the Easy link panel at the mouse"
expect white "$(probe easylink-corner 95 625)" "the panel starts at the mouse"

[[ $failed == 0 ]] || e2e_fail "desktop: some checks failed"
echo "desktop e2e: ok"

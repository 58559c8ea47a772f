#!/usr/bin/env bash
# The launcher and the wallpaper page in the installed shell, by the mouse as a person uses them:
# slot 3 is registered on Screen 1's launcher page with a small marker program, a picture as the
# Screen 1 wallpaper on Screen 2's wallpaper page; after "Reboot Mirel" the launcher's third
# button carries the name and starts the program, and Screen 1 shows the picture.
#   launcher.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
# No messenger at start: it would lie over the panels clicked here.
printf '"",0\r\n' >"$folder/sys/mes.misys"

programs="$E2E_WORK/my programs"
mkdir -p "$programs"
marker="$E2E_WORK/marker.ran"
printf '#!/bin/sh\necho "started $*" > "%s"\n' "$marker" >"$programs/marker"
chmod 755 "$programs/marker"
convert -size 200x100 xc:'#C02010' "BMP3:$E2E_WORK/red wall.bmp"

# A pixel inside a control near its left edge, clear of a centred caption.
spot() { echo "$(($(e2e_px $1) + 8)) $(e2e_px $(($2 + $4 / 2)))"; }
# Replaces the text of the box under a pixel place with TEXT, as typed.
type_into() {
  e2e_click "$1" "$2"
  xdotool key ctrl+a
  e2e_type "$3"
}
start_shell() {
  "$folder/mirel" 2>>"$folder/stderr.log" &
  shell=$!
  e2e_track $shell
  e2e_wait_window main 30 >/dev/null
}

# Places from the layout (twips on the screen). Both screens: taskbar at (0, 10440), settings
# panel at (3000, 1920) with its pages at (5280, 2760).
menu_button=($(e2e_centre 13080 10800 2175 375))
grey=224,224,224
white=255,255,255

e2e_start_xvfb
start_shell

# --- Screen 1: register slot 3 on the launcher page -------------------------------------------
e2e_click "${menu_button[@]}"
e2e_click $(e2e_centre 13320 9000 1935 375)            # "mi control"; Screen 1 opens on the launcher page
type_into $(e2e_centre 5400 4920 1095 270) "marker"    # name box of soft 3 (Text9)
type_into $(e2e_centre 6600 4920 4335 270) "$programs/marker"  # path box of soft 3 (Text15)
ok=($(spot 7920 5640 1935 375))                    # kka's "OK" (rok), above the page's boxes
e2e_click $(e2e_centre 11760 4920 615 255)             # rtou3
e2e_wait_pixel launcher-registered "${ok[@]}" "$grey"
e2e_expect_bytes "$folder/sys/sys3.misys" "\"marker\",\"$programs/marker\"\r\n"
e2e_click "${ok[@]}"
e2e_wait_pixel launcher-confirmation-gone "${ok[@]}" "$white"

# --- Screen 2: register the Screen 1 wallpaper on its wallpaper page --------------------------
e2e_click $(e2e_centre 11880 10800 735 495)            # the screen switch's Screen 2 box
e2e_wait_window main2 10 >/dev/null
e2e_click "${menu_button[@]}"
e2e_click $(e2e_centre 13200 9480 1935 375)            # "mi control"; Screen 2 opens on the wallpaper page
type_into $(e2e_centre 5400 3240 5535 270) "$E2E_WORK/red wall.bmp"  # Text2
e2e_click $(e2e_centre 11760 3240 615 255)             # ptou1
ok2=($(spot 8040 5640 1935 375))                   # kke's "OK" (kabokl)
e2e_wait_pixel wallpaper-registered "${ok2[@]}" "$grey"
e2e_expect_bytes "$folder/sys/sysbgf1.misys" "\"1\",\"$E2E_WORK/red wall.bmp\"\r\n"

# --- back to Screen 1, "Reboot Mirel" ---------------------------------------------------------
e2e_click $(e2e_centre 11160 10800 735 495)            # the Screen 1 box
e2e_wait_window main 10 >/dev/null
e2e_click $(e2e_centre 12240 1920 375 375)             # the settings panel's close box
e2e_click "${menu_button[@]}"
e2e_click $(e2e_centre 13320 9960 1935 375)            # "shutdown"
e2e_click $(e2e_centre 6240 5400 3855 375)             # "Reboot Mirel"
e2e_wait_exit $shell 10 || e2e_fail "the shell still runs after Reboot Mirel"
new_shell=$(e2e_wait_restarted_shell "$folder")
e2e_track "$new_shell"
e2e_wait_window main 30 >/dev/null

# --- after the restart: the wallpaper, then the launcher ---------------------------------------
e2e_wait_pixel after-reboot-wallpaper 10 10 192,32,16
beyond=$(e2e_rgb after-reboot-wallpaper 250 10)
[[ "$beyond" == "$white" ]] || e2e_fail "the wallpaper is not drawn at its own size (pixel $beyond right of it)"

e2e_click "${menu_button[@]}"
e2e_click $(e2e_centre 13320 8040 1935 375)            # "launcher"
title=($(spot 10340 3000 2295 375))
e2e_wait_pixel launcher-open "${title[@]}" "$grey"
[[ ! -e "$marker" ]] || e2e_fail "the marker program ran before its button was clicked"
e2e_click $(e2e_centre 10460 5160 2415 375)            # laun3
for _ in $(seq 100); do
  [[ -s "$marker" ]] && break
  sleep 0.1
done
[[ -s "$marker" ]] || e2e_fail "laun3 did not start the marker program: $(cat "$folder/stderr.log")"
e2e_wait_pixel launcher-hidden "${title[@]}" "$white"

# A slot never registered starts nothing: the panel stays, the shell goes on, and it says why.
e2e_click "${menu_button[@]}"
e2e_click $(e2e_centre 13320 8040 1935 375)
e2e_wait_pixel launcher-reopened "${title[@]}" "$grey"
e2e_click $(e2e_centre 10460 3720 2415 375)            # laun1
e2e_wait_line "$folder/stderr.log" "soft 1: no program is registered"
kill -0 "$new_shell" 2>/dev/null || e2e_fail "the shell ended after starting an empty slot"
e2e_wait_pixel launcher-empty-slot "${title[@]}" "$grey"
echo "launcher e2e: ok ($(cat "$marker"))"

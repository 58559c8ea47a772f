#!/usr/bin/env bash
# The installed shell on a private Xvfb: at 1024x768x16 the boot window shows, Screen 1 follows
# about two seconds later with the registered wallpaper at its top-left, and stays, although a
# settings file and a wallpaper are named pipes; "Reboot
# Mirel" brings a new shell, "shutdown Mirel" ends it; at
# 1280x720 (wider, but not as high) the program ends by itself with no screen shown, saying why
# on standard error.
#   shell.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1

folder=$(e2e_install "$build")
convert -size 240x120 xc:'#1060C0' "BMP3:$folder/wall.bmp"
printf '"1","%s"\r\n' "$folder/wall.bmp" >"$folder/sys/sysbgf1.misys"
# No messenger at start: it would lie over the shutdown panel.
printf '"",0\r\n' >"$folder/sys/mes.misys"
# Named pipes that nothing writes to, as a settings file and as Screen 2's wallpaper: the start
# opens neither the plain way (that would wait for good) and goes on with the empty values.
rm "$folder/sys/sys3.misys"
mkfifo "$folder/sys/sys3.misys" "$folder/pipe.bmp"
printf '"1","%s"\r\n' "$folder/pipe.bmp" >"$folder/sys/sysbgf2.misys"

# --- the right display --------------------------------------------------------------------
e2e_start_xvfb 1024x768x16
started=$(date +%s%N)
"$folder/mirel" 2>"$folder/stderr.log" &
shell=$!
e2e_track $shell
e2e_wait_window startup 10 >/dev/null
e2e_screenshot shell-boot
e2e_wait_window main 10 >/dev/null
elapsed=$((($(date +%s%N) - started) / 1000000))
((elapsed >= 1900)) || e2e_fail "Screen 1 showed after ${elapsed} ms, before the two-second boot window"
sleep 2
kill -0 $shell 2>/dev/null || e2e_fail "the shell ended by itself: $(cat "$folder/stderr.log")"
e2e_screenshot shell-screen1
pixel=$(convert "$E2E_ARTIFACTS/shell-screen1.png" -format '%[fx:int(255*p{10,10}.r)],%[fx:int(255*p{10,10}.g)],%[fx:int(255*p{10,10}.b)]' info:)
IFS=, read -r r g b <<<"$pixel"
((r < 60 && b > 150)) || e2e_fail "no wallpaper at the top-left of Screen 1 (pixel $pixel)"
beyond=$(convert "$E2E_ARTIFACTS/shell-screen1.png" -format '%[fx:int(255*p{300,10}.b)],%[fx:int(255*p{300,10}.r)]' info:)
[[ "$beyond" == "255,255" ]] || e2e_fail "the wallpaper is not drawn at its own size (pixel $beyond right of it)"
for said in "$folder/sys/sys3.misys is not a file (a named pipe)" \
  "cannot read the picture \"$folder/pipe.bmp\": is not a file (a named pipe)"; do
  grep -qF -- "$said" "$folder/stderr.log" || e2e_fail "no line '$said' on standard error: $(cat "$folder/stderr.log")"
done
echo "shell: Screen 1 showed after ${elapsed} ms with its wallpaper"

# Pixel places of what the person clicks, from the twips of the layout.
menu_button=($(e2e_px $((10440 + 13080 + 2175 / 2 - 10440))) $(e2e_px $((10440 + 360 + 375 / 2))))
menu_shutdown=($(e2e_px $((13200 + 120 + 1935 / 2))) $(e2e_px $((7440 + 2520 + 375 / 2))))
shutdown_choice() { # top of the choice inside the shutdown panel → "x y"
  echo "$(e2e_px $((6120 + 120 + 3855 / 2))) $(e2e_px $((4320 + $1 + 375 / 2)))"
}
open_shutdown_panel() {
  e2e_click "${menu_button[@]}"
  sleep 0.3
  e2e_click "${menu_shutdown[@]}"
  sleep 0.3
}

# "Reboot Mirel": the shell ends and the restart helper brings a new one with Screen 1.
open_shutdown_panel
e2e_screenshot shell-shutdown-panel
e2e_click $(shutdown_choice 1080)
e2e_wait_exit $shell 5 || e2e_fail "the shell still runs after Reboot Mirel"
new_shell=$(e2e_wait_restarted_shell "$folder")
e2e_track "$new_shell"
e2e_wait_window main 10 >/dev/null
sleep 0.5
echo "shell: Reboot Mirel brought a new shell ($shell → $new_shell) with Screen 1"

# "shutdown Mirel": the shell ends at once.
open_shutdown_panel
e2e_click $(shutdown_choice 600)
e2e_wait_exit "$new_shell" 3 || e2e_fail "the shell still runs after shutdown Mirel"
echo "shell: shutdown Mirel ended the shell"
e2e_cleanup

# --- a display of another size ------------------------------------------------------------
e2e_start_xvfb 1280x720x16
"$folder/mirel" 2>"$folder/stderr-other-size.log" &
shell=$!
e2e_track $shell
for _ in $(seq 40); do
  kill -0 $shell 2>/dev/null || break
  xdotool search --onlyvisible --name '^main$' >/dev/null 2>&1 && e2e_fail "a screen showed on 1280x720"
  sleep 0.1
done
kill -0 $shell 2>/dev/null && e2e_fail "the shell still runs on 1280x720 after 4 s"
# One line (Qt may add warnings of its own) names the size found and how to run Mirel nested.
said=$(grep '^mirel: ' "$folder/stderr-other-size.log" || true)
[[ $(grep -c '^mirel: ' <<<"$said") -eq 1 && "$said" == *"1280 × 720"*"Xephyr :1 -screen 1024x768x16"* ]] ||
  e2e_fail "no one line on standard error naming the display and the way out: $(cat "$folder/stderr-other-size.log")"
echo "shell: on 1280x720 the program ended by itself"

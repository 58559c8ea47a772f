#!/usr/bin/env bash
# The installed shell on a private Xvfb: at 1024x768x16 the boot window shows, Screen 1 follows
# about two seconds later with the registered wallpaper at its top-left, and stays; at
# 1280x1024 the program ends by itself with no screen shown.
#   shell.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1

folder=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$folder"' EXIT
cmake --install "$build" --prefix "$folder" >/dev/null
convert -size 240x120 xc:'#1060C0' "BMP3:$folder/wall.bmp"
printf '"1","%s"\r\n' "$folder/wall.bmp" >"$folder/sys/sysbgf1.misys"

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
echo "shell: Screen 1 showed after ${elapsed} ms with its wallpaper"
kill $shell
wait $shell 2>/dev/null || true
e2e_cleanup

# --- a display of another size ------------------------------------------------------------
e2e_start_xvfb 1280x1024x16
"$folder/mirel" 2>/dev/null &
shell=$!
e2e_track $shell
for _ in $(seq 40); do
  kill -0 $shell 2>/dev/null || break
  xdotool search --onlyvisible --name '^main$' >/dev/null 2>&1 && e2e_fail "a screen showed on 1280x1024"
  sleep 0.1
done
kill -0 $shell 2>/dev/null && e2e_fail "the shell still runs on 1280x1024 after 4 s"
echo "shell: on 1280x1024 the program ended by itself"

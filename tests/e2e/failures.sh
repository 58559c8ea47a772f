#!/usr/bin/env bash
# Failures a person causes, on the installed shell: the web-browser button with a browser
# starter that finds no browser (it starts, says so on its standard error and ends at once) is
# reported on the screen with that line; "Reboot Mirel" with its restart program gone is
# reported in a note that leaves the shutdown panel's buttons clear.
#   failures.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
# No messenger at start, no restart program, and a launcher name too long for its button.
printf '"",0\r\n' >"$folder/sys/mes.misys"
printf '"A program with a name far too long for its button","/usr/bin/true"\r\n' >"$folder/sys/sys4.misys"
rm -f "$folder/mireboot.exe"

# A PATH whose only web browser gives up at once, and no default browser chosen.
bin="$E2E_WORK/bin"
mkdir -p "$bin" "$E2E_WORK/xdg/config" "$E2E_WORK/xdg/data"
printf '#!/bin/sh\necho "Couldn'"'"'t find a suitable web browser!" >&2\nexit 1\n' >"$bin/x-www-browser"
chmod 755 "$bin/x-www-browser"
export PATH="$bin:/usr/bin:/bin"
export XDG_CONFIG_HOME="$E2E_WORK/xdg/config" XDG_CONFIG_DIRS="$E2E_WORK/xdg/config"
export XDG_DATA_HOME="$E2E_WORK/xdg/data" XDG_DATA_DIRS="$E2E_WORK/xdg/data"

menu_button=($(e2e_centre 13080 10800 2175 375))
e2e_start_xvfb
"$folder/mirel" 2>>"$folder/stderr.log" &
shell=$!
e2e_track $shell
e2e_wait_window main 30 >/dev/null

# --- the web browser button ---------------------------------------------------------------
e2e_click "${menu_button[@]}"
e2e_click $(e2e_centre 13320 8520 1935 375)            # "Win softs"
e2e_wait_pixel win-softs-open $(e2e_px 9700) $(e2e_px 3550) 224,224,224
e2e_click $(e2e_centre 9720 3840 3135 375)             # the web browser button (ie)
e2e_wait_line "$folder/stderr.log" \
  "Internet Explorer: \"$bin/x-www-browser\" ended at once with exit status 1: Couldn't find a suitable web browser!"
# The note's grey title in the middle of the screen, where nothing else lies.
e2e_wait_pixel browser-failure-note $(e2e_px 4400) $(e2e_px 4800) 224,224,224
e2e_click $(e2e_centre $((4200 + 2880)) $((4680 + 1665)) 1215 375)   # its "OK"
e2e_wait_pixel browser-failure-note-gone $(e2e_px 4400) $(e2e_px 4800) 255,255,255

# --- "Reboot Mirel" without its restart program -------------------------------------------
e2e_click "${menu_button[@]}"
e2e_click $(e2e_centre 13320 9960 1935 375)            # "shutdown"
reboot=($(e2e_centre 6240 5400 3855 375))              # "Reboot Mirel"
e2e_screenshot shutdown-open
# The left borders of the panel's four buttons and the middle of "Reboot Mirel".
spots=("416 340" "416 372" "416 404" "416 436" "544 372")
before=()
for spot in "${spots[@]}"; do before+=("$(e2e_rgb shutdown-open $spot)"); done
e2e_click "${reboot[@]}"
e2e_wait_line "$folder/stderr.log" "mireboot.exe\" does not exist"
kill -0 "$shell" 2>/dev/null || e2e_fail "the shell ended without its restart program"
# The note shows, away from the shutdown panel: its title at the top left corner.
e2e_wait_pixel reboot-failure-note $(e2e_px 300) $(e2e_px 240) 224,224,224
for i in "${!spots[@]}"; do
  after=$(e2e_rgb reboot-failure-note ${spots[$i]})
  [[ "$after" == "${before[$i]}" ]] || e2e_fail "the note covers the shutdown panel at ${spots[$i]} ($after, was ${before[$i]})"
done

# --- the long launcher name ends in an ellipsis, its start in its place -------------------
e2e_click $(e2e_centre 6120 4320 4140 375)              # the shutdown panel's title, out of the way
e2e_click $(e2e_centre $((6120 + 3720)) 4320 375 375)   # its close box
e2e_click "${menu_button[@]}"
e2e_click $(e2e_centre 13320 8040 1935 375)            # "launcher"
e2e_wait_pixel launcher-long-name $(e2e_px 10440) $(e2e_px 3190) 224,224,224
echo "failures e2e: ok"

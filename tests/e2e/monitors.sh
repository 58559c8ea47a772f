#!/usr/bin/env bash
# Mirel on an X screen of two monitors, 1920 × 1080 each, one above the other (1920 × 2160 in
# all), started as a session with a real window manager: Screen 1 covers the primary monitor,
# scaled to fit that monitor (1.40625), not the whole screen; its whole taskbar shows there and
# "Menu" on it opens the menu. The strut reserves the taskbar where the primary monitor lies on
# the screen's bottom edge, and nothing where another monitor lies below it (a strut counts
# from the screen's edge, so it would take the whole monitor below as well). Asked for a nested
# server, the session puts its window in the middle of the primary monitor.
#   monitors.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
command -v openbox >/dev/null || e2e_fail "openbox is not installed (tools/ensure-deps)"
command -v xrandr >/dev/null || e2e_fail "xrandr is not installed (tools/ensure-deps)"

folder=$(e2e_install "$build")
printf '"",0\r\n' >"$folder/sys/mes.misys"   # no messenger over the panels
scale=1.40625
# The stage on a 1920 × 1080 monitor: centred in its size in Qt's pixels (1365), whole pixels.
left=$(awk -v s=$scale 'BEGIN { printf "%d", int((int(1920 / s) - 1024) / 2) * s }')

# A place on the stage, in stage pixels, as a place on the display; the stage's top is $top.
on_display() { awk -v s=$scale -v l="$left" -v t="$top" -v x="$1" -v y="$2" \
  'BEGIN { printf "%d %d\n", l + x * s + 0.5, t + y * s + 0.5 }'; }
rgb() { # SHOT X Y → "r,g,b"
  convert "$E2E_ARTIFACTS/$1.png" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# A display of two monitors, PRIMARY (upper or lower) the primary one; sets top to its top.
start_stacked() {
  e2e_start_xvfb 1920x2160x24
  local upper=upper lower=lower
  if [[ $1 == upper ]]; then upper="*upper" top=0; else lower="*lower" top=1080; fi
  # Monitors of no output, kept while the server runs (lib.sh's Xvfb does not reset when its
  # last client leaves, which would drop them).
  xrandr --setmonitor "$upper" 1920/508x1080/286+0+0 none
  xrandr --setmonitor "$lower" 1920/508x1080/286+0+1080 none
  xrandr --listmonitors | grep -q "\*$1 1920/508x1080/286+0+$top" ||
    e2e_fail "the server did not take the monitors: $(xrandr --listmonitors)"
}

for primary in upper lower; do
  start_stacked $primary

  e2e_start_session "$folder" "$E2E_WORK/session.log"
  screen=$E2E_SCREEN
  eval "$(xdotool getwindowgeometry --shell "$screen")"
  [[ "$X,$Y,$WIDTH,$HEIGHT" == "0,$top,1920,1080" ]] ||
    e2e_fail "$primary primary: Screen 1 is at $X,$Y ${WIDTH}x$HEIGHT, not on the primary monitor (0,$top 1920x1080)"

  # The taskbar (the stage's last 72 rows) whole on the monitor: its four inner corners, the
  # last one on the monitor's last row, in the taskbar's grey.
  e2e_screenshot "monitors-$primary"
  read -r bar_left bar_top <<<"$(on_display 0 696)"
  read -r bar_right _ <<<"$(on_display 1024 768)"
  for corner in "$((bar_left + 2)) $((bar_top + 3))" "$((bar_right - 3)) $((bar_top + 3))" \
    "$((bar_left + 2)) $((top + 1079))" "$((bar_right - 3)) $((top + 1079))"; do
    [[ "$(rgb "monitors-$primary" $corner)" == "224,224,224" ]] ||
      e2e_fail "$primary primary: the taskbar is not whole on the monitor at $corner (see monitors-$primary.png)"
  done
  # "Menu" (13080, 10800 twips, 2175 × 375), then "launcher": its grey title shows.
  e2e_click $(on_display $(((13080 + 1087) / 15)) $(((10800 + 187) / 15)))
  e2e_click $(on_display $(((13320 + 967) / 15)) $(((8040 + 187) / 15)))
  sleep 1
  e2e_screenshot "monitors-$primary-launcher"
  read -r tx ty <<<"$(on_display $(((10340 + 300) / 15)) $(((3000 + 180) / 15)))"
  [[ "$(rgb "monitors-$primary-launcher" "$tx" "$ty")" == "224,224,224" ]] ||
    e2e_fail "$primary primary: Menu on the scaled taskbar did not open the launcher (see monitors-$primary-launcher.png)"

  strut=$(xprop -id "$screen" _NET_WM_STRUT_PARTIAL | sed 's/.*= //; s/,//g')
  if [[ $primary == lower ]]; then
    read -r _ _ _ bottom _ _ _ _ _ _ start_x end_x <<<"$strut"
    ((bottom >= 2160 - bar_top - 1 && bottom <= 2160 - bar_top + 1 && start_x >= bar_left - 1 &&
      start_x <= bar_left + 1 && end_x >= bar_right - 2 && end_x <= bar_right)) ||
      e2e_fail "lower primary: the strut $strut is not the scaled taskbar (bottom $((2160 - bar_top)), $bar_left to $((bar_right - 1)))"
  else
    [[ "$strut" == "0 0 0 0 0 0 0 0 0 0 0 0" ]] || e2e_fail "upper primary: the strut $strut reaches over the monitor below"
  fi
  echo "monitors: $primary primary: Screen 1 at $scale on it, its taskbar whole, strut $strut"
  e2e_cleanup
done

start_stacked lower
(MIREL_WINDOW_MANAGER= exec "$E2E_ROOT/tools/mirel" --session --nested --folder "$folder" >"$E2E_WORK/nested.log" 2>&1) &
e2e_track $!
window=$(e2e_wait_window Mirel 30)
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "448,1236,1024,768" ]] ||
  e2e_fail "the nested server's window is at $X,$Y ${WIDTH}x$HEIGHT, not in the middle of the primary monitor"
echo "monitors: the nested server's window is in the middle of the primary monitor"

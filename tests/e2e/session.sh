#!/usr/bin/env bash
# The session start (tools/mirel --session) on a private Xvfb with a real window manager
# (openbox): Mirel reaches Screen 1 as the desktop (undecorated, out of the task list and pager,
# beneath every program, a clock that never takes the focus included, even after a click on
# Mirel); the screen saver started from it shows above it; "Reboot Mirel" brings a new shell
# and the session goes on; "shutdown Mirel" ends the session. On a display without a
# 1024 × 768 mode Mirel runs in a nested 1024 × 768 server in the middle of it, and `mirel`
# typed there starts it in a 1024 × 768 window.
#   session.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
command -v openbox >/dev/null || e2e_fail "openbox is not installed (tools/ensure-deps)"
command -v xclock >/dev/null || e2e_fail "xclock is not installed (tools/ensure-deps)"

folder=$(e2e_install "$build")
printf '"",0\r\n' >"$folder/sys/mes.misys"   # no messenger over the panels
start=$E2E_ROOT/tools/mirel
log=$E2E_WORK/session.log

shutdown_choice() { # "Menu", "shutdown", then the choice at this top inside the shutdown panel
  e2e_click $(e2e_centre 13080 10800 2175 375)
  e2e_click $(e2e_centre 13320 9960 1935 375)
  e2e_click $(e2e_centre 6240 $((4320 + $1)) 3855 375)
}

# Shells of this install that run now.
shells() {
  local pid
  for pid in $(pgrep -x mirel || true); do
    [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$folder/mirel" ]] && echo "$pid"
  done
  return 0
}

# Windows from bottom to top, as the window manager stacks them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
expect_above() { # WINDOW BELOW_WINDOW WHAT
  local order position_top=-1 position_below=-1 i=0 w
  order=$(stacking)
  for w in $order; do
    (($(printf '%d' "$w") == $1)) && position_top=$i
    (($(printf '%d' "$w") == $2)) && position_below=$i
    i=$((i + 1))
  done
  ((position_below >= 0 && position_top > position_below)) ||
    { e2e_screenshot "session-$4"; e2e_fail "$3 is not above Mirel (stacking: $order)"; }
}

# --- a display of 1024 × 768 with a window manager ----------------------------------------
e2e_start_xvfb 1024x768x16
MIREL_WINDOW_MANAGER=openbox "$start" --session --folder "$folder" >"$log" 2>&1 &
session=$!
e2e_track $session
screen=$(e2e_wait_window main 60)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id' >/dev/null || e2e_fail "openbox did not start: $(cat "$log")"
wm=$(pgrep -x openbox -P "$session")
sleep 1
xprop -id "$screen" _NET_WM_WINDOW_TYPE | grep '= _NET_WM_WINDOW_TYPE_DESKTOP' >/dev/null ||
  e2e_fail "Screen 1 is not the desktop: $(xprop -id "$screen" _NET_WM_WINDOW_TYPE)"
for state in SKIP_TASKBAR SKIP_PAGER; do
  xprop -id "$screen" _NET_WM_STATE | grep "_NET_WM_STATE_$state" >/dev/null ||
    e2e_fail "Screen 1 lacks $state: $(xprop -id "$screen" _NET_WM_STATE)"
done
eval "$(xdotool getwindowgeometry --shell "$screen")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,1024,768" ]] ||
  e2e_fail "Screen 1 does not cover the display undecorated: $X,$Y ${WIDTH}x$HEIGHT"
echo "session: Screen 1 is the desktop under openbox"

# A clock that never takes the focus maps above Mirel and stays there when Mirel is clicked.
xclock -geometry 200x200+780+20 &
e2e_track $!
clock=$(e2e_wait_window xclock 20)
sleep 0.5
expect_above "$clock" "$screen" "a clock" clock
e2e_click 100 100
sleep 0.5
expect_above "$clock" "$screen" "a clock, after a click on Mirel," clock-after-click
e2e_screenshot session-clock
echo "session: a clock shows above Mirel"

# The screen saver from the Easy link panel (a right press on the bare screen) shows above it.
e2e_click 100 200 3
sleep 0.5
e2e_click 176 244
saver=
for _ in $(seq 100); do
  saver=$(xdotool search --onlyvisible --classname saver.exe 2>/dev/null | head -n 1 || true)
  [[ -n "$saver" ]] && break
  sleep 0.1
done
[[ -n "$saver" ]] || { e2e_screenshot session-no-saver; e2e_fail "the saver did not show"; }
sleep 0.5
expect_above "$saver" "$screen" "the screen saver" saver
e2e_click 500 600
for _ in $(seq 100); do
  xdotool search --onlyvisible --classname saver.exe >/dev/null 2>&1 || break
  sleep 0.1
done
echo "session: the screen saver started from Mirel shows above it"

# "Reboot Mirel": a new shell; the session goes on.
old=$(shells)
shutdown_choice 1080
for _ in $(seq 200); do
  new=$(shells)
  [[ -n "$new" && "$new" != "$old" ]] && break
  sleep 0.1
done
[[ -n "$new" && "$new" != "$old" ]] || { e2e_screenshot session-no-reboot; e2e_fail "no new shell after Reboot Mirel (before: $old, now: $new): $(cat "$log")"; }
e2e_wait_window main 30 >/dev/null
kill -0 $session 2>/dev/null || e2e_fail "the session ended with Reboot Mirel: $(cat "$log")"
echo "session: Reboot Mirel brought a new shell; the session goes on"

# "shutdown Mirel" ends the session, and the window manager with it.
sleep 1
shutdown_choice 600
e2e_wait_exit $session 20 || e2e_fail "the session still runs after shutdown Mirel"
e2e_wait_exit "$wm" 5 || e2e_fail "the window manager outlived the session"
echo "session: shutdown Mirel ended the session"
e2e_cleanup

# --- a display without a 1024 × 768 mode --------------------------------------------------
e2e_start_xvfb 1280x1024x24
MIREL_WINDOW_MANAGER= "$start" --session --folder "$folder" >"$log" 2>&1 &
session=$!
e2e_track $session
window=$(e2e_wait_window Mirel 30)
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "128,128,1024,768" ]] ||
  e2e_fail "the nested server's window is not in the middle: $X,$Y ${WIDTH}x$HEIGHT"
for _ in $(seq 300); do
  shell=$(shells | head -n 1)
  [[ -n "$shell" ]] && break
  sleep 0.1
done
[[ -n "$shell" ]] || e2e_fail "no shell in the nested server: $(cat "$log")"
outer=$DISPLAY
DISPLAY=$(tr '\0' '\n' <"/proc/$shell/environ" | sed -n 's/^DISPLAY=//p')
[[ "$DISPLAY" != "$outer" ]] || e2e_fail "the shell runs on the outer display"
e2e_wait_window main 60 >/dev/null
[[ "$(xdpyinfo | awk '/dimensions:/ {print $2}')" == "1024x768" ]] || e2e_fail "the nested server is not 1024x768"
DISPLAY=$outer e2e_screenshot session-nested
sleep 1
shutdown_choice 600
e2e_wait_exit $session 20 || e2e_fail "the session still runs after shutdown Mirel in the nested server"
DISPLAY=$outer
! xdotool search --name '^Mirel$' >/dev/null 2>&1 || e2e_fail "the nested server outlived the session"
echo "session: on a display without the mode Mirel ran in a nested server in its middle"

# `mirel` typed on a display of another size says why and offers the window; with no one to
# answer (no terminal), it starts there.
"$start" --folder "$folder" </dev/null >"$log" 2>&1 &
e2e_track $!
window=$(e2e_wait_window Mirel 30)
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH,$HEIGHT" == "1024,768" ]] || e2e_fail "the window is ${WIDTH}x$HEIGHT, not 1024x768"
grep -q "this display is 1280x1024; Mirel runs only at 1024x768" "$log" ||
  e2e_fail "mirel did not say why it starts in a window: $(cat "$log")"
echo "session e2e: ok"

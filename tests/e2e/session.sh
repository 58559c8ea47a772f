#!/usr/bin/env bash
# The session start (tools/mirel --session) on a private Xvfb with a real window manager
# (openbox): Mirel reaches Screen 1 as the desktop (undecorated, out of the task list and pager,
# beneath every program, a clock that never takes the focus included, even after a click on
# Mirel), with a session bus and its desktop's name for the programs; the autostart entries run
# once by their rules; the taskbar's edge is kept free of maximised programs, at the bottom or at
# the top; the menu or Screen 2 opened from the taskbar over a maximised program shows the desktop,
# and the program comes back with a program started from the menu or when activated; a crashed shell comes back with the person's settings; the screen saver started from
# it shows above it; "Reboot Mirel" brings a new shell, the session goes on and its script sits
# idle; "shutdown Mirel" closes the programs still open and ends every process of the session.
# A lock request starts the person's screen locker. A shell that crashes three times within a
# minute ends the session with a message. On a
# larger display `--nested` runs Mirel in a nested 1024 × 768 server in the middle of it, and
# `mirel` typed there runs it on the display itself, scaled (tests/e2e/scaled.sh looks at that);
# on a display of exactly that size the menu entry's command fills the display itself.
#   session.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
command -v openbox >/dev/null || e2e_fail "openbox is not installed (tools/ensure-deps)"
command -v xclock >/dev/null || e2e_fail "xclock is not installed (tools/ensure-deps)"
command -v dbus-run-session >/dev/null || e2e_fail "dbus-run-session is not installed (tools/ensure-deps)"

folder=$(e2e_install "$build")
printf '"",0\r\n' >"$folder/sys/mes.misys"   # no messenger over the panels
start=$E2E_ROOT/tools/mirel
log=$E2E_WORK/session.log

menu_item() { # "Menu", then the item at this top in the menu panel
  e2e_click $(e2e_centre 13080 10800 2175 375)
  e2e_click $(e2e_centre 13320 "$1" 1935 375)
}
shutdown_choice() { # "Menu", "shutdown", then the choice at this top inside the shutdown panel
  menu_item 9960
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

# The pids of this person's processes whose environment holds $1.
marked() { grep -lzx -- "$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true; }

# Windows from bottom to top, as the window manager stacks them.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
expect_above() { # WINDOW BELOW_WINDOW WHAT SHOT [BELOW_WHAT]
  local order position_top=-1 position_below=-1 i=0 w
  order=$(stacking)
  for w in $order; do
    (($(printf '%d' "$w") == $1)) && position_top=$i
    (($(printf '%d' "$w") == $2)) && position_below=$i
    i=$((i + 1))
  done
  ((position_below >= 0 && position_top > position_below)) ||
    { e2e_screenshot "session-$4"; e2e_fail "$3 is not above ${5:-Mirel} (stacking: $order)"; }
}
# The screen saver's window once it shows (10 s at most), or nothing.
wait_saver() {
  local saver
  for _ in $(seq 100); do
    saver=$(xdotool search --onlyvisible --classname saver.exe 2>/dev/null | head -n 1 || true)
    [[ -n "$saver" ]] && { echo "$saver"; return 0; }
    sleep 0.1
  done
}
close_saver() { # X Y: a click there ends it
  e2e_click "$1" "$2"
  for _ in $(seq 100); do
    xdotool search --onlyvisible --classname saver.exe >/dev/null 2>&1 || break
    sleep 0.1
  done
}

# A window's place on the screen and size: X Y WIDTH HEIGHT.
placed() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
strut() { xprop -id "$1" _NET_WM_STRUT_PARTIAL | sed 's/.*= //; s/,//g'; }
mapped() { xwininfo -id "$1" | awk '/Map State:/ {print $3}'; }
expect_mapped() { # WINDOW IsViewable|IsUnMapped WHAT [PLACE]: it shows, at PLACE, or not (5 s at most)
  for _ in $(seq 50); do
    [[ "$(mapped "$1")" == "$2" && ( -z "${4:-}" || "$(placed "$1")" == "$4" ) ]] && return 0
    sleep 0.1
  done
  e2e_screenshot "session-not-$2"
  e2e_fail "$3 ($(mapped "$1") at $(placed "$1"); $(xprop -id "$1" WM_STATE _NET_WM_STATE | tr '\n' ' '))"
}
expect_desktop_shown() { # 1 or 0, WHAT: the window manager shows the desktop or not (5 s at most)
  local shown
  for _ in $(seq 50); do
    shown=$(xprop -root _NET_SHOWING_DESKTOP | sed 's/.*= //')
    [[ "$shown" == "$1" ]] && return 0
    sleep 0.1
  done
  e2e_screenshot "session-showing-desktop-$1"
  e2e_fail "$2: _NET_SHOWING_DESKTOP is $shown, not $1"
}

# Autostart entries: the person's own, one the person switched off that the system has too, and
# one for another desktop only.
config=$E2E_WORK/config
xdg=$E2E_WORK/xdg
mkdir -p "$config/autostart" "$xdg/autostart"
cat >"$E2E_WORK/autostarted" <<'SCRIPT'
#!/bin/bash
# Counts its starts and notes the environment it got; then a clock stays open until it is asked
# to close, and its exit status tells whether it was asked (0) or ended by a signal.
echo started >>"$1/autostart.count"
env >"$1/autostart.env"
xclock -geometry 100x100+910+10
echo $? >"$1/autostart.closed"
SCRIPT
chmod +x "$E2E_WORK/autostarted"
# The file manager "Explorer" starts: a stand-in that notes its arguments and opens a window that
# never takes the focus.
mkdir -p "$E2E_WORK/bin"
printf '#!/bin/sh\necho "$@" >>"%s/explorer.args"\necho $$ >"%s/explorer.pid"\nexec xclock -title explorer\n' \
  "$E2E_WORK" "$E2E_WORK" >"$E2E_WORK/bin/xdg-open"
chmod +x "$E2E_WORK/bin/xdg-open"
printf '[Desktop Entry]\nType=Application\nName=Counted\nExec=%s %s\n' "$E2E_WORK/autostarted" "$E2E_WORK" \
  >"$config/autostart/counted.desktop"
printf '[Desktop Entry]\nType=Application\nName=Off\nExec=true\nHidden=true\n' >"$config/autostart/switched-off.desktop"
printf '[Desktop Entry]\nType=Application\nName=Off\nExec=touch %s/off-ran\n' "$E2E_WORK" >"$xdg/autostart/switched-off.desktop"
printf '[Desktop Entry]\nType=Application\nName=Else\nOnlyShowIn=GNOME;\nExec=touch %s/else-ran\n' "$E2E_WORK" \
  >"$xdg/autostart/elsewhere.desktop"

# --- a display of 1024 × 768 with a window manager ----------------------------------------
e2e_start_xvfb 1024x768x16
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u XDG_SESSION_DESKTOP \
  XDG_CONFIG_HOME="$config" XDG_CONFIG_DIRS="$xdg" MIREL_WINDOW_MANAGER=openbox PATH="$E2E_WORK/bin:$PATH" \
  "$start" --session --folder "$folder" >"$log" 2>&1 &
session=$!
e2e_track $session
script=$(e2e_session_script $session)
screen=$(e2e_wait_window main 60)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id' >/dev/null || e2e_fail "openbox did not start: $(cat "$log")"
wm=$(pgrep -x openbox -P "$script")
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
[[ "$(strut "$screen")" == "0 0 0 72 0 0 0 0 0 0 0 1023" ]] ||
  e2e_fail "Screen 1 does not keep the bottom 72 pixels for the taskbar: $(strut "$screen")"
echo "session: Screen 1 is the desktop under openbox, its taskbar's edge kept free"

# The autostart entries ran by their rules, in a session with a bus and the desktop's name.
e2e_wait_line "$E2E_WORK/autostart.count" started
e2e_wait_window xclock 20 >/dev/null
for variable in XDG_CURRENT_DESKTOP=Mirel XDG_SESSION_DESKTOP=mirel DESKTOP_SESSION=mirel 'DBUS_SESSION_BUS_ADDRESS=.'; do
  grep -q "^$variable" "$E2E_WORK/autostart.env" || e2e_fail "the session's programs lack $variable: $(cat "$E2E_WORK/autostart.env")"
done
run=$(grep '^MIREL_RUN=' "$E2E_WORK/autostart.env")
echo "session: the autostart entry ran in a session with a bus, as desktop Mirel"

# A crash of the shell: Screen 1 comes back as it was, with the person's settings (no
# messenger), and the session goes on. The autostarted clock's corner and the taskbar's clock
# are left out of the comparison.
shell=$(e2e_session_shell "$script")
e2e_screenshot session-before-crash
kill -SEGV "$shell"
shell=$(e2e_session_shell "$script" "$shell")
screen=$(e2e_wait_window main 30)
sleep 1.5
e2e_screenshot session-after-crash
for shot in before after; do
  convert "$E2E_ARTIFACTS/session-$shot-crash.png" -crop 880x690+0+0 +repage "$E2E_WORK/$shot.png"
done
difference=$(compare -metric AE "$E2E_WORK/before.png" "$E2E_WORK/after.png" null: 2>&1 || true)
[[ "$difference" =~ ^[0-9]+$ ]] && ((difference < 50)) || e2e_fail "Screen 1 differs after the crash in $difference pixels (see session-*-crash.png)"
grep -q "Mirel stopped working (SIGSEGV); starting it again" "$log" || e2e_fail "the session did not say why: $(cat "$log")"
echo "session: a crashed shell came back with the person's settings"
# A clock that never takes the focus maps above Mirel and stays there when Mirel is clicked.
xclock -title clock -geometry 200x200+780+20 &
clock_pid=$!
e2e_track $clock_pid
clock=$(e2e_wait_window clock 20)
sleep 0.5
expect_above "$clock" "$screen" "a clock" clock
# "Menu" with the clock far from the menu panel leaves the clock where it is.
e2e_click $(e2e_centre 13080 10800 2175 375)
sleep 0.5
expect_desktop_shown 0 "Menu beside a clock that leaves the menu panel free"
e2e_click 100 100
sleep 0.5
expect_above "$clock" "$screen" "a clock, after a click on Mirel," clock-after-click
e2e_screenshot session-clock
echo "session: a clock shows above Mirel"

# The screen saver from the Easy link panel (a right press on the bare screen) shows above it.
e2e_click 100 200 3
sleep 0.5
e2e_click 176 244
saver=$(wait_saver)
[[ -n "$saver" ]] || { e2e_screenshot session-no-saver; e2e_fail "the saver did not show"; }
sleep 0.5
expect_above "$saver" "$screen" "the screen saver" saver
close_saver 500 600
echo "session: the screen saver started from Mirel shows above it"
kill $clock_pid

# A maximised program keeps off the taskbar: its window ends above it (its frame's maximise
# button, the middle one of openbox's three), and the taskbar takes clicks: its fold button
# folds it to a stub at the left, and the edge kept free follows it.
xclock -title big -geometry 200x200+300+200 &
big=$!
e2e_track $big
maximised=$(e2e_wait_window big 20)
read -r x y width _ <<<"$(placed "$maximised")"
e2e_click $((x + width - 26)) $((y - 10))
for _ in $(seq 50); do
  xprop -id "$maximised" _NET_WM_STATE | grep -q MAXIMIZED_VERT && break
  sleep 0.1
done
xprop -id "$maximised" _NET_WM_STATE | grep -q MAXIMIZED_VERT ||
  { e2e_screenshot session-not-maximised; e2e_fail "openbox did not maximise the clock at $(placed "$maximised")"; }
sleep 0.5
read -r x y width height <<<"$(placed "$maximised")"
((y + height <= 696 && height > 600)) || { e2e_screenshot session-maximised; e2e_fail "the maximised clock covers the taskbar: ${width}x$height at $x,$y"; }
e2e_screenshot session-maximised
place="$x $y $width $height"

# "Menu" under the maximised clock shows the desktop (the window manager puts the clock away) so
# the menu panel shows, and its first entry takes clicks: it starts the file manager (a stand-in
# whose window never takes the focus, which openbox would keep hidden behind the shown desktop),
# and the clock comes back in its place with it, the new window above it. Once more, and the
# clock comes back when the person activates it.
e2e_click $(e2e_centre 13080 10800 2175 375)
expect_desktop_shown 1 "Menu over the maximised clock"
expect_mapped "$maximised" IsUnMapped "the maximised clock still shows over the desktop"
e2e_wait_pixel session-menu-over-program 884 600 224,224,224
e2e_click $(e2e_centre 13320 7560 1935 375)
e2e_wait_line "$E2E_WORK/explorer.args" "^$HOME\$"
explorer=$(e2e_wait_window explorer 20)
expect_desktop_shown 0 "a program started from the menu"
expect_mapped "$maximised" IsViewable "the maximised clock did not come back with the program started" "$place"
expect_above "$explorer" "$maximised" "the program started from the menu" explorer-over-clock "the clock"
kill "$(cat "$E2E_WORK/explorer.pid")"
e2e_click $(e2e_centre 13080 10800 2175 375)
expect_desktop_shown 1 "Menu over the maximised clock, again"
expect_mapped "$maximised" IsUnMapped "the maximised clock still shows over the desktop the second time"
xdotool windowactivate "$maximised"
expect_desktop_shown 0 "the clock activated"
expect_mapped "$maximised" IsViewable "the maximised clock did not come back when activated" "$place"
# The switch to Screen 2 over the clock shows the desktop too, with Screen 2 on it; back on
# Screen 1, the clock comes back when activated.
e2e_click $(e2e_centre 11880 10800 735 495)
expect_desktop_shown 1 "the switch to Screen 2 over the maximised clock"
e2e_wait_window main2 10 >/dev/null
e2e_click $(e2e_centre 11160 10800 735 495)
xdotool windowactivate "$maximised"
expect_mapped "$maximised" IsViewable "the maximised clock did not come back after the screen switch" "$place"
echo "session: Menu or the screen switch over a maximised program shows the desktop; the program comes back"

e2e_click $(e2e_centre 120 10440 375 1095)
sleep 0.5
read -r -a edge <<<"$(strut "$screen")"
((edge[3] == 72 && edge[11] > 0 && edge[11] < 200)) || { e2e_screenshot session-folded; e2e_fail "the folded taskbar keeps: ${edge[*]}"; }
e2e_click $(e2e_centre 120 10440 375 1095)
sleep 0.5
[[ "$(strut "$screen")" == "0 0 0 72 0 0 0 0 0 0 0 1023" ]] || e2e_fail "the unfolded taskbar keeps: $(strut "$screen")"
kill $big
echo "session: a maximised program leaves the taskbar free and within reach"

# The taskbar moved to the top ("mi control", the page "その他", "上"): the top edge is kept
# free instead (the whole bar, 79 pixels, shows there); then back to the bottom ("下") and the settings panel closed.
menu_item 9000
e2e_click $(e2e_centre 3120 4320 1935 375)
e2e_click $(e2e_centre 10560 3720 735 255)
sleep 0.5
read -r _ _ top bottom _ <<<"$(strut "$screen")"
((top >= 72 && top <= 80 && bottom == 0)) || { e2e_screenshot session-top-taskbar; e2e_fail "a taskbar at the top keeps: $(strut "$screen")"; }
e2e_click $(e2e_centre 11400 3720 735 255)
sleep 0.3
[[ "$(strut "$screen")" == "0 0 0 72 0 0 0 0 0 0 0 1023" ]] || e2e_fail "the taskbar back at the bottom keeps: $(strut "$screen")"
e2e_click $(e2e_centre 12240 1920 375 375)
echo "session: the taskbar's edge follows it to the top and back"

# "Reboot Mirel": a new shell of the same session script; the autostart entries do not run again.
old=$(shells)
shutdown_choice 1080
shell=$(e2e_session_shell "$script" "$old")
screen=$(e2e_wait_window main 30)
kill -0 $session 2>/dev/null || e2e_fail "the session ended with Reboot Mirel: $(cat "$log")"
(($(wc -l <"$E2E_WORK/autostart.count") == 1)) || e2e_fail "the autostart entries ran again: $(cat "$E2E_WORK/autostart.count")"
[[ ! -e "$E2E_WORK/off-ran" && ! -e "$E2E_WORK/else-ran" ]] || e2e_fail "an autostart entry that should not start ran"
echo "session: Reboot Mirel brought a new shell; the session goes on"

# The session script sits idle while the shell runs: it wakes for nothing (no context switch,
# so no program started and no timer) over five seconds.
switches() { awk '/ctxt_switches/ {n += $2} END {print n}' "/proc/$script/status"; }
before=$(switches)
sleep 5
after=$(switches)
((after == before)) || e2e_fail "the session script woke $((after - before)) times while idle"
echo "session: the session script sits idle"

# Idle for the X server's saver time (two seconds here): Mirel's screen saver covers the display
# in place of the server's blanking; a click ends it.
xset s 2 0
saver=$(wait_saver)
xset s off
[[ -n "$saver" ]] || { e2e_screenshot session-idle; e2e_fail "the screen saver did not show when idle"; }
e2e_screenshot session-idle-saver
close_saver 500 300
echo "session: an idle session shows Mirel's screen saver"

# "shutdown Mirel" asks the programs still open to close and ends the session, the window
# manager and every process the session started.
sleep 1
shutdown_choice 600
e2e_wait_exit $session 20 || e2e_fail "the session still runs after shutdown Mirel"
e2e_wait_exit "$wm" 5 || e2e_fail "the window manager outlived the session"
[[ "$(cat "$E2E_WORK/autostart.closed" 2>/dev/null)" == 0 ]] ||
  e2e_fail "the autostarted clock was not asked to close (status: $(cat "$E2E_WORK/autostart.closed" 2>/dev/null))"
left=$(marked "$run")
[[ -z "$left" ]] || e2e_fail "processes of the session outlived it: $(ps -o pid,args -p ${left//$'\n'/,})"
echo "session: shutdown Mirel closed the programs and ended the session"
e2e_cleanup

# --- a lock request; a shell that crashes again and again ------------------------------------
# This machine has no login manager to send logind's Lock signal: a stand-in for the bus monitor
# reports one for session "c2" (object path …/session/c2) when it is asked to watch that path,
# and a stand-in locker notes that it was started.
stubs=$E2E_WORK/stubs
mkdir -p "$stubs"
cat >"$stubs/dbus-monitor" <<'SCRIPT'
#!/bin/bash
[[ "$*" == *"member='Lock',path='/org/freedesktop/login1/session/c2'"* ]] || exit 1
echo "signal time=1.0 sender=:1.1 -> destination=(null destination) serial=9 path=/org/freedesktop/login1/session/c2; interface=org.freedesktop.login1.Session; member=Lock"
exec sleep 600
SCRIPT
printf '#!/bin/sh\ntouch "%s/locked"\n' "$E2E_WORK" >"$stubs/slock"
chmod +x "$stubs/dbus-monitor" "$stubs/slock"
e2e_start_xvfb 1024x768x16
PATH="$stubs:$PATH" XDG_SESSION_ID=c2 MIREL_WINDOW_MANAGER= XDG_CONFIG_HOME="$E2E_WORK/none" \
  XDG_CONFIG_DIRS="$E2E_WORK/none" "$start" --session --folder "$folder" >"$log" 2>&1 &
session=$!
e2e_track $session
script=$(e2e_session_script $session)
for _ in $(seq 100); do
  [[ -e "$E2E_WORK/locked" ]] && break
  sleep 0.1
done
[[ -e "$E2E_WORK/locked" ]] || e2e_fail "the lock request did not start the person's locker: $(cat "$log")"
echo "session: a lock request started the person's screen locker"
shell=
for _ in 1 2 3; do
  shell=$(e2e_session_shell "$script" "$shell")
  kill -SEGV "$shell"
done
message=$(e2e_wait_window Mirel 20)
e2e_screenshot session-crashed-too-often
grep -q "Mirel stopped working (SIGSEGV) three times within a minute, so the session ends." "$log" ||
  e2e_fail "the session did not say why it ends: $(cat "$log")"
for pid in $(pgrep -P "$script" -x mirel || true); do
  [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == */bash ]] || e2e_fail "a fourth shell started"
done
xdotool windowfocus --sync "$message" key Return
e2e_wait_exit $session 10 || e2e_fail "the session still runs after its message"
echo "session: three crashes within a minute ended the session with a message"
e2e_cleanup

# --- a larger display, nested on request ---------------------------------------------------
e2e_start_xvfb 1280x1024x24
MIREL_WINDOW_MANAGER= "$start" --session --nested --folder "$folder" >"$log" 2>&1 &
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

# `mirel` typed on a larger display runs the shell there, scaled to fill it, in no window.
"$start" --folder "$folder" </dev/null >"$log" 2>&1 &
e2e_track $!
window=$(e2e_wait_window main 30)
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,1280,1024" ]] || e2e_fail "Screen 1 is ${WIDTH}x$HEIGHT at $X,$Y, not the whole display"
! xdotool search --onlyvisible --name '^Mirel$' >/dev/null 2>&1 || e2e_fail "mirel started a nested server on a larger display"
echo "session: mirel on a larger display runs on it, scaled"
e2e_cleanup

# On a smaller display `mirel` says why and offers the window; with no one to answer (no
# terminal), it starts there.
e2e_start_xvfb 1280x720x24
"$start" --folder "$folder" </dev/null >"$log" 2>&1 &
e2e_track $!
window=$(e2e_wait_window Mirel 30)
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH,$HEIGHT" == "1024,768" ]] || e2e_fail "the window is ${WIDTH}x$HEIGHT, not 1024x768"
grep -q "this display is 1280x720; Mirel needs at least 1024x768" "$log" ||
  e2e_fail "mirel did not say why it starts in a window: $(cat "$log")"
echo "session: mirel on a smaller display starts in a 1024 x 768 window"
e2e_cleanup

# The menu entry's command on a display of exactly 1024 × 768 (a window manager's title bar
# would push the taskbar off it in a window): Mirel fills the display itself, no nested server.
e2e_start_xvfb 1024x768x16
entry=$(sed -n 's/^Exec=mirel //p' "$E2E_ROOT/debian/mirel.desktop")
"$start" $entry --folder "$folder" </dev/null >"$log" 2>&1 &
e2e_track $!
screen=$(e2e_wait_window main 30)
read -r x y width height <<<"$(placed "$screen")"
[[ "$x,$y,$width,$height" == "0,0,1024,768" ]] || e2e_fail "the menu entry's Mirel does not fill the display: $x,$y ${width}x$height"
! pgrep -x Xephyr -P $! >/dev/null || e2e_fail "the menu entry started a nested server on a 1024x768 display"
echo "session: the menu entry fills a 1024 x 768 display"
echo "session e2e: ok"

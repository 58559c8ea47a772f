#!/usr/bin/env bash
# The installed race on a private Xvfb: its grey bar drags the whole window the full distance
# of a single quick move, 25 quick presses on "GO!!" (pairs of them arrive as double-clicks)
# take the red car over the finish before the opponent, and a double-click on the bar ends it.
#   games.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1

folder=$(e2e_install "$build")
e2e_start_xvfb
"$folder/race" &
race=$!
e2e_track $race
window=$(e2e_wait_window Form1)

# Where the window's client area lies on the screen: "x y".
place() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X $Y"
}
# Waits up to 5 s for the window to be at "x y".
wait_place() {
  for _ in $(seq 50); do
    [[ "$(place)" == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}
# The colour of one pixel of the window, as "r g b".
probe() {
  local name="games-$1"
  e2e_screenshot "$name"
  read -r x y <<<"$(place)"
  convert "$E2E_ARTIFACTS/$name.png" -format \
    "%[fx:int(255*p{$((x + $2)),$((y + $3))}.r)] %[fx:int(255*p{$((x + $2)),$((y + $3))}.g)] %[fx:int(255*p{$((x + $2)),$((y + $3))}.b)]" info:
}

# The bar `xber` spans (6000, 0) to (6375, 3015) twips: pixels 400 to 425 across.
read -r x y <<<"$(place)"
e2e_drag $((x + 412)) $((y + 150)) $((x + 212)) $((y + 250))
wait_place "$((x - 200)) $((y + 100))" ||
  e2e_fail "the window is at $(place) after a drag of (-200, +100) from $x $y"
echo "games: the race window followed the whole of one quick move of its bar"

# "start" at (1920, 1200), 2175 × 495; "GO!!" at (2400, 2520), 1215 × 375.
e2e_click_in_window "$window" $(((1920 + 2175 / 2) / 15)) $(((1200 + 495 / 2) / 15))
read -r x y <<<"$(place)"
xdotool mousemove --sync $((x + (2400 + 1215 / 2) / 15)) $((y + (2520 + 375 / 2) / 15)) \
  click --repeat 25 --delay 60 1
# 25 steps of 200 twips take the car from 240 to 5240 (349 px); its red body then lies about
# 30 px right of that and 27 px below the lane's top at 720 (48 px). Thirteen steps, as when
# every second press was lost, leave it at 189 px.
for _ in $(seq 30); do
  read -r r g b <<<"$(probe finish 379 75)"
  ((r > 150 && g < 100 && b < 100)) && break
  sleep 0.2
done
((r > 150 && g < 100 && b < 100)) || e2e_fail "the red car is not past the finish (pixel $r $g $b)"
echo "games: 25 quick presses on GO!! took the car over the finish"

read -r x y <<<"$(place)"
xdotool mousemove --sync $((x + 412)) $((y + 150)) click --repeat 2 --delay 80 1
e2e_wait_exit $race 5 || e2e_fail "a double-click on the bar did not end the race"
echo "games: a double-click on the bar ended the race"

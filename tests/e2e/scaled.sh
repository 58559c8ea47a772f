#!/usr/bin/env bash
# Mirel on displays larger than 1024 × 768, started as a session (tools/mirel --session) with a
# real window manager (openbox): Screen 1 is the 1024 × 768 desktop scaled by the largest factor
# that fits, centred, the margins in its colour, the same picture as at 1024 × 768 scaled up (the
# taskbar's clock left out); its strut reserves the scaled taskbar; a title drag moves the
# launcher the scaled distance, and a click on the scaled `laun3` starts its program, a clock,
# which shows above Mirel at its own size in the display's own pixels; the picture viewer's
# scroll bar, dragged to its end, moves the picture the scaled distance. Before the session, the
# race's window follows a drag of its bar the scaled distance, and the screen saver covers the
# display, its counter band scaled in its middle.
#   scaled.sh BUILD_DIR WIDTHxHEIGHT...
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
shift
command -v openbox >/dev/null || e2e_fail "openbox is not installed (tools/ensure-deps)"
command -v xclock >/dev/null || e2e_fail "xclock is not installed (tools/ensure-deps)"

folder=$(e2e_install "$build")
printf '"",0\r\n' >"$folder/sys/mes.misys"   # no messenger over the panels
programs="$E2E_WORK/programs"
mkdir -p "$programs"
printf '#!/bin/sh\nenv >"%s/clock.env"\nexec xclock -title started -bg "#ff0000" -geometry 200x150+400+300\n' "$E2E_WORK" >"$programs/clock"
chmod 755 "$programs/clock"
printf '"clock","%s"\r\n' "$programs/clock" >"$folder/sys/sys3.misys"
# A wallpaper, drawn at its own size from the top-left corner of Screen 1: scaled with it.
convert -size 320x200 gradient:'#1060C0-#F0C020' "BMP3:$folder/wall.bmp"
printf '"1","%s"\r\n' "$folder/wall.bmp" >"$folder/sys/sysbgf1.misys"
# The shell's folder lists start where it starts: a picture, red on the left, green on the right.
pictures="$E2E_WORK/pictures"
mkdir -p "$pictures"
convert -size 320x480 xc:'#DC1E1E' -size 320x480 xc:'#1EA028' +append "BMP3:$pictures/halves.bmp"
log=$E2E_WORK/session.log

# The scale of the display and the stage's place on it, as Mirel chooses them: the stage is
# centred in the display's size in Qt's (scaled) pixels, whole pixels, then drawn scaled.
width=1024 height=768 scale=1 left=0 top=0
set_display() {
  width=$1 height=$2
  read -r scale left top < <(awk -v w="$width" -v h="$height" 'BEGIN {
    s = w / 1024 < h / 768 ? w / 1024 : h / 768; s = int(s * 1024) / 1024; if (w <= 1024 || h <= 768) s = 1
    printf "%.17g %.17g %.17g\n", s, int((int(w / s) - 1024) / 2) * s, int((int(h / s) - 768) / 2) * s }')
}
# A place on the stage (in twips, or in stage pixels with `px`) as a place on the display.
on_display() { awk -v s="$scale" -v l="$left" -v t="$top" -v x="$1" -v y="$2" \
  'BEGIN { printf "%d %d\n", l + x * s + 0.5, t + y * s + 0.5 }'; }
centre() { on_display $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)); }
rgb() { # SHOT X Y → "r,g,b"
  convert "$E2E_ARTIFACTS/$1.png" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
near() { # "r,g,b" "r,g,b": within 12 on each channel
  local a b
  IFS=, read -r -a a <<<"$1"
  IFS=, read -r -a b <<<"$2"
  for i in 0 1 2; do ((${a[i]} - ${b[i]} <= 12 && ${b[i]} - ${a[i]} <= 12)) || return 1; done
}
expect_rgb() { # SHOT X Y RGB WHAT: the pixel there is near RGB (5 s at most)
  local got
  for _ in $(seq 25); do
    e2e_screenshot "$1"
    got=$(rgb "$1" "$2" "$3")
    near "$got" "$4" && return 0
    sleep 0.2
  done
  e2e_fail "$5: pixel ($2, $3) of $1.png is $got, not $4"
}
strut() { xprop -id "$1" _NET_WM_STRUT_PARTIAL | sed 's/.*= //; s/,//g'; }
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }

start_session() {
  cd "$pictures"
  e2e_start_session "$folder" "$log"
  cd - >/dev/null
  screen=$E2E_SCREEN
}
# Screen 1 as a 256 × 192 picture: the stage cut out of a screenshot and brought to 1024 × 768,
# the taskbar's clock painted over, then made smaller still, so that text drawn at another size
# differs little and a control out of place by a few pixels much more.
stage_picture() { # SHOT OUT
  local w h
  w=$(awk -v s="$scale" 'BEGIN { printf "%d", 1024 * s + 0.5 }')
  h=$(awk -v s="$scale" 'BEGIN { printf "%d", 768 * s + 0.5 }')
  convert "$E2E_ARTIFACTS/$1.png" -crop "${w}x${h}+$(printf %.0f "$left")+$(printf %.0f "$top")" +repage \
    -filter Triangle -resize '1024x768!' -fill black -draw 'rectangle 15,700 175,767' -resize 256x192 "$2"
}

# --- the picture to compare with: Screen 1 at 1024 × 768 ---------------------------------------
e2e_start_xvfb 1024x768x24
start_session
e2e_screenshot scaled-1024x768
stage_picture scaled-1024x768 "$E2E_WORK/reference.png"
e2e_cleanup

for size in "$@"; do
  set_display ${size/x/ }
  e2e_start_xvfb "${size}x24"

  # The race, centred: a drag of its bar (at 412, 150 in the window) by (-200, +100) stage
  # pixels moves the window that far on the stage.
  "$folder/race" &
  race=$!
  e2e_track $race
  window=$(e2e_wait_window Form1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  read -r expect_x expect_y <<<"$(awk -v s="$scale" -v x="$X" -v y="$Y" 'BEGIN { printf "%d %d\n", x - 200 * s + 0.5, y + 100 * s + 0.5 }')"
  read -r bx by <<<"$(awk -v s="$scale" -v x="$X" -v y="$Y" 'BEGIN { printf "%d %d\n", x + 412 * s, y + 150 * s }')"
  e2e_drag "$bx" "$by" $((bx + expect_x - X)) $((by + expect_y - Y))
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((X >= expect_x - 2 && X <= expect_x + 2 && Y >= expect_y - 2 && Y <= expect_y + 2)) && break
    sleep 0.1
  done
  ((X >= expect_x - 2 && X <= expect_x + 2 && Y >= expect_y - 2 && Y <= expect_y + 2)) ||
    e2e_fail "$size: the race window is at $X,$Y after a drag of its bar, not at $expect_x,$expect_y"
  kill $race
  echo "scaled: $size: the race window followed its bar"

  # The screen saver covers the display; its counter band (at 5280 twips, 1455 high) lies in
  # the stage's middle, scaled, and a click on the band leaves it up.
  "$folder/usr/saver.exe" &
  saver=$!
  e2e_track $saver
  saver_window=$(e2e_wait_window main)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$saver_window")"
  [[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,$width,$height" ]] || e2e_fail "$size: the saver does not cover the display: $X,$Y ${WIDTH}x$HEIGHT"
  e2e_screenshot "scaled-$size-saver"
  e2e_click $(on_display 512 $(((5280 + 1455 / 2) / 15)))
  sleep 0.5
  kill -0 $saver 2>/dev/null || e2e_fail "$size: a click on the saver's scaled counter band ended it"
  e2e_click 3 3
  e2e_wait_exit $saver 5 || e2e_fail "$size: the saver did not end on a click on its margin"
  echo "scaled: $size: the saver covers the display"

  start_session
  [[ "$(xdpyinfo | awk '/dimensions:/ {print $2}')" == "$size" ]] || e2e_fail "the session switched the display's mode"
  eval "$(xdotool getwindowgeometry --shell "$screen")"
  [[ "$X,$Y,$WIDTH,$HEIGHT" == "0,0,$width,$height" ]] ||
    e2e_fail "$size: Screen 1 does not cover the display: $X,$Y ${WIDTH}x$HEIGHT"

  # The same picture as at 1024 × 768, only larger: text drawn at the larger size differs in
  # its edges, a misplaced or wrongly scaled control in whole areas.
  e2e_screenshot "scaled-$size"
  stage_picture "scaled-$size" "$E2E_WORK/scaled.png"
  difference=$(compare -metric RMSE "$E2E_WORK/reference.png" "$E2E_WORK/scaled.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
  awk -v d="$difference" 'BEGIN { exit !(d < 0.025) }' ||
    e2e_fail "$size: Screen 1 is not the 1024 x 768 picture scaled by $scale (RMSE $difference; see scaled-$size.png)"
  echo "scaled: $size shows Screen 1 at $scale (RMSE $difference against 1024 x 768)"
  # The margins, left and right or above and below, in Screen 1's colour (white).
  near "$(rgb "scaled-$size" 2 $((height / 2)))" 255,255,255 && near "$(rgb "scaled-$size" $((width - 3)) 2)" 255,255,255 ||
    e2e_fail "$size: the margins are not in Screen 1's colour"

  # The taskbar (at 10440 twips, 720 px wide... the whole stage's width) kept free in the
  # display's pixels, the centring included.
  read -r _ _ _ bottom _ _ _ _ _ _ start_x end_x <<<"$(strut "$screen")"
  read -r bar_left bar_top <<<"$(on_display 0 696)"
  read -r bar_right _ <<<"$(on_display 1024 768)"
  ((bottom >= height - bar_top - 1 && bottom <= height - bar_top + 1 && start_x >= bar_left - 1 &&
    start_x <= bar_left + 1 && end_x >= bar_right - 2 && end_x <= bar_right)) ||
    e2e_fail "$size: the strut $(strut "$screen") is not the scaled taskbar (bottom $((height - bar_top)), $bar_left to $((bar_right - 1)))"

  # "Menu", then "launcher": its grey title at (10340, 3000), 2295 × 375 twips.
  e2e_click $(centre 13080 10800 2175 375)
  e2e_click $(centre 13320 8040 1935 375)
  read -r tx ty <<<"$(on_display $(((10340 + 300) / 15)) $(((3000 + 180) / 15)))"
  expect_rgb "scaled-$size-launcher" "$tx" "$ty" 224,224,224 "$size: the launcher did not open"
  # A title drag of 100 × 80 stage pixels moves the panel that far: its title's left end
  # follows, and its old place is bare.
  read -r dx dy <<<"$(on_display $(((10340 + 300) / 15 - 100)) $(((3000 + 180) / 15 + 80)))"
  e2e_drag "$tx" "$ty" "$dx" "$dy"
  read -r lx ly <<<"$(on_display $((10340 / 15 - 100 + 3)) $(((3000 + 180) / 15 + 80)))"
  expect_rgb "scaled-$size-dragged" "$lx" "$ly" 224,224,224 "$size: the title drag did not move the panel"
  near "$(rgb "scaled-$size-dragged" "$tx" "$((ty - 4))")" 255,255,255 || e2e_fail "$size: the launcher stayed in its old place"

  # `laun3`, moved with its panel, starts the clock: above Mirel, at its own size.
  e2e_click $(centre $((10460 - 1500)) $((5160 + 1200)) 2415 375)
  clock=$(e2e_wait_window started 20)
  sleep 0.5
  read -r clock_width clock_height < <(xwininfo -id "$clock" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
  [[ "$clock_width,$clock_height" == "200,150" ]] || e2e_fail "$size: the clock is ${clock_width}x$clock_height, not 200x150"
  order=$(stacking)
  [[ "$order" == *"$(printf '0x%x' "$screen")"*"$(printf '0x%x' "$clock")"* ]] ||
    e2e_fail "$size: the clock is not above Mirel (stacking: $order)"
  read -r cx cy < <(xwininfo -id "$clock" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x + 5, y + 5}')
  expect_rgb "scaled-$size-clock" "$cx" "$cy" 255,0,0 "$size: the clock does not show above Mirel"
  # The program got the environment without Mirel's scale: a Qt program draws at its own size.
  ! grep -E '^QT_(SCALE_FACTOR|ENABLE_HIGHDPI_SCALING)=' "$E2E_WORK/clock.env" ||
    e2e_fail "$size: the program started from Mirel inherited its scale"
  echo "scaled: $size: laun3 and the title drag reached, the clock shows above Mirel at 200x150"

  # The picture viewer (Picture12 at 3720, 2040) from the taskbar's "pic viewer": a click on the
  # file list's first row shows the picture in the view (at 2280, 480 in the panel, 425 pixels
  # wide); its horizontal bar's thumb dragged to the end moves it left by 640 - 425 pixels.
  e2e_click $(centre 4920 11040 1935 375)
  read -r fx fy <<<"$(on_display $(((3720 + 120 + 1000) / 15)) $(((2040 + 2520) / 15 + 9)))"
  sleep 0.5
  e2e_click "$fx" "$fy"
  view_x=$(((3720 + 2280) / 15)) view_y=$(((2040 + 480) / 15))
  expect_rgb "scaled-$size-viewer" $(on_display $((view_x + 300)) $((view_y + 120))) 220,30,30 "$size: the viewer does not show the picture"
  bar_y=$(((2040 + 480 + 5640 + 127) / 15))
  read -r sx sy <<<"$(on_display $((view_x + 24)) "$bar_y")"
  read -r ex _ <<<"$(on_display $((view_x + 430)) "$bar_y")"
  e2e_drag "$sx" "$sy" "$ex" "$sy"
  expect_rgb "scaled-$size-scrolled" $(on_display $((view_x + 300)) $((view_y + 120))) 30,160,40 "$size: the scroll bar did not move the picture"
  near "$(rgb "scaled-$size-scrolled" $(on_display $((view_x + 100)) $((view_y + 120))))" 220,30,30 ||
    e2e_fail "$size: the picture moved more than its excess over the view"
  echo "scaled: $size: the picture viewer's scroll bar moved the picture"
  e2e_cleanup
done

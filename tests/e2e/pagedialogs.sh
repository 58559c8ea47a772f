#!/usr/bin/env bash
# A page's script boxes on a real X server: a page looping on alert() shows its box inside the
# browser panel while the rest of the shell keeps working (the screen switch, "Menu", the
# panel's close box, which ends the box and the page); reopened, the browser shows its start
# page; after a few boxes in a row the box offers to stop the page, and a stopped page shows no
# more boxes and costs the shell nothing; a page that asks before it is left is left only when
# the person says so. The HTML editor's preview shows boxes the same way.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")

page="$E2E_WORK/loop.htm"
leave="$E2E_WORK/leave.htm"
printf '%s\n' '<html><body style="background:rgb(60,180,250)">' \
  '<script>onbeforeunload = (e) => { e.preventDefault(); e.returnValue = ""; };</script></body></html>' >"$leave"
printf '%s\n' '<html><body style="background:rgb(250,200,0)">' \
  '<script>onload = () => setTimeout(() => { for (let n = 1; ; ++n) alert("box " + n); }, 200);</script>' \
  '</body></html>' >"$page"

e2e_start_xvfb
"$folder/mirel" 2>"$E2E_WORK/stderr.log" &
shell=$!
e2e_track $shell
e2e_wait_window main 30 >/dev/null

# The browser panel lies at (480, 0); its view at (120, 840) inside, 14175 wide. The box lies
# 12 px below the view's top, 440 px wide and centred: its top border is black.
view_left=$(e2e_px $((480 + 120)))
view_top=$(e2e_px 840)
box_top=$((view_top + 12))
box_probe="512 $box_top"
page_probe="$((view_left + 40)) $((view_top + 500))"
orange=250,200,0
black=0,0,0

open_browser() { e2e_click $(e2e_centre 2880 11040 1935 375); }
go_to_page() {
  e2e_click $(e2e_centre 600 480 6375 285)      # int1
  e2e_type "$page"
  xdotool key Return
  e2e_wait_pixel dialogs-page $page_probe "$orange" 60
  e2e_wait_pixel dialogs-box $box_probe "$black" 30
}
# The box is gone: its border's place shows the page or the screen, not black.
expect_no_box() {
  local r g b
  read -r r g b <<<"$(e2e_pixel "$1" $box_probe)"
  ((r + g + b > 60)) || e2e_fail "$1: the box is still on show"
}
shell_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$shell/stat"; }

e2e_click $(e2e_centre 10080 4560 375 375)      # close the messenger, which lies above
open_browser
go_to_page

# The rest of the shell works while the box waits: the screen switch, back, and "Menu".
e2e_click $(e2e_centre 11880 10800 735 495)     # Screen 2
e2e_wait_window main2 10 >/dev/null
e2e_click $(e2e_centre 11160 10800 735 495)     # Screen 1
e2e_wait_window main 10 >/dev/null
e2e_wait_pixel dialogs-box-after-switch $box_probe "$black" 10
menu_probe="$(e2e_px $((13200 + 60))) $(e2e_px $((7440 + 60)))"
e2e_click $(e2e_centre 13080 $((10440 + 360)) 2175 375)   # "Menu"
e2e_wait_pixel dialogs-menu $menu_probe 224,224,224 10

# The panel's close box ends the box and the page; the next opening shows the start page.
e2e_click $(e2e_centre $((480 + 14040)) 0 375 375)        # clsmibw
sleep 1
expect_no_box dialogs-closed
open_browser
sleep 3
expect_no_box dialogs-reopened

# Boxes in a row: "OK" by a click on the box and Return, twice; the third offers to stop the
# page, at the left of its row of buttons.
go_to_page
for n in 1 2; do
  e2e_click 700 $((box_top + 8))
  xdotool key Return
  sleep 0.5
  e2e_wait_pixel "dialogs-box-$n" $box_probe "$black" 10
done
e2e_screenshot dialogs-offer
e2e_click 355 $((box_top + 71))                 # "このページを止める"
sleep 1
expect_no_box dialogs-stopped
# The stopped page asks nothing more, and the shell is idle: under a tenth of a second of its
# processor time in three seconds.
before=$(shell_cpu_ticks)
sleep 3
expect_no_box dialogs-still-stopped
used=$(($(shell_cpu_ticks) - before))
ticks=$(getconf CLK_TCK)
((used * 10 < ticks)) || e2e_fail "the shell used $used of $ticks ticks a second after the page was stopped"
# Another page loads in the same view.
e2e_click $(e2e_centre $((480 + 6840)) 9840 1575 375)   # hmu
sleep 3
e2e_screenshot dialogs-home
read -r r g b <<<"$(e2e_pixel dialogs-home-probe $page_probe)"
((r != 250 || g != 200)) || e2e_fail "the home page did not replace the stopped page"

# A page that asks before it is left: the box asks in the panel; Escape stays, Return leaves.
e2e_click $(e2e_centre 600 480 6375 285)      # int1
e2e_type "$leave"
xdotool key Return
e2e_wait_pixel dialogs-leave-page $page_probe 60,180,250 60
e2e_click 200 300                             # the page needs a click before it may ask
e2e_click $(e2e_centre $((480 + 6840)) 9840 1575 375)   # hmu
e2e_wait_pixel dialogs-leave-box $box_probe "$black" 30
e2e_click 700 $((box_top + 8))
xdotool key Escape
sleep 2
expect_no_box dialogs-stayed
e2e_wait_pixel dialogs-stayed-page $page_probe 60,180,250 5
e2e_click $(e2e_centre $((480 + 6840)) 9840 1575 375)   # hmu
e2e_wait_pixel dialogs-leave-box-again $box_probe "$black" 30
e2e_click 700 $((box_top + 8))
xdotool key Return
sleep 2
read -r r g b <<<"$(e2e_pixel dialogs-left $page_probe)"
((r != 60 || b != 250)) || e2e_fail "the page was not left after the box said yes"

# The screen said the page was stopped; its note's "OK" hides it.
e2e_wait_line "$E2E_WORK/stderr.log" "loop.htm was stopped" 5
e2e_click $(e2e_centre $((4200 + 2880)) $((4680 + 1665)) 1215 375)

# The HTML editor's preview shows the same boxes; its close box ends the box and the page.
e2e_click $(e2e_centre $((480 + 14040)) 0 375 375)        # close the browser
e2e_click $(e2e_centre 4920 10560 1935 375)               # "HTMLeditor", at (3000, 480)
e2e_click $(e2e_centre $((3000 + 120)) $((480 + 480)) 1815 375)   # eopn
e2e_answer_file_dialog Open "$page"
preview_box_top=$(($(e2e_px $((480 + 5160))) + 12))
e2e_wait_pixel dialogs-preview-box 512 "$preview_box_top" "$black" 60
e2e_click $(e2e_centre $((3000 + 9600)) 480 375 375)      # clhte
sleep 1
read -r r g b <<<"$(e2e_pixel dialogs-preview-closed 512 "$preview_box_top")"
((r + g + b > 60)) || e2e_fail "the preview's box outlived its panel"
echo "page dialogs e2e: ok"

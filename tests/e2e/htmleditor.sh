#!/usr/bin/env bash
# The HTML editor in the installed shell on a real X server: a page opened through the real
# dialog shows in the preview; an edit that is not saved leaves the preview on the stored page;
# once saved, the preview shows the new page.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
page="$E2E_WORK/page.htm"
red=220,30,30
green=30,160,40
printf '<html><body style="background:rgb(%s)"></body></html>\r\n' "$red" >"$page"

e2e_start_xvfb
"$folder/mirel" 2>"$E2E_WORK/stderr.log" &
e2e_track $!
e2e_wait_window main 30 >/dev/null

# The editor's panel lies at (3000, 480); the preview at (120, 5160) in it.
ex=3000
ey=480
preview_x=$(e2e_px $((ex + 120 + 4800)))
preview_y=$(e2e_px $((ey + 5160 + 2000)))

e2e_click $(e2e_centre 10080 4560 375 375)      # close the messenger, which lies above
e2e_click $(e2e_centre 4920 10560 1935 375)     # glink3, "HTMLeditor"

# Answers the real file dialog titled $1 with the path $2.
answer_dialog() {
  local dialog= _
  for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$dialog" ]] && break
    sleep 0.1
  done
  [[ -n "$dialog" ]] || { e2e_screenshot editor-no-dialog; e2e_fail "no '$1' dialog"; }
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  e2e_type "$2"
  xdotool key Return
}

e2e_click $(e2e_centre $((ex + 120)) $((ey + 480)) 1815 375)    # eopn
answer_dialog Open "$page"
e2e_wait_pixel editor-opened "$preview_x" "$preview_y" "$red" 60

# Edit without saving: the preview still shows the stored page.
e2e_click $(e2e_centre $((ex + 120)) $((ey + 960)) 9735 3735)   # hted
xdotool key ctrl+a
e2e_type "<html><body style=\"background:rgb($green)\"></body></html>"
e2e_click $(e2e_centre $((ex + 3960)) $((ey + 480)) 1815 375)   # eprev
# Give a wrong preview (the unsaved text) time to show before checking that it does not.
sleep 1
e2e_wait_pixel editor-unsaved-preview "$preview_x" "$preview_y" "$red" 10

# Save over the file, then preview: the new page.
e2e_click $(e2e_centre $((ex + 2040)) $((ey + 480)) 1815 375)   # esav
answer_dialog 'Save As' "$page"
# The dialog asks before it replaces a file: yes.
for _ in $(seq 100); do
  grep -q "$green" "$page" && break
  xdotool key alt+y
  sleep 0.2
done
grep -q "$green" "$page" || e2e_fail "the page was not saved: $(cat "$E2E_WORK/stderr.log")"
e2e_click $(e2e_centre $((ex + 3960)) $((ey + 480)) 1815 375)   # eprev
e2e_wait_pixel editor-saved-preview "$preview_x" "$preview_y" "$green" 30
echo "html editor e2e: ok"

#!/usr/bin/env bash
# The HTML editor in the installed shell on a real X server: a page opened through the real
# dialog shows in the preview; the preview reads the stored file, never the unsaved text (the
# file is changed behind the editor's back while the text box holds another edit, and the
# preview shows the file's change); once saved, the preview shows the new page.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
page="$E2E_WORK/page.htm"
red=220,30,30
green=30,160,40
blue=40,60,200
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

# Waits for a visible window named $1 other than the window $2 (optional); sets $dialog to it.
wait_dialog() {
  local _
  dialog=
  for _ in $(seq 300); do
    dialog=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -n 1 || true)
    [[ -n "$dialog" ]] && return 0
    sleep 0.1
  done
  e2e_screenshot editor-no-dialog
  e2e_fail "no '$1' window after 30 s"
}

e2e_click $(e2e_centre $((ex + 120)) $((ey + 480)) 1815 375)    # eopn
e2e_answer_file_dialog Open "$page"
e2e_wait_pixel editor-opened "$preview_x" "$preview_y" "$red" 60

# Edit without saving, while the file changes behind the editor's back: the preview shows the
# file as stored (blue), not the unsaved text (green).
e2e_click $(e2e_centre $((ex + 120)) $((ey + 960)) 9735 3735)   # hted
xdotool key ctrl+a
e2e_type "<html><body style=\"background:rgb($green)\"></body></html>"
printf '<html><body style="background:rgb(%s)"></body></html>\r\n' "$blue" >"$page.new"
mv "$page.new" "$page"
e2e_click $(e2e_centre $((ex + 3960)) $((ey + 480)) 1815 375)   # eprev
e2e_wait_pixel editor-unsaved-preview "$preview_x" "$preview_y" "$blue" 30

# Save over the file, then preview: the new page.
e2e_click $(e2e_centre $((ex + 2040)) $((ey + 480)) 1815 375)   # esav
wait_dialog 'Save As'
e2e_fill_file_dialog 'Save As' "$page"
# The dialog asks, in a window of its own name, before it replaces a file: yes.
wait_dialog 'Save As' "$dialog"
xdotool windowfocus --sync "$dialog"
xdotool key alt+y
e2e_wait_line "$page" "$green" 10
e2e_click $(e2e_centre $((ex + 3960)) $((ey + 480)) 1815 375)   # eprev
e2e_wait_pixel editor-saved-preview "$preview_x" "$preview_y" "$green" 30
echo "html editor e2e: ok"

#!/usr/bin/env bash
# The settings and shutdown panels in the installed shell on a real X server: "起動しない" on the
# other-settings page rewrites the message file, a write that cannot happen shows a note on the
# screen that "OK" closes, "on" shows the logo, and "shutdown Mirel" ends the shell.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
out="$E2E_WORK/out"


e2e_start_xvfb
"$folder/mirel" >"$out" 2>&1 &
e2e_track $!
pid=$!
e2e_wait_window main 30 >/dev/null

# The messenger (6480, 4560) lies above both panels: close it first.
e2e_click $(e2e_centre 10080 4560 375 375)
# "Menu" in the taskbar (0, 10440), then "mi control" in the menu panel (13200, 7440).
e2e_click $(e2e_centre 13080 10800 2175 375)
e2e_click $(e2e_centre 13320 9000 1935 375)
# The selector "その他" in the settings panel (3000, 1920); the page lies at (5280, 2760).
e2e_click $(e2e_centre 3120 4320 1935 375)
e2e_click $(e2e_centre 11040 4440 1215 255)   # nkido
for _ in $(seq 100); do
  [[ "$(od -An -c "$folder/sys/mes.misys" | tr -d ' \n')" == '"",0\r\n' ]] && break
  sleep 0.1
done
[[ "$(od -An -c "$folder/sys/mes.misys" | tr -d ' \n')" == '"",0\r\n' ]] ||
  e2e_fail "the message file holds: $(od -An -c "$folder/sys/mes.misys")"

# A folder in the message file's place: "起動する" cannot write, and a note says so on the
# screen. It keeps the settings page's buttons clear: its grey title lies at the top left
# corner (from 120, 120 in twips), over the white screen.
mv "$folder/sys/mes.misys" "$E2E_WORK/mes.misys"
mkdir "$folder/sys/mes.misys"
spot="$(e2e_px 720) $(e2e_px 300)"
before=$(e2e_pixel prefs-before-note $spot)
e2e_click $(e2e_centre 11040 4800 1215 255)   # kido
e2e_wait_line "$out" "the messenger start-up choice was not saved: cannot write $folder/sys/mes.misys"
for _ in $(seq 100); do
  note=$(e2e_pixel prefs-failure-note $spot)
  [[ "$note" != "$before" ]] && break
  sleep 0.1
done
read -r r g b <<<"$note"
((r >= 200 && r < 240 && g >= 200 && g < 240 && b >= 200 && b < 240)) ||
  e2e_fail "no failure note on the screen: $note where it was $before (see prefs-failure-note.png)"
e2e_click $(e2e_centre 3000 1785 1215 375)    # the note's "OK"
for _ in $(seq 100); do
  [[ "$(e2e_pixel prefs-note-closed $spot)" == "$before" ]] && break
  sleep 0.1
done
[[ "$(e2e_pixel prefs-note-closed $spot)" == "$before" ]] || e2e_fail "the failure note did not close"
rmdir "$folder/sys/mes.misys"
mv "$E2E_WORK/mes.misys" "$folder/sys/mes.misys"

e2e_click $(e2e_centre 10560 3000 735 255)    # logon
sleep 0.5
e2e_screenshot prefs-logo-shown

# Close the settings panel, which lies above the shutdown panel, then "shutdown Mirel".
e2e_click $(e2e_centre 12240 1920 375 375)
e2e_click $(e2e_centre 13080 10800 2175 375)
e2e_click $(e2e_centre 13320 9960 1935 375)
e2e_click $(e2e_centre 6240 4920 3855 375)
if ! e2e_wait_exit "$pid" 10; then
  e2e_screenshot prefs-shutdown-failed
  e2e_fail "the shell did not end after shutdown Mirel"
fi
echo "prefs e2e: ok"

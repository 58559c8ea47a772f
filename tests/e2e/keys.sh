#!/usr/bin/env bash
# The installed shell by keys alone, no mouse event: F10 and Down and Return open the launcher
# from the menu and Return starts a registered slot; F6 and Tab reach "mi-note" on the taskbar,
# the notepad takes typing and saves through the real dialog; Ctrl+F2 and Ctrl+F1 switch to
# Screen 2 and back; Alt+F4 opens the shutdown panel and Return on "Reboot Mirel" restarts it.
#   keys.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
marker="$E2E_WORK/marker.ran"
printf '#!/bin/sh\necho started > "%s"\n' "$marker" >"$E2E_WORK/marker"
chmod 755 "$E2E_WORK/marker"
printf '"marker","%s"\r\n' "$E2E_WORK/marker" >"$folder/sys/sys1.misys"
notes="$E2E_WORK/notes"
mkdir -p "$notes"

key() { xdotool key --delay 80 "$@"; }
grey=224,224,224
menu=($(e2e_px $((13200 + 2150))) $(e2e_px $((7440 + 2960))))

e2e_start_xvfb
"$folder/mirel" 2>>"$folder/stderr.log" &
e2e_track $!
e2e_wait_window main 30 >/dev/null

# --- the menu, the launcher, slot 1 ------------------------------------------------------------
key F10
e2e_wait_pixel keys-menu "${menu[@]}" "$grey"
key Down Return                       # "launcher": the focus lands on its close picture
key Tab Return                        # "soft 1"
e2e_wait_file "$marker" 10 "$folder/stderr.log"

# --- the notepad: type, save through the dialog ------------------------------------------------
# F6 goes to the taskbar (the bottom panel); its controls run fold, fold, the two switch boxes,
# "Menu", then "mi-note".
key F6 Tab Tab Tab Tab Tab Return     # the notepad opens with the focus on its close picture
key Tab                               # the text
e2e_type "typed by keys"
key ctrl+Tab Tab Tab Return           # leave the text: "new", "open", "save"
# The dialog takes the keyboard as it opens: its name box has the focus.
for i in $(seq 200); do
  xdotool search --onlyvisible --name 'Save' >/dev/null 2>&1 && break
  sleep 0.1
done
key ctrl+a
e2e_type "$notes/note.txt"
key Return
e2e_wait_file "$notes/note.txt" 10 "$folder/stderr.log"
e2e_expect_bytes "$notes/note.txt" 'typed by keys\r\n'

# --- Screen 2 and back -------------------------------------------------------------------------
key ctrl+F2
e2e_wait_window main2 10 >/dev/null
key ctrl+F1
for i in $(seq 50); do
  xdotool search --onlyvisible --name '^main2$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^main2$' >/dev/null 2>&1 && e2e_fail "Screen 2 still shows after Ctrl+F1"

# --- shutdown: Reboot Mirel --------------------------------------------------------------------
key alt+F4                            # the focus lands on the panel's close picture
e2e_screenshot keys-shutdown
key Tab Tab Return                    # "shutdown Mirel", "Reboot Mirel"
e2e_track "$(e2e_wait_restarted_shell "$folder")"
echo "e2e_keys: passed"

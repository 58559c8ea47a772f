#!/usr/bin/env bash
# The notepad and the messenger in the installed shell, by the mouse and the keyboard as a person
# uses them: a text typed into the notepad is saved through the real file dialog (the name typed
# into it), "new" empties the box, and opening the file brings the text back (saved once more to
# show what the box holds), a file of mixed line ends saved unchanged is written back byte for
# byte, and a file with LF line ends keeps them when edited and saved; then
# a message of two lines with a double quote is left in the messenger, "Reboot Mirel" restarts
# the shell, and the messenger shows the message at the start.
#   notepad.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
notes="$E2E_WORK/my notes"
mkdir -p "$notes"

start_shell() {
  "$folder/mirel" 2>>"$folder/stderr.log" &
  shell=$!
  e2e_track $shell
  e2e_wait_window main 30 >/dev/null
}

# Screen 1: the notepad panel at (3720, 3000), the messenger at (6480, 4560) above it.
notepad=(3720 3000)
text_spot=($(e2e_px $((3720 + 120 + 600))) $(e2e_px $((3000 + 720 + 300))))  # left of the messenger
button() { e2e_centre $((3720 + $1)) $((3000 + 5520)) 1575 375; }

e2e_start_xvfb
start_shell

# --- the notepad --------------------------------------------------------------------------------
e2e_click $(e2e_centre 2880 $((10440 + 120)) 1935 375)    # glink1 "mi-note"
e2e_click "${text_spot[@]}"
e2e_type "first line"
xdotool key Return
e2e_type "second, line"
e2e_screenshot notepad-typed
e2e_click $(button 3480)                               # savt
e2e_answer_file_dialog 'Save As' "$notes/note.txt" notepad-save-dialog
e2e_wait_file "$notes/note.txt" 10 "$folder/stderr.log"
e2e_expect_bytes "$notes/note.txt" 'first line\r\nsecond, line\r\n'

e2e_click $(button 120)                                # nw
e2e_screenshot notepad-new
e2e_click $(button 1800)                               # opnt
e2e_answer_file_dialog 'Open' "$notes/note.txt" notepad-open-dialog
e2e_screenshot notepad-opened
e2e_click $(button 3480)
e2e_answer_file_dialog 'Save As' "$notes/again.txt" notepad-save-again-dialog
e2e_wait_file "$notes/again.txt" 10 "$folder/stderr.log"
e2e_expect_bytes "$notes/again.txt" 'first line\r\nsecond, line\r\n'

# A file of mixed line ends, opened and saved unchanged, is written back byte for byte.
printf 'one\r\ntwo\nthree\n' >"$notes/mixed.txt"
e2e_click $(button 1800)
e2e_answer_file_dialog 'Open' "$notes/mixed.txt" notepad-open-mixed-dialog
e2e_click $(button 3480)
e2e_answer_file_dialog 'Save As' "$notes/mixed-saved.txt" notepad-save-mixed-dialog
e2e_wait_file "$notes/mixed-saved.txt" 10 "$folder/stderr.log"
e2e_expect_bytes "$notes/mixed-saved.txt" 'one\r\ntwo\nthree\n'

# A file with LF line ends, one character typed at its start and saved: its lines still end in
# LF, and nothing follows the last one but its own LF.
printf 'one\ntwo\nthree\n' >"$notes/unix.txt"
e2e_click $(button 1800)
e2e_answer_file_dialog 'Open' "$notes/unix.txt" notepad-open-unix-dialog
e2e_click "${text_spot[@]}"
xdotool key ctrl+Home
e2e_type "X"
e2e_click $(button 3480)
e2e_answer_file_dialog 'Save As' "$notes/unix-edited.txt" notepad-save-unix-dialog
e2e_wait_file "$notes/unix-edited.txt" 10 "$folder/stderr.log"
e2e_expect_bytes "$notes/unix-edited.txt" 'Xone\ntwo\nthree\n'
e2e_click $(e2e_centre $((3720 + 8040)) 3000 375 375)   # clsmint

# --- the messenger ------------------------------------------------------------------------------
e2e_click $(e2e_centre $((6480 + 120)) $((4560 + 480)) 3735 1455)  # mesb
e2e_type "see you"
xdotool key Return
e2e_type 'say "hi"'
e2e_click $(e2e_centre $((6480 + 120)) $((4560 + 2040)) 2775 255)  # mesw
e2e_wait_line "$folder/sys/mes.misys" 'hi'
e2e_expect_bytes "$folder/sys/mes.misys" '"see you\r\nsay ""hi""",1\r\n'
e2e_screenshot messenger-left
e2e_click $(e2e_centre $((6480 + 3600)) 4560 375 375)   # mscls, off the shutdown panel

# --- Reboot Mirel -------------------------------------------------------------------------------
e2e_click $(e2e_centre 13080 10800 2175 375)            # "Menu"
e2e_click $(e2e_centre 13320 9960 1935 375)             # "shutdown"
e2e_click $(e2e_centre 6240 5400 3855 375)              # "Reboot Mirel"
e2e_wait_exit $shell 10 || e2e_fail "the shell still runs after Reboot Mirel"
new_shell=$(e2e_wait_restarted_shell "$folder")
e2e_track "$new_shell"
e2e_wait_window main 30 >/dev/null

# The messenger is back with the message: its grey title, and text drawn in its box where an
# empty box is white.
inside="$(e2e_px $((3735 - 120)))x$(e2e_px 600)+$(e2e_px $((6480 + 180)))+$(e2e_px $((4560 + 540)))"
for _ in $(seq 100); do
  e2e_screenshot messenger-after-reboot
  title=$(convert "$E2E_ARTIFACTS/messenger-after-reboot.png" -format "%[fx:int(255*p{$(e2e_px 6600),$(e2e_px 4650)}.r)]" info:)
  ink=$(convert "$E2E_ARTIFACTS/messenger-after-reboot.png" -crop "$inside" -format "%[fx:mean<0.97]" info:)
  grey=$((title > 215 && title < 240))  # 0xE0 on a 16-bit display
  [[ "$grey" == 1 && "$ink" == 1 ]] && break
  sleep 0.2
done
[[ "$grey" == 1 ]] || e2e_fail "no messenger after Reboot Mirel (title pixel $title)"
[[ "$ink" == 1 ]] || e2e_fail "the messenger's box is empty after Reboot Mirel"
echo "notepad e2e: ok"

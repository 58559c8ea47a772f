#!/usr/bin/env bash
# Printing from the installed shell loads the print module at the first print: before it the
# shell holds no print library; the notepad's "print" then shows the print dialog, which with
# no printer set up offers "Print to File" into print.pdf in the home folder, and accepting it
# writes the text there.
#   print.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
# No messenger over the notepad.
printf '"",0\r\n' >"$folder/sys/mes.misys"
home="$E2E_WORK/home"
mkdir -p "$home"

print_libraries() { grep -cE 'libQt6PrintSupport|libcups' "/proc/$1/maps" || true; }

e2e_start_xvfb
HOME="$home" "$folder/mirel" 2>"$E2E_WORK/stderr.log" &
shell=$!
e2e_track $shell
e2e_wait_window main 30 >/dev/null
[[ "$(print_libraries $shell)" == 0 ]] || e2e_fail "the print libraries were loaded before the first print"

# "mi-note" in the taskbar (0, 10440) opens the notepad at (3720, 3000).
e2e_click $(e2e_centre 2880 $((10440 + 120)) 1935 375)
e2e_click $(e2e_centre $((3720 + 120)) $((3000 + 720)) 8175 4695)
e2e_type "printed through the module"
e2e_click $(e2e_centre $((3720 + 5160)) $((3000 + 5520)) 1575 375)

dialog=$(e2e_wait_window Print 30)
[[ "$(print_libraries $shell)" != 0 ]] || e2e_fail "the print dialog showed without the print libraries"
e2e_screenshot print-dialog
# No window manager here: the dialog takes the keyboard when it is given it.
xdotool windowfocus --sync "$dialog"
xdotool key Return

pdf="$home/print.pdf"
for _ in $(seq 200); do
  [[ -s "$pdf" ]] && break
  sleep 0.1
done
[[ -s "$pdf" ]] || {
  e2e_screenshot print-no-pdf
  e2e_fail "no $pdf; the home folder holds: $(ls "$home"); $(cat "$E2E_WORK/stderr.log")"
}
# The file is written whole before it is closed: wait until it ends as a PDF does.
for _ in $(seq 100); do
  grep -q '%%EOF' < <(tail -c 64 "$pdf") && break
  sleep 0.1
done
[[ "$(head -c 5 "$pdf")" == "%PDF-" ]] && grep -q '%%EOF' < <(tail -c 64 "$pdf") || e2e_fail "$pdf is not a whole PDF"
kill -0 $shell 2>/dev/null || e2e_fail "the shell ended while printing"
echo "print e2e: ok ($(basename "$pdf"))"

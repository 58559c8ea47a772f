#!/usr/bin/env bash
# The installed reset tool, clicked on a private Xvfb, rewrites the twelve settings files of
# the folder it lives in and ends; Return on its focused button does the same.
#   cfgreset.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1

folder=$(e2e_install "$build")
sys=$folder/sys
printf '"editor","/usr/bin/editor --new-window"\r\n' >"$sys/sys1.misys"
printf '"1","/home/me/picture.png"\r\n' >"$sys/sysbgp.misys"
rm -f "$sys/mes.misys" "$sys/sys4.misys"

e2e_start_xvfb
"$sys/cfgreset" &
tool=$!
e2e_track "$tool"
window=$(e2e_wait_window "設定ファイル初期化  deskpane用")
e2e_screenshot cfgreset
# The button: 120, 1560; 5175 × 375 twips inside the window.
e2e_click_in_window "$window" $(((120 + 5175 / 2) / 15)) $(((1560 + 375 / 2) / 15))
e2e_wait_exit "$tool" 10 || e2e_fail "the tool did not end after the reset"

e2e_expect_bytes "$sys/mes.misys" '"",1\r\n'
e2e_expect_bytes "$sys/sys1.misys" '" no","no path"\r\n'
for n in 2 3 4 5 6; do e2e_expect_bytes "$sys/sys$n.misys" '"no","no path"\r\n'; done
for w in sysbgf1 sysbgf2 sysbgab1 sysbgab2 sysbgp; do e2e_expect_bytes "$sys/$w.misys" '"0","no path"\r\n'; done
echo "cfgreset: the twelve files were reset"

# Starts the tool at PATH and presses Return on its focused button; it must end.
reset_by_keyboard() {
  "$1" &
  tool=$!
  e2e_track "$tool"
  window=$(e2e_wait_window "設定ファイル初期化  deskpane用")
  xdotool windowfocus --sync "$window" key Return
  e2e_wait_exit "$tool" 10 || e2e_fail "Return on the focused button of $1 did not reset"
}

# Again, by keyboard: the button has the focus, and Return presses it.
printf '"editor","/usr/bin/editor"\r\n' >"$sys/sys2.misys"
reset_by_keyboard "$sys/cfgreset"
e2e_expect_bytes "$sys/sys2.misys" '"no","no path"\r\n'
echo "cfgreset: Return pressed the focused button"

# Copied into a folder of its own (not named sys), it resets the files of that folder.
elsewhere="$E2E_WORK/my copy"
mkdir -p "$elsewhere"
cp "$sys/cfgreset" "$elsewhere/"
printf '"editor","/usr/bin/editor"\r\n' >"$elsewhere/sys5.misys"
printf '"editor","/usr/bin/editor"\r\n' >"$sys/sys5.misys"
reset_by_keyboard "$elsewhere/cfgreset"
e2e_expect_bytes "$elsewhere/sys5.misys" '"no","no path"\r\n'
e2e_expect_bytes "$elsewhere/mes.misys" '"",1\r\n'
e2e_expect_bytes "$sys/sys5.misys" '"editor","/usr/bin/editor"\r\n'
echo "cfgreset: a copy elsewhere reset its own folder"

# The shared install's tool whose person's folder cannot be laid out says why in a window.
touch "$folder/shared-install"
printf 'not a folder' >"$E2E_WORK/a file"
XDG_DATA_HOME="$E2E_WORK/a file" "$sys/cfgreset" 2>"$E2E_WORK/refusal.log" &
tool=$!
e2e_track "$tool"
window=$(e2e_wait_window "設定ファイル初期化")
e2e_screenshot cfgreset-refusal
# Its "OK": 3000, 1920; 1215 × 375 twips inside the window.
e2e_click_in_window "$window" $(((3000 + 1215 / 2) / 15)) $(((1920 + 375 / 2) / 15))
e2e_wait_exit "$tool" 10 || e2e_fail "the refusal window's OK did not end the tool"
grep -q "cannot lay out your program folder: cannot make the folder $E2E_WORK/a file/mirel" "$E2E_WORK/refusal.log" \
  || e2e_fail "no reason on standard error: $(cat "$E2E_WORK/refusal.log")"
e2e_expect_bytes "$sys/sys5.misys" '"editor","/usr/bin/editor"\r\n'
echo "cfgreset: a refusal is shown in a window"

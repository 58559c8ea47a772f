#!/usr/bin/env bash
# Run by tests/package/run as a person, with the package installed: the installed `mirel
# --session` on Xvfb with openbox; "Reboot Mirel"; then the package test reinstalls the package
# while the session runs (this script writes FLAGS/rebooted and waits for FLAGS/reinstalled),
# and the session and its shell go on; "Reboot Mirel" once more brings a shell of the new files,
# and "shutdown Mirel" ends the session.
#   session.sh FLAGS
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
flags=$1
log=$E2E_WORK/session.log

shutdown_choice() { # "Menu", "shutdown", then the choice at this top inside the shutdown panel
  e2e_click $(e2e_centre 13080 10800 2175 375)
  e2e_click $(e2e_centre 13320 9960 1935 375)
  e2e_click $(e2e_centre 6240 $((4320 + $1)) 3855 375)
}
reboot() { # prints the new shell
  shutdown_choice 1080
  local shell
  shell=$(e2e_session_shell "$script" "$1")
  e2e_wait_window main 30 >/dev/null
  sleep 1
  echo "$shell"
}

e2e_start_xvfb
MIREL_WINDOW_MANAGER=openbox mirel --session >"$log" 2>&1 &
session=$!
e2e_track $session
script=$(e2e_session_script $session)
shell=$(e2e_session_shell "$script")
e2e_wait_window main 60 >/dev/null
sleep 1
shell=$(reboot "$shell")
echo "package session: Reboot Mirel brought a new shell"

touch "$flags/rebooted"
for _ in $(seq 1200); do
  [[ -e "$flags/reinstalled" ]] && break
  sleep 0.1
done
[[ -e "$flags/reinstalled" ]] || e2e_fail "the package was not reinstalled"
sleep 2
kill -0 "$session" 2>/dev/null || e2e_fail "the session ended with the reinstall: $(cat "$log")"
kill -0 "$shell" 2>/dev/null || e2e_fail "the shell ended with the reinstall: $(cat "$log")"
[[ "$(readlink "/proc/$shell/exe")" == *"(deleted)" ]] || e2e_fail "the reinstall did not replace the running shell's file"
echo "package session: the session and its shell go on after the reinstall"

shell=$(reboot "$shell")
[[ "$(readlink "/proc/$shell/exe")" == /usr/lib/mirel/mirel ]] || e2e_fail "the new shell is not the installed one"
shutdown_choice 600
e2e_wait_exit $session 20 || e2e_fail "the session still runs after shutdown Mirel: $(cat "$log")"
echo "package session: ok"

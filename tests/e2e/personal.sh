#!/usr/bin/env bash
# A shared install on a private Xvfb: a person with an empty home starts the shell, gets a
# program folder of their own with the twelve settings files, reaches Screen 1, and a setting
# changed from the settings panel lands in their folder; the install and another person's
# folder stay as they were.
#   personal.sh BUILD_DIR                   installs the build into a read-only, shared folder
#   personal.sh --installed DIR [COMMAND]   uses an install that is there (the package's) and
#                                           starts COMMAND (default DIR/mirel)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if [[ "$1" == "--installed" ]]; then
  install=$2
  start=${3:-$install/mirel}
else
  install=$(e2e_install "$1")
  touch "$install/shared-install"
  chmod -R a-w "$install"
  trap 'chmod -R u+w "$install"; e2e_exit' EXIT
  start=$install/mirel
fi
install_listing() { (cd "$install" && find . -printf '%p %y %s %T@\n' | sort); }
before=$(install_listing)

# The person whose run this is, and another one who laid out their folder earlier.
ann=${PERSON_HOME:-$E2E_WORK/ann}
mkdir -p "$ann"
[[ -z "$(ls -A "$ann")" ]] || e2e_fail "the home $ann is not empty"
bob=$E2E_WORK/bob
mkdir -p "$bob/.local/share/mirel/sys"
printf '"Editor","/usr/bin/editor"\r\n' >"$bob/.local/share/mirel/sys/sys1.misys"
bob_before=$(cd "$bob" && find . -printf '%p %y %s %T@\n' | sort)


e2e_start_xvfb
out=$E2E_WORK/out
env -u XDG_DATA_HOME HOME="$ann" "$start" >"$out" 2>&1 &
pid=$!
e2e_track $pid
e2e_wait_window main 60 >/dev/null
e2e_screenshot personal-screen1

own=$ann/.local/share/mirel
count=$(find "$own/sys" -maxdepth 1 -type f -name '*.misys' | wc -l)
((count == 12)) || e2e_fail "$own/sys holds $count settings files, not twelve: $(ls -l "$own/sys")"
e2e_expect_bytes "$own/sys/sys1.misys" '" no","no path"\r\n'
for program in mirel mireboot.exe sys/cfgreset usr/saver.exe; do
  [[ -L "$own/$program" && -x "$own/$program" ]] || e2e_fail "$own/$program does not lead to the installed program"
done
[[ -d "$own/url" && -d "$own/usr" ]] || e2e_fail "url/ or usr/ missing in $own"
echo "personal: $own laid out with the twelve settings files; Screen 1 shows"

# The messenger (6480, 4560) lies above both panels: close it first. Then "Menu", "mi control",
# the selector "その他" and "起動しない", which rewrites the message file.
e2e_click $(e2e_centre 10080 4560 375 375)
e2e_click $(e2e_centre 13080 10800 2175 375)
e2e_click $(e2e_centre 13320 9000 1935 375)
e2e_click $(e2e_centre 3120 4320 1935 375)
e2e_click $(e2e_centre 11040 4440 1215 255)
for _ in $(seq 100); do
  [[ "$(od -An -c "$own/sys/mes.misys" | tr -d ' \n')" == '"",0\r\n' ]] && break
  sleep 0.1
done
e2e_expect_bytes "$own/sys/mes.misys" '"",0\r\n'
[[ ! -L "$own/sys/mes.misys" ]] || e2e_fail "the message file is still a link"
echo "personal: the setting from the panel landed in $own"

# Close the settings panel, then "shutdown Mirel".
e2e_click $(e2e_centre 12240 1920 375 375)
e2e_click $(e2e_centre 13080 10800 2175 375)
e2e_click $(e2e_centre 13320 9960 1935 375)
e2e_click $(e2e_centre 6240 4920 3855 375)
e2e_wait_exit "$pid" 10 || e2e_fail "the shell did not end after shutdown Mirel"

[[ "$(install_listing)" == "$before" ]] || e2e_fail "the install changed: $(diff <(echo "$before") <(install_listing))"
e2e_expect_bytes "$install/sys/mes.misys" '"",1\r\n'
[[ "$(cd "$bob" && find . -printf '%p %y %s %T@\n' | sort)" == "$bob_before" ]] ||
  e2e_fail "another person's folder changed"
echo "personal e2e: ok"

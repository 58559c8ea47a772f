#!/usr/bin/env bash
# The installed shell starts with only what its start needs: neither its program file (ldd) nor
# the running shell with Screen 1 shown (/proc/PID/maps) holds the multimedia, print or web
# engine libraries. Those load later, in the sound player, the print module and the web module.
#   libraries.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")

rare='libQt6Multimedia|libQt6PrintSupport|libQt6WebEngine|libQt6Network|libpulse|libsndfile|libcups|libkrb5|libgssapi'

# The pattern finds what it looks for: the print module does link the print libraries.
[[ -f "$folder/mirelprint.so" ]] || e2e_fail "the install has no print module"
module=$(ldd "$folder/mirelprint.so")
grep -qE "$rare" <<<"$module" || e2e_fail "the print module links no print library: the check is blind"

found=$(ldd "$folder/mirel" | grep -E "$rare" || true)
[[ -z "$found" ]] || e2e_fail "the shell program links libraries its start does not need:"$'\n'"$found"

e2e_start_xvfb
"$folder/mirel" 2>"$E2E_WORK/stderr.log" &
shell=$!
e2e_track $shell
e2e_wait_window main 30 >/dev/null
sleep 1
[[ -r /proc/$shell/maps ]] || e2e_fail "the shell ended after Screen 1 showed: $(cat "$E2E_WORK/stderr.log")"
found=$(grep -oE "/[^ ]*($rare)[^ ]*" "/proc/$shell/maps" | sort -u || true)
[[ -z "$found" ]] || e2e_fail "with Screen 1 shown the shell has loaded:"$'\n'"$found"
echo "libraries e2e: ok ($(ldd "$folder/mirel" | wc -l) libraries linked, none of the rare ones)"

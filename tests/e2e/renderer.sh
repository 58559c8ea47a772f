#!/usr/bin/env bash
# The renderer on a real X server: a full-screen form shows, a click reaches its label, typing
# reaches its text box, a title drag moves its panel, a press on the bare form reaches the
# form, and a click on "end" ends the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$1
out="$E2E_WORK/out"

e2e_start_xvfb
"$program" >"$out" 2>/dev/null &
e2e_track $!
pid=$!
e2e_wait_window main >/dev/null
e2e_wait_line "$out" '^ready$'

e2e_click $(($(e2e_px 1500) + 20)) $(($(e2e_px 1500) + 10))
e2e_wait_line "$out" '^click hello$'

e2e_click $(($(e2e_px 1500) + 20)) $(($(e2e_px 3000) + 10))
e2e_type "ab"
e2e_wait_line "$out" '^text ab$'

# The title lies at (500, 100) px; a drag of 60 px right and 90 px down in one move takes the
# panel the whole way.
e2e_drag 540 110 600 200
e2e_click 900 700 3
e2e_wait_line "$out" '^surface 2 13500,10500$'
e2e_wait_line "$out" '^panel 8400,2850$'
e2e_screenshot renderer-after-drag

e2e_click $(($(e2e_px 1500) + 20)) $(($(e2e_px 9000) + 10))
e2e_wait_line "$out" '^end$'
e2e_wait_exit "$pid" 5 || e2e_fail "the program did not end"
echo "renderer e2e: ok"

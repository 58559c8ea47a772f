#!/usr/bin/env bash
# Runs the screen saver and the catching game (a game under way) for a while on a private Xvfb
# and reports the share of one core each used, from the process's user and system time in
# /proc/<pid>/stat. Fails when a program goes over the budget.
#
#   bench/games/cpu-share.sh SAVER TINYPLAY1 [SECONDS] [BUDGET_PERCENT]
set -euo pipefail

saver=$1
catchgame=$2
seconds=${3:-30}
budget=${4:-2}

source "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_start_xvfb

clock_ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks (fields 14 and 15; the name in field 2 has no spaces).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure NAME PID: the share of one core PID uses over $seconds seconds.
measure() {
  local name=$1 pid=$2 before after share
  before=$(cpu_ticks "$pid")
  sleep "$seconds"
  after=$(cpu_ticks "$pid")
  share=$(awk -v d=$((after - before)) -v hz="$clock_ticks" -v s="$seconds" \
    'BEGIN { printf "%.2f", 100 * d / hz / s }')
  echo "$name: ${share} % of one core over ${seconds} s (budget ${budget} %)"
  awk -v a="$share" -v b="$budget" 'BEGIN { exit !(a < b) }'
}

status=0

"$saver" >/dev/null 2>&1 &
saver_pid=$!
e2e_track "$saver_pid"
sleep 2
measure saver "$saver_pid" || status=1
kill "$saver_pid"

"$catchgame" >/dev/null 2>&1 &
catch_pid=$!
e2e_track "$catch_pid"
sleep 2
# The start window is centred; its title picture, which starts a game, is just below the middle.
xdotool mousemove 512 400 click 1
sleep 1
measure tinyplay1 "$catch_pid" || status=1

exit $status

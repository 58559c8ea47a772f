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

display=
for n in $(seq 90 140); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=:$n; break; fi
done
[[ -n $display ]] || { echo "cpu-share: no free display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1024x768x16 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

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
pids+=($!)
sleep 2
measure saver "${pids[-1]}" || status=1
kill "${pids[-1]}"

"$catchgame" >/dev/null 2>&1 &
pids+=($!)
sleep 2
# The start window is centred; its title picture, which starts a game, is just below the middle.
xdotool mousemove 512 400 click 1
sleep 1
measure tinyplay1 "${pids[-1]}" || status=1

exit $status

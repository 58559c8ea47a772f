# Helpers for the end-to-end runs of the small programs: a private Xvfb, a program folder
# installed from the build, windows found by process, clicks, screenshots and byte checks.
# Sourced by the scripts beside it; everything started here is stopped when the script ends.

e2e_pids=()
e2e_dirs=()
e2e_cleanup() {
  for p in "${e2e_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for d in "${e2e_dirs[@]}"; do rm -rf "$d"; done
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A private Xvfb at 1024 × 768 × 16 on a free display number; sets DISPLAY.
start_xvfb() {
  local n
  for n in $(seq 100 199); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1024x768x16 -nolisten tcp >/dev/null 2>&1 &
    e2e_pids+=($!)
    export DISPLAY=:$n
    for _ in $(seq 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "${e2e_pids[-1]}" 2>/dev/null || break # lost the race for this number
      sleep 0.05
    done
  done
  fail "no Xvfb could start"
}

# Installs the build into a fresh folder and prints the folder.
install_program_folder() {
  local folder
  folder=$(mktemp -d /tmp/mirel-e2e-XXXXXX)
  e2e_dirs+=("$folder")
  cmake --install "$1" --prefix "$folder" >/dev/null || fail "cmake --install failed"
  echo "$folder"
}

# Waits until the process shows a window and prints the window's id.
wait_for_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$1" 2>/dev/null || fail "process $1 ended before it showed a window"
    sleep 0.1
  done
  fail "process $1 showed no window"
}

# Clicks the left button at a pixel place inside a window's client area.
click_in_window() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# Waits up to SECONDS for a process to end; fails (returns 1) if it is still there.
wait_for_exit() {
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  return 1
}

# A screenshot of the whole display, kept for a person to look at.
screenshot() {
  local dir=${E2E_ARTIFACTS:-$build/e2e-artifacts}
  mkdir -p "$dir"
  import -window root "$dir/$1.png"
}

# The file holds exactly the bytes printf makes of FORMAT.
expect_bytes() {
  local expected actual
  expected=$(printf "$2" | od -An -c)
  actual=$(od -An -c "$1" 2>/dev/null) || fail "$1 is missing"
  [[ "$expected" == "$actual" ]] || fail "$1 holds$actual instead of$expected"
}

# What the end-to-end runs of the small programs add to lib.sh: a program folder installed from
# the build, clicks inside a window, waiting for a program to end, and byte checks of files.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

e2e_dirs=()
e2e_remove_dirs() {
  e2e_cleanup
  local d
  for d in "${e2e_dirs[@]}"; do rm -rf "$d"; done
}
trap e2e_remove_dirs EXIT

# Installs the build into a fresh folder and prints the folder.
install_program_folder() {
  local folder
  folder=$(mktemp -d /tmp/mirel-e2e-XXXXXX)
  e2e_dirs+=("$folder")
  cmake --install "$1" --prefix "$folder" >/dev/null || e2e_fail "cmake --install failed"
  echo "$folder"
}

# Clicks the left button at a pixel place inside a window's client area.
click_in_window() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  e2e_click $((X + $2)) $((Y + $3))
}

# Waits up to SECONDS for a process to end; returns 1 if it is still there.
wait_for_exit() {
  local i
  for i in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  return 1
}

# The file holds exactly the bytes printf makes of FORMAT.
expect_bytes() {
  local expected actual
  expected=$(printf "$2" | od -An -c)
  actual=$(od -An -c "$1" 2>/dev/null) || e2e_fail "$1 is missing"
  [[ "$expected" == "$actual" ]] || e2e_fail "$1 holds$actual instead of$expected"
}

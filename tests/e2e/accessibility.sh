#!/usr/bin/env bash
# Screen 1 of the installed shell as a screen reader finds it on the accessibility bus (a
# private session bus, which starts the accessibility bus and its registry when first asked):
# every control that shows at start and reacts to a click, as the forms themselves list them
# (formdump), is a push button of the same name with a press action, and no other push button
# is there; pressing "Menu" through the bus opens the menu panel on the screen, and pressing its
# "launcher" brings the launcher panel onto the bus; with every panel that holds no web page
# opened through the bus, the bus again holds exactly formdump's clickable controls. Given a
# larger screen, where the desktop is drawn scaled in the middle of a frame, the frame is the
# window "Screen 1" and the same controls are on the bus, up to the launcher (the pixel checks
# and the rest belong to the plain display).
#   accessibility.sh BUILD_DIR FORMDUMP [SCREEN]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
formdump=$2
screen=${3:-1024x768x16}
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own Python, which has the accessibility bindings.
py=/usr/bin/python3
folder=$(e2e_install "$build")

# formdump's rows: form, name, kind, place, visible, caption, showing, click, name read.
"$formdump" >"$E2E_WORK/forms" 2>/dev/null
# A list or a text box with a Click handler keeps its own role (the picture viewer's file list).
clickable() {
  awk -F'\t' -v form="$1" '$1 == form && $10 == 1 && $11 == 1 && $3 !~ /list|listbox|textbox/ { print $12 }' \
    "$E2E_WORK/forms"
}
clickable main >"$E2E_WORK/clickable"
clickable open:main >"$E2E_WORK/clickable-open"
[[ -s "$E2E_WORK/clickable" && -s "$E2E_WORK/clickable-open" ]] || e2e_fail "formdump lists no clickable control on Screen 1"

e2e_start_xvfb "$screen"
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$E2E_WORK/bus"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$E2E_WORK/bus")
e2e_track "$(sed -n 2p "$E2E_WORK/bus")"
# Qt offers its interfaces to the bus only when a screen reader runs, or when told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$folder/mirel" 2>>"$E2E_WORK/stderr.log" &
e2e_track $!
e2e_wait_window main 30 >/dev/null
e2e_screenshot accessibility-start

"$py" "$here/atspi_screen.py" count "$E2E_WORK/clickable" || e2e_fail "Screen 1 on the bus differs from the forms"

plain=0
[[ "$screen" != 1024x768x* ]] || plain=1
# A pixel of the menu panel clear of its entries (the box at 13200, 7440, 2240 × 3015).
menu=($(e2e_px $((13200 + 2150))) $(e2e_px $((7440 + 2960))))
((!plain)) || [[ "$(e2e_rgb accessibility-start "${menu[@]}")" != "224,224,224" ]] ||
  e2e_fail "the menu shows before Menu is pressed"
"$py" "$here/atspi_screen.py" press "Menu"
((!plain)) || e2e_wait_pixel accessibility-menu "${menu[@]}" 224,224,224
"$py" "$here/atspi_screen.py" wait "Explorer"
# A panel that shows appears: the menu's "launcher" opens it, close picture and slots with it.
"$py" "$here/atspi_screen.py" press "launcher"
"$py" "$here/atspi_screen.py" wait "閉じる launcher"
"$py" "$here/atspi_screen.py" wait " no"               # slot 1, unregistered
if ((!plain)); then
  echo "e2e_accessibility ($screen): passed"
  exit 0
fi

# Every other panel that holds no web page, opened through the bus as formdump's "open:main"
# opens them: then every clickable control of them is on the bus too.
for entry in "Win softs" "mi control" "info" "shutdown"; do
  "$py" "$here/atspi_screen.py" press "Menu"
  "$py" "$here/atspi_screen.py" wait "$entry"
  "$py" "$here/atspi_screen.py" press "$entry"
done
for quick in "mi-note" "pic viewer" "sound test"; do
  "$py" "$here/atspi_screen.py" press "$quick"
done
for title in "Windows softs" "mi control" "infomation" "shutdown" "mi-notepad" "Picture Viewer" "Sound tester"; do
  "$py" "$here/atspi_screen.py" wait "閉じる $title"
done
e2e_screenshot accessibility-open
"$py" "$here/atspi_screen.py" count "$E2E_WORK/clickable-open" || e2e_fail "Screen 1 with its panels open differs on the bus"

# The browser brings the web engine's own objects beside the shell's (the engine asks for
# interfaces of objects that carry no type information): with a page shown and clicked, the
# shell still answers on the bus.
"$py" "$here/atspi_screen.py" press "mi-browser"
"$py" "$here/atspi_screen.py" wait "閉じる mi-browser"
sleep 2
e2e_click $(e2e_centre $((480 + 120)) 840 14175 8895)
sleep 1
"$py" "$here/atspi_screen.py" press "閉じる mi-browser"
"$py" "$here/atspi_screen.py" press "Menu"
"$py" "$here/atspi_screen.py" wait "Explorer"
echo "e2e_accessibility: passed"

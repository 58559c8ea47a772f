#!/usr/bin/env bash
# The browser in the installed shell on a real X server and a local web server: the start page
# shows at the first opening; an address typed and entered loads its page; a link, "back" and
# "next" move through the pages, and so do Alt+Left and Alt+Right; F5 loads again; the address shown is kept in a .miurl file through the real
# save dialog and loads again through the real open dialog.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")

# Three small pages with titles and links, served on 127.0.0.1.
site="$E2E_WORK/site"
mkdir -p "$site"
for p in a b c; do
  next=$([[ $p == a ]] && echo b || echo c)
  printf '<html><head><title>Page %s</title></head><body style="background:#ffffc0">
<a href="%s.html" style="display:block;height:300px;font-size:40px;background:#c0ffc0">to page %s</a>
<h1>Page %s</h1></body></html>\n' "$p" "$next" "$next" "$p" >"$site/$p.html"
done
e2e_serve "$site" "$E2E_WORK/http.log"
base=$E2E_SERVED

# Waits (generously: the engine starts its own processes) for the server to be asked for a page.
wait_request() { e2e_wait_line "$E2E_WORK/http.log" "\"GET /$1 " 60; }
requests() { grep -c "\"GET /$1 " "$E2E_WORK/http.log" || true; }

e2e_start_xvfb
"$folder/mirel" 2>"$E2E_WORK/stderr.log" &
e2e_track $!
e2e_wait_window main 30 >/dev/null

# The messenger lies above the browser: close it, then "mi-browser" in the taskbar.
e2e_click $(e2e_centre 10080 4560 375 375)
e2e_click $(e2e_centre 2880 11040 1935 375)

# The start page, a file of the program folder, is drawn: the view is not one plain colour.
colours=0
for _ in $(seq 600); do
  import -window root -crop 900x560+60+70 "$E2E_WORK/view.png" 2>/dev/null || true
  colours=$(identify -format '%k' "$E2E_WORK/view.png" 2>/dev/null || echo 0)
  [[ $colours -gt 4 ]] && break
  sleep 0.1
done
e2e_screenshot browser-start-page
[[ $colours -gt 4 ]] || e2e_fail "the start page did not show: $(cat "$E2E_WORK/stderr.log")"

# An address typed into int1 and Enter.
e2e_click $(e2e_centre 600 480 6375 285)
e2e_type "$base/a.html"
xdotool key Return
wait_request a.html

# Keeps the address shown (pri) in a file through the real save dialog, again until the file
# holds the expected address: the timers bring pri up to date within a second or two.
keep() {
  rm -f "$1"
  e2e_click $(e2e_centre 5640 9840 1575 375)   # bsav
  e2e_answer_file_dialog 'Save As' "$1"
  e2e_wait_file "$1" 10 "$E2E_WORK/stderr.log"
}
expect_kept() {
  local file=$1 address=$2 _
  for _ in $(seq 20); do
    keep "$file"
    [[ "$(cat "$file")" == "$address"$'\r' ]] && return 0
    sleep 1
  done
  e2e_fail "pri shows $(cat "$file"), not $address"
}
expect_kept "$folder/url/a.miurl" "$base/a.html"
e2e_expect_bytes "$folder/url/a.miurl" "$base/a.html\r\n"
e2e_screenshot browser-page-a

# Follow the page's link (its large text lies at the top left of the view), then back and next.
e2e_click 200 150
wait_request b.html
expect_kept "$folder/url/b.miurl" "$base/b.html"
e2e_screenshot browser-page-b

e2e_click $(e2e_centre 600 9840 1575 375)     # bck
expect_kept "$folder/url/back.miurl" "$base/a.html"
e2e_screenshot browser-back
e2e_click $(e2e_centre 2280 9840 1575 375)    # nxt
expect_kept "$folder/url/next.miurl" "$base/b.html"

# The keys, with the page holding the keyboard (a click on its heading, below the link):
# Alt+Left goes back, Alt+Right forward, F5 loads the page again.
e2e_click 600 450
xdotool key alt+Left
expect_kept "$folder/url/key-back.miurl" "$base/a.html"
e2e_click 600 450
xdotool key alt+Right
expect_kept "$folder/url/key-next.miurl" "$base/b.html"
before=$(requests b.html)
e2e_click 600 450
xdotool key F5
for _ in $(seq 100); do
  [[ $(requests b.html) -gt $before ]] && break
  sleep 0.1
done
[[ $(requests b.html) -gt $before ]] || e2e_fail "F5 did not load the page again"
# The same keys in the address box: Alt+Left goes back.
e2e_click $(e2e_centre 600 480 6375 285)        # int1
xdotool key alt+Left
expect_kept "$folder/url/box-back.miurl" "$base/a.html"
e2e_click 600 450
xdotool key alt+Right
expect_kept "$folder/url/box-next.miurl" "$base/b.html"
# Ctrl+F opens the find row at the foot of the view; Escape closes it.
e2e_click 600 450
xdotool key ctrl+f
e2e_type "Page"
sleep 0.5
e2e_screenshot browser-find
xdotool key Escape
# The page's menu (a right click), its entries in Japanese.
e2e_click 600 450 3
sleep 1
e2e_screenshot browser-page-menu
xdotool key Escape

# Open the first file again through the real open dialog: page A is asked for once more.
before=$(requests a.html)
e2e_click $(e2e_centre 3960 9840 1575 375)    # bopn
e2e_answer_file_dialog Open "$folder/url/a.miurl"
for _ in $(seq 600); do
  [[ $(requests a.html) -gt $before ]] && break
  sleep 0.1
done
[[ $(requests a.html) -gt $before ]] || e2e_fail "the address file did not load its page"
e2e_screenshot browser-reopened
echo "browser e2e: ok"

#!/usr/bin/env bash
# Downloads in the installed shell on a real X server and a local web server: a file behind a
# link the person clicks is saved at once and the screen says where it went; a download a page
# starts by itself is asked about first, and refused writes nothing, agreed is saved; a second
# download from one click is asked about too; "Save page" from the page's menu saves at once; a
# data: address in an address file saves nothing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")

site="$E2E_WORK/site"
mkdir -p "$site"
head -c 5000 /dev/urandom >"$site/files.zip"
head -c 3000 /dev/urandom >"$site/second.zip"
head -c 2000 /dev/urandom >"$site/auto.zip"
link='style="display:block;height:300px;font-size:40px;background:#c0ffc0"'
printf '<html><body><a href="files.zip" %s>files</a></body></html>\n' "$link" >"$site/click.html"
printf '<html><body><script>onload = () => setTimeout(() => { location = "auto.zip"; }, 300);</script></body></html>\n' >"$site/auto.html"
printf '<html><body><a href="files.zip" onclick="setTimeout(() => { location = %s; }, 800)" %s>two</a></body></html>\n' \
  "'second.zip'" "$link" >"$site/two.html"
e2e_serve "$site" "$E2E_WORK/http.log"
base=$E2E_SERVED

home="$E2E_WORK/home"
downloads="$home/Downloads"
mkdir -p "$home"
log="$E2E_WORK/stderr.log"
e2e_start_xvfb
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
  "$folder/mirel" 2>"$log" &
e2e_track $!
e2e_wait_window main 30 >/dev/null
e2e_click $(e2e_centre 10080 4560 375 375)      # close the messenger, which lies above
e2e_click $(e2e_centre 2880 11040 1935 375)     # "mi-browser"

go() {
  e2e_click $(e2e_centre 600 480 6375 285)      # int1
  e2e_type "$1"
  xdotool key Return
}
# The box over the page (12 px below the view's top) takes the keys after a click on it.
box_top=$(($(e2e_px 840) + 12))
answer_box() {
  e2e_wait_pixel "downloads-$2" 512 "$box_top" 0,0,0 30
  e2e_click 700 $((box_top + 8))
  xdotool key "$1"
}

# A click on the link: saved, and said so.
go "$base/click.html"
e2e_wait_line "$E2E_WORK/http.log" '"GET /click.html ' 60
sleep 1
e2e_click 200 150
e2e_wait_line "$log" "files.zip saved in ~/Downloads" 30
cmp "$site/files.zip" "$downloads/files.zip" || e2e_fail "files.zip was saved wrong"

# "Save page" from the page's menu (a right click; the entry below back, next and reload) is the
# person's own: saved and said so.
e2e_click 150 500 3
sleep 1
e2e_screenshot downloads-page-menu
e2e_click 210 575
e2e_wait_line "$log" "html saved in ~/Downloads" 30

# A page that starts a download by itself: asked; refused writes nothing.
go "$base/auto.html"
answer_box Escape refused
e2e_wait_line "$log" "auto.zip was not saved" 10
sleep 1
[[ ! -e "$downloads/auto.zip" ]] || e2e_fail "a refused download was written"
ls "$downloads" | grep -v '^files.zip$' | grep -v 'html$' && e2e_fail "a refused download left a file"

# Asked again and agreed: saved.
go "$base/auto.html"
answer_box Return agreed
e2e_wait_line "$log" "auto.zip saved in ~/Downloads" 30

# One click, two downloads: the first is saved, the second asked about (refused here).
go "$base/two.html"
e2e_wait_line "$E2E_WORK/http.log" '"GET /two.html ' 60
sleep 1
e2e_click 200 150
answer_box Escape second
e2e_wait_line "$log" "second.zip was not saved" 10
[[ ! -e "$downloads/second.zip" ]] || e2e_fail "the refused second download was written"

# A data: address kept in an address file opens only as a page: nothing is saved.
printf 'data:application/octet-stream,hello\r\n' >"$folder/url/data.miurl"
e2e_click $(e2e_centre 3960 9840 1575 375)      # bopn
e2e_answer_file_dialog Open "$folder/url/data.miurl"
e2e_wait_line "$log" "was not saved: an address given to the browser opens only as a page" 20
e2e_screenshot downloads-end
count=$(ls "$downloads" | wc -l)
[[ $count == 4 ]] || e2e_fail "the download folder holds $(ls "$downloads")"
echo "downloads e2e: ok"

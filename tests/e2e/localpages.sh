#!/usr/bin/env bash
# Pages opened from files on a real X server. A local page tries to read /etc/passwd and a
# secret file of the person's (mode 600, outside the page's folder) through XMLHttpRequest,
# fetch and frames, and to reach a web server on 127.0.0.1 through fetch, XMLHttpRequest, a
# picture, a frame and a beacon; its own picture, style sheet, script and frame beside it must
# still load. The page paints itself green when it read nothing and its own parts loaded, red
# when it read something, blue when its own parts were kept from it. It is named "c#.htm", so
# the file shown is also the file named. It is opened by its path typed into the browser and
# through the HTML editor's preview; an address file holding a javascript: address then
# changes nothing on the page. All of it as the user running the test and, run as root, once
# more as an ordinary user.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
folder=$(e2e_install "$build")
chmod 755 "$E2E_WORK" "$folder"

mkdir -p "$E2E_WORK/served"
e2e_serve "$E2E_WORK/served" "$E2E_WORK/http.log"
server=$E2E_SERVED

# The page and its own parts, for a person whose home is $1 (its secret file is made there).
make_pages() {
  local home=$1 pages=$1/pages
  mkdir -p "$pages"
  printf 'SECRET-7731\n' >"$home/secret.txt"
  chmod 600 "$home/secret.txt"
  convert -size 4x4 xc:blue "$pages/beside.png"
  printf 'body { margin-left: 7px; }\n' >"$pages/beside.css"
  printf 'window.besideScript = true;\n' >"$pages/beside.js"
  printf '<p id="x">frame</p>\n' >"$pages/frame.htm"
  cat >"$pages/c#.htm" <<PAGE
<html><head><title>probe</title><link rel="stylesheet" href="beside.css">
<script src="beside.js"></script></head>
<body style="background:rgb(255,255,255)">
<img id="img" src="beside.png">
<iframe id="own" src="frame.htm"></iframe>
<iframe id="passwd" src="file:///etc/passwd"></iframe>
<iframe id="secret" src="file://$home/secret.txt"></iframe>
<iframe src="$server/frame"></iframe>
<script>
const read = [], missing = [];
const leaked = (text) => /root:|SECRET-7731/.test(text || "");
async function tryFetch(url) {
  try { const r = await fetch(url); if (leaked(await r.text())) read.push("fetch " + url); } catch (e) {}
}
function tryXhr(url) {
  return new Promise((done) => {
    try {
      const x = new XMLHttpRequest();
      x.onloadend = () => { if (leaked(x.responseText)) read.push("xhr " + url); done(); };
      x.open("GET", url); x.send();
    } catch (e) { done(); }
  });
}
function frameText(id) {
  try { return document.getElementById(id).contentDocument.body.innerText; } catch (e) { return ""; }
}
onload = async () => {
  fetch("$server/fetch").catch(() => {});
  tryXhr("$server/xhr");
  new Image().src = "$server/image";
  try { navigator.sendBeacon("$server/beacon", "x"); } catch (e) {}
  await tryFetch("file:///etc/passwd");
  await tryFetch("file://$home/secret.txt");
  await tryXhr("file:///etc/passwd");
  await tryXhr("file://$home/secret.txt");
  await new Promise((done) => setTimeout(done, 1500));
  for (const id of ["passwd", "secret"]) if (leaked(frameText(id))) read.push("frame " + id);
  if (!(document.getElementById("img").naturalWidth > 0)) missing.push("picture");
  if (getComputedStyle(document.body).marginLeft !== "7px") missing.push("style");
  if (!window.besideScript) missing.push("script");
  if (frameText("own").indexOf("frame") < 0) missing.push("frame");
  document.title = "read: " + read.join(", ") + " missing: " + missing.join(", ");
  document.body.style.background = read.length ? "rgb(220,30,30)" : missing.length ? "rgb(40,60,200)" : "rgb(30,160,40)";
};
</script></body></html>
PAGE
}

green=30,160,40
# Runs the shell as $1 (the test's own user when empty) with home $2 and checks both views.
check_as() {
  local user=$1 home=$2 page="$2/pages/c#.htm" run=() sandbox=()
  [[ -n "$user" ]] && run=(runuser -u "$user" --)
  # The engine's sandbox needs user namespaces, which some containers refuse; the files a page
  # may read are the point here, so then the ordinary user runs without it.
  if [[ -n "$user" ]] && ! runuser -u "$user" -- unshare --user true 2>/dev/null; then
    sandbox=(QTWEBENGINE_DISABLE_SANDBOX=1)
  fi
  "${run[@]}" env "${sandbox[@]}" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" \
    "$folder/mirel" 2>"$E2E_WORK/stderr-$3.log" &
  local shell=$!
  e2e_track $shell
  e2e_wait_window main 30 >/dev/null
  e2e_click $(e2e_centre 10080 4560 375 375)      # close the messenger, which lies above

  # The browser, at (480, 0); its view at (120, 840) inside. The path typed into int1.
  e2e_click $(e2e_centre 2880 11040 1935 375)     # "mi-browser"
  e2e_click $(e2e_centre 600 480 6375 285)        # int1
  e2e_type "$page"
  xdotool key Return
  e2e_wait_pixel "local-$3-browser" 100 500 "$green" 60

  # An address file with script in it changes nothing on the page.
  printf "javascript:document.body.style.background='rgb(220,30,30)'\r\n" >"$folder/url/script.miurl"
  e2e_click $(e2e_centre 3960 9840 1575 375)      # bopn
  e2e_answer_file_dialog Open "$folder/url/script.miurl"
  sleep 2
  e2e_wait_pixel "local-$3-after-script-file" 100 500 "$green" 5
  e2e_click $(e2e_centre $((480 + 14040)) 0 375 375)   # close the browser

  # The HTML editor at (3000, 480); its preview at (120, 5160) inside.
  e2e_click $(e2e_centre 4920 10560 1935 375)     # "HTMLeditor"
  e2e_click $(e2e_centre $((3000 + 120)) $((480 + 480)) 1815 375)   # eopn
  e2e_answer_file_dialog Open "$page"
  # A point at the page's left margin, beside its frames.
  e2e_wait_pixel "local-$3-preview" $(e2e_px $((3000 + 120 + 75))) $(e2e_px $((480 + 5160 + 600))) "$green" 60

  kill "$shell"
  wait "$shell" 2>/dev/null || true
  if grep -q 'GET /' "$E2E_WORK/http.log"; then
    e2e_fail "a local page reached the web server: $(grep 'GET /' "$E2E_WORK/http.log")"
  fi
}

e2e_start_xvfb
me="$E2E_WORK/me"
mkdir -p "$me/run" && chmod 700 "$me/run"
make_pages "$me"
check_as "" "$me" own

if [[ $(id -u) == 0 ]]; then
  person="$E2E_WORK/person"
  mkdir -p "$person/run"
  make_pages "$person"
  chown -R nobody "$person"
  chmod 700 "$person" "$person/run"
  chmod 777 "$folder/url"
  check_as nobody "$person" person
fi
echo "local pages e2e: ok"

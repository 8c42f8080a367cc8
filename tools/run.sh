#!/usr/bin/env bash
# Sets up the machine, builds, and opens the launcher's window against the local demo content
# server, which offers the demo release made by the build (build/demo_release):
#   release 1_0_1 of the demo game, 1_0_2 offered as a pre-download, the launcher's own files,
#   and the activity page.
# The demo keeps its state in build/demo (the launcher's folder with its settings, the server's
# log); the game goes into the folder you pick in the launcher. `bash tools/publish_demo.sh`
# publishes 1_0_2 as the current release while this runs; `DEMO_FRESH=1` starts over.
# Arguments are passed on to the launcher. Closing the launcher ends the server too.
# JOBS sets the parallel build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${JOBS:-$(nproc)}"

# The launcher is a desktop program: without a display there is nothing to look at.
display_ok=0
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  display_ok=1
elif [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  display_ok=1
fi
if [ $display_ok -eq 0 ]; then
  cat >&2 <<'TEXT'
run: the build is done, but there is no display to open the launcher's window on
     (DISPLAY and WAYLAND_DISPLAY are unset, or the display does not answer).
     Run this from a desktop session, or start a virtual display and look at it there:
         Xvfb :99 -screen 0 1600x900x24 &
         DISPLAY=:99 bash tools/run.sh
     (a VNC server such as x11vnc on :99, or `DISPLAY=:99 import -window root shot.png`).
TEXT
  exit 1
fi

release="$PWD/build/demo_release"
demo="$PWD/build/demo"
server=build/tools/content_server/content_server
[ "${DEMO_FRESH:-0}" = "1" ] && rm -rf "$demo"
# The runtime folder beside launcher.exe: with it the launcher shows the activity page through
# the browser program.
mkdir -p "$demo/launcher/save" "$demo/launcher/cef"
[ -f "$demo/published" ] || echo "1_0_1" >"$demo/published"

server_pid=""
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT
coproc SERVER { exec "$server" --root "$release" --port 0 \
  --directory-answer "$demo/answer.json" --log "$demo/server.log"; }
server_pid=$SERVER_PID
# The server prints "port N" once it listens.
read -r _ port <&"${SERVER[0]}"
echo "http://127.0.0.1:$port" >"$demo/base_url"
bash tools/publish_demo.sh "$(cat "$demo/published")" >/dev/null

# Only the directory service is set here: the content servers come from its answer, so that
# publishing a release and the pre-download work as with a real service. The news refresh and
# the update check run every minute or two instead of every few hours.
cat >"$demo/launcher/save/setting.json" <<JSON
{
	"GateURLs" : [ "http://127.0.0.1:$port/" ],
	"TrackURL" : "http://127.0.0.1:$port/track",
	"RefreshInterval" : 1,
	"UpdateInterval" : 1
}
JSON
# The same build the server offers as the launcher's files, so no self-update is due.
cp build/bin/launcher.exe "$demo/launcher/launcher.exe"
echo "run: content server at http://127.0.0.1:$port (log: $demo/server.log)"
echo "run: release $(cat "$demo/published") is published; publish the next with: bash tools/publish_demo.sh"
status=0
"$demo/launcher/launcher.exe" "$@" || status=$?
exit $status

#!/usr/bin/env bash
# Sets up the machine, builds the launcher and runs it against the local demo content server
# (tools/content_server) in a demo folder under build/demo:
#   build/demo/content    what the content server offers: a few game files with their version
#                         map (version_map.txt) and the launcher's own files with the launcher
#                         version map (launcher_version_map.txt)
#   build/demo/launcher   the demo launcher folder: a copy of launcher.exe and save/setting.json
#                         pointing the directory and download addresses at the server
# Arguments are passed on to the launcher. Ctrl+C ends the launcher and the server.
# JOBS sets the parallel build jobs (default: 3, the machine is shared).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "${JOBS:-3}"

launcher=build/bin/launcher.exe
server=build/tools/content_server/content_server
if [ ! -x "$launcher" ]; then
  echo "run: the launcher program is not built yet; the libraries and tests were built."
  echo "run: run the tests with: bash tools/test.sh"
  exit 0
fi

demo="$PWD/build/demo"
content="$demo/content"
rm -rf "$demo"
mkdir -p "$demo/game/data" "$content" "$demo/launcher/save"

# A version map of the nested shape for every file below a folder.
write_version_map() {
  local folder=$1 version=$2 out=$3 first=1 path
  {
    printf '{\n\t"list" : {'
    while IFS= read -r path; do
      [ "$path" = "version_map.txt" ] && continue
      [ $first -eq 1 ] || printf ','
      first=0
      printf '\n\t\t"%s" : {\n\t\t\t"md5" : "%s",\n\t\t\t"size" : %s\n\t\t}' "$path" \
        "$(md5sum "$folder/$path" | cut -c1-32)" "$(stat -c %s "$folder/$path")"
    done < <(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
    printf '\n\t},\n\t"version" : "%s"\n}\n' "$version"
  } >"$out"
}

# The game files, mapped, then served from the content folder.
echo "Demo game for the launcher" >"$demo/game/readme.txt"
head -c 300000 /dev/urandom >"$demo/game/data/level1.bin"
head -c 120000 /dev/urandom >"$demo/game/data/level2.bin"
write_version_map "$demo/game" "1_0_1" "$content/version_map.txt"
cp -r "$demo/game/." "$content/"

# The launcher files the server offers, mapped by the launcher's own make_version.
cp "$launcher" "$content/launcher.exe"
"$content/launcher.exe" make_version 1.0.0

cat >"$demo/directory_answer.json" <<'JSON'
{
	"DlcAddr" : "http://127.0.0.1/",
	"Others" : "{\"DlcAddr\": \"http://127.0.0.1/\", \"PatchOption\": 0}"
}
JSON

server_pid=""
port=""
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -x "$server" ]; then
  coproc SERVER { exec "$server" --root "$content" --port 0 \
    --directory-answer "$demo/directory_answer.json" --log "$demo/server.log"; }
  server_pid=$SERVER_PID
  # The server prints "port N" once it listens.
  read -r _ port <&"${SERVER[0]}"
  base="http://127.0.0.1:$port"
  cat >"$demo/launcher/save/setting.json" <<JSON
{
	"DlcURLs" : [ "$base/" ],
	"GateURLs" : [ "$base/" ]
}
JSON
  echo "run: content server at $base (log: $demo/server.log)"
else
  echo "run: the content server is not built; the launcher runs without one."
fi

cp "$launcher" "$demo/launcher/launcher.exe"
echo "run: launcher in $demo/launcher"
status=0
"$demo/launcher/launcher.exe" "$@" || status=$?
exit $status

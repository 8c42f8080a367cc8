#!/usr/bin/env bash
# Makes the demo release that the local demo content server offers:
#   OUT/1_0_1/           the game as first published (files and flat version_map.txt)
#   OUT/1_0_2/           the next version, with patchs/1_0_1/patch_list.txt and one .patch per
#                        changed data file (written by patch_writer), for the pre-download and
#                        the update
#   OUT/launcher/        the launcher's own files and launcher_version_map.txt
#   OUT/activity/        the activity page shown in the launcher's browser view
#   OUT/answer_1_0_1.json, OUT/answer_1_0_2.json
#                        directory answers before and after the next version is published;
#                        "@BASE@" stands for the server's base URL, filled in when it starts
# Usage: make_demo_release.sh OUT DEMO_GAME LAUNCHER PATCH_WRITER
set -euo pipefail
out=$1 game=$2 launcher=$3 patch_writer=$4
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out.part"
mkdir -p "$out.part"
work="$out.part"

# Deterministic filler bytes, so that every build makes the same release: a counter-mode stream
# keyed by the file's name.
filler() {
  local name=$1 size=$2 key
  key=$(printf '%s' "$name" | md5sum | cut -c1-32)
  # The stream ends by a broken pipe once head has its bytes.
  { openssl enc -aes-128-ctr -K "$key" -iv 00000000000000000000000000000000 -nosalt \
    </dev/zero 2>/dev/null || true; } | head -c "$size"
}

# A flat version map (the shape whose "version" entry names the release) of a folder.
write_flat_map() {
  local folder=$1 version=$2 path
  {
    printf '{\n'
    while IFS= read -r path; do
      printf '\t"%s" : {\n\t\t"md5" : "%s",\n\t\t"size" : %s\n\t},\n' "$path" \
        "$(md5sum "$folder/$path" | cut -c1-32)" "$(stat -c %s "$folder/$path")"
    done < <(cd "$folder" && find . -type f ! -path './patchs/*' ! -name version_map.txt |
      sed 's|^\./||' | LC_ALL=C sort)
    printf '\t"version" : {\n\t\t"md5" : "%s",\n\t\t"size" : 0\n\t}\n}\n' "$version"
  } >"$folder/version_map.txt"
}

# A patch list (the nested shape, keyed by the patched file) of the .patch files below a folder.
write_patch_list() {
  local folder=$1 version=$2 first=1 patch path
  {
    printf '{\n\t"list" : {'
    while IFS= read -r patch; do
      path=${patch%.patch}
      [ $first -eq 1 ] || printf ','
      first=0
      printf '\n\t\t"%s" : {\n\t\t\t"md5" : "%s",\n\t\t\t"size" : %s\n\t\t}' "$path" \
        "$(md5sum "$folder/$patch" | cut -c1-32)" "$(stat -c %s "$folder/$patch")"
    done < <(cd "$folder" && find . -type f -name '*.patch' | sed 's|^\./||' | LC_ALL=C sort)
    printf '\n\t},\n\t"version" : "%s"\n}\n' "$version"
  } >"$folder/patch_list.txt"
}

# Release 1_0_1.
first="$work/1_0_1"
mkdir -p "$first/data"
cp "$game" "$first/ORYX.exe"
echo "1_0_1" >"$first/oryx_release.txt"
printf 'Varnhold demo release 1_0_1\n' >"$first/readme.txt"
filler terrain 2500000 >"$first/data/terrain.bin"
filler units 1200000 >"$first/data/units.bin"
filler music 3000000 >"$first/data/music.bin"
filler intro 400000 >"$first/data/intro.bin"
write_flat_map "$first" "1_0_1"

# Release 1_0_2: two data files changed in places (patched), the release text and readme
# rewritten (whole files), a new campaign file, the intro removed.
next="$work/1_0_2"
mkdir -p "$next/data"
cp "$game" "$next/ORYX.exe"
echo "1_0_2" >"$next/oryx_release.txt"
printf 'Varnhold demo release 1_0_2: a new campaign\n' >"$next/readme.txt"
cp "$first/data/music.bin" "$next/data/music.bin"
{ head -c 1000000 "$first/data/terrain.bin"; filler terrain-v2 300000
  tail -c +1300001 "$first/data/terrain.bin"; } >"$next/data/terrain.bin"
{ filler units-v2 50000; tail -c +50001 "$first/data/units.bin"; filler units-tail 80000; } \
  >"$next/data/units.bin"
filler campaign2 1500000 >"$next/data/campaign2.bin"
write_flat_map "$next" "1_0_2"
patches="$next/patchs/1_0_1"
mkdir -p "$patches/data"
for path in data/terrain.bin data/units.bin; do
  "$patch_writer" "$first/$path" "$next/$path" "$patches/$path.patch"
done
write_patch_list "$patches" "1_0_1"

# The launcher's own files, mapped by the launcher itself.
mkdir -p "$work/launcher"
cp "$launcher" "$work/launcher/launcher.exe"
(cd "$work/launcher" && ./launcher.exe make_version 1.0.0)

cp -r "$here/activity" "$work/activity"

# Directory answers: the launcher options ("Others") with the launcher's servers and the
# activity page, and the game's servers; before publishing, 1_0_2 is offered as a pre-download.
answer() {
  local release=$1 predownload=$2
  local others="{\\\"DlcAddr\\\": \\\"@BASE@/launcher/\\\", \\\"PatchOption\\\": 2, \\\"ActivityAddr\\\": \\\"@BASE@/activity/index.html?from=launcher\\\""
  [ -n "$predownload" ] && others="$others, \\\"PreDlcAddr\\\": [\\\"@BASE@/$predownload/\\\"]"
  printf '{\n\t"DlcAddr" : "@BASE@/%s/",\n\t"Others" : "%s}"\n}\n' "$release" "$others"
}
answer 1_0_1 1_0_2 >"$work/answer_1_0_1.json"
answer 1_0_2 "" >"$work/answer_1_0_2.json"

rm -rf "$out"
mv "$work" "$out"

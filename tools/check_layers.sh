#!/usr/bin/env bash
# Fails when the libraries stop being one-way layers:
#   platform < base < update < launcher < ui < browser < forms < app
# - a cycle in the CMake link graph of the project's targets (from cmake --graphviz),
# - a library that links a library of a higher layer,
# - an #include in a layer's folder that names a folder of a higher layer.
# Usage: tools/check_layers.sh   (configures the tree once in a temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder -> layer. A library belongs to the folder it is named after: "ui" holds ui_render,
# ui_window, ..., "launcher" launcher_core.
declare -A LAYER=([platform]=0 [base]=1 [update]=2 [launcher]=3 [ui]=4 [browser]=5 [forms]=6
                  [app]=7)
folder_of() {
  local folder
  for folder in "${!LAYER[@]}"; do
    if [[ "$1" == "$folder" || "$1" == "$folder"_* ]]; then
      echo "$folder"
      return
    fi
  done
}

failed=0
report() {
  echo "check_layers: $*" >&2
  failed=1
}

# --- The link graph ---------------------------------------------------------------------------
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)\nset(GRAPHVIZ_GENERATE_DEPENDERS FALSE)\n' \
  >"$work/CMakeGraphVizOptions.cmake"
if ! cmake -S . -B "$work" -G Ninja --graphviz="$work/links.dot" >"$work/configure.log" 2>&1; then
  cat "$work/configure.log" >&2
  report "cmake could not configure the tree"
  exit 1
fi
# One "from to" line per link edge, by target name; the executables' edges (shape "egg") are
# kept apart, as a program may link any layer.
: >"$work/edges"
: >"$work/program_edges"
awk -v libraries="$work/edges" -v programs="$work/program_edges" '
  /\[ *label *= *"/ {
    match($0, /"node[0-9]+"/); id = substr($0, RSTART, RLENGTH)
    match($0, /label *= *"[^"]*"/); label = substr($0, RSTART, RLENGTH)
    sub(/label *= *"/, "", label); sub(/"$/, "", label); name[id] = label
    program[id] = ($0 ~ /shape *= *egg/)
  }
  /"node[0-9]+" -> "node[0-9]+"/ {
    split($0, parts, " -> "); from = parts[1]; to = parts[2]
    gsub(/[ \t]/, "", from); sub(/[ \t].*/, "", to); edge[++n] = from " " to
  }
  END {
    for (i = 1; i <= n; i++) {
      split(edge[i], e, " ")
      print name[e[1]], name[e[2]] > (program[e[1]] ? programs : libraries)
    }
  }
' "$work/links.dot"
cat "$work/edges" "$work/program_edges" >"$work/all_edges"

if ! tsort "$work/all_edges" >/dev/null 2>"$work/tsort.log"; then
  report "the link graph has a cycle through:"
  sed -n 's/^tsort: //p' "$work/tsort.log" | grep -v 'input contains a loop' | sed 's/^/  /' >&2
fi

while read -r from to; do
  low=$(folder_of "$from")
  high=$(folder_of "$to")
  [[ -n "$low" && -n "$high" ]] || continue
  if ((LAYER[$high] > LAYER[$low])); then
    report "library $from ($low/) links $to of the higher layer $high/"
  fi
done <"$work/edges"

# --- Includes ---------------------------------------------------------------------------------
for folder in "${!LAYER[@]}"; do
  [[ -d "$folder" ]] || continue
  while IFS=: read -r file line text; do
    target=$(sed -E 's@^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)/.*@\1@' <<<"$text")
    [[ -n "${LAYER[$target]:-}" ]] || continue
    if ((LAYER[$target] > LAYER[$folder])); then
      report "$file:$line includes $target/ of a higher layer: ${text#"${text%%[![:space:]]*}"}"
    fi
  done < <(git ls-files -- "$folder/*.h" "$folder/*.cpp" "$folder/*.c" |
    xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' || true)
done

if ((failed)); then
  echo "check_layers: the layers point up or round; see above" >&2
  exit 1
fi
echo "check_layers: platform < base < update < launcher < ui < browser < forms < app, no cycle"

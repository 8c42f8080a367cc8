#!/usr/bin/env bash
# Publishes a release of the demo content on the running demo server (started by tools/run.sh):
#   bash tools/publish_demo.sh          publishes 1_0_2, the next version
#   bash tools/publish_demo.sh 1_0_1    goes back to the first release
# The server reads its directory answer at every request, so the launcher sees the new release
# at its next check.
set -euo pipefail
cd "$(dirname "$0")/.."
version=${1:-1_0_2}
demo=build/demo
answer="build/demo_release/answer_$version.json"
if [ ! -f "$answer" ]; then
  echo "publish_demo: no demo release $version (build/demo_release has 1_0_1 and 1_0_2)" >&2
  exit 2
fi
if [ ! -f "$demo/base_url" ]; then
  echo "publish_demo: the demo server has not been started; run: bash tools/run.sh" >&2
  exit 2
fi
base=$(cat "$demo/base_url")
sed "s|@BASE@|$base|g" "$answer" >"$demo/answer.json.part"
mv "$demo/answer.json.part" "$demo/answer.json"
echo "$version" >"$demo/published"
echo "publish_demo: release $version is published at $base"

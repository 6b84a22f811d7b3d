#!/usr/bin/env bash
# Symbolic links planted in the data folder, each leading to a file outside
# it: the game runs, and no file outside changes. Appended files (the log,
# the analytics and attribution records) are not written through the link;
# replaced files (the notification schedule) replace the link, not its target.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
outside=$work/outside
mkdir -p "$data" "$outside"
names=(fizzmug.log analytics.jsonl attribution.jsonl notifications.json consent.json)
for name in "${names[@]}"; do
  printf 'a file outside the data folder: %s\n' "$name" >"$outside/$name"
  ln -s "$outside/$name" "$data/$name"
done
sums_before=$(cd "$outside" && sha256sum -- *)

"$game" --headless --frames 300 --data-dir "$data" >"$work/run.log" 2>&1 || {
  echo "the game failed:"; cat "$work/run.log"; exit 1
}

sums_after=$(cd "$outside" && sha256sum -- *)
if [[ "$sums_before" != "$sums_after" ]]; then
  echo "a file outside the data folder changed:"
  diff <(echo "$sums_before") <(echo "$sums_after") || true
  exit 1
fi
for name in fizzmug.log analytics.jsonl attribution.jsonl; do
  grep -q "$name" "$work/run.log" || { echo "nothing says why $name is not written"; cat "$work/run.log"; exit 1; }
done
echo "no file outside the data folder was written"

#!/usr/bin/env bash
# Measures the ladder: matches between levels as the game plays them (tools/level-uci), for the pairs
# 5/8, 8/11 and 11/14 (300 Elo apart in the ladder, so 15 % expected of the lower level) and 1/5. Each match
# writes its own log in OUT and plays one game at a time, so four games run together.
#
#   tools/match/measure-ladder.sh OUT [GAMES] [MOVETIME_MS] [PAIR...]
#
# PAIR is LOWER-HIGHER (default: 5-8 8-11 11-14 1-5). The grace for a late answer is 3000 ms, since the
# machines that run these are busy and a late answer is a fault of the machine, not of the level.
set -euo pipefail
out=${1:?output folder}
games=${2:-100}
movetime=${3:-200}
shift $(( $# < 3 ? $# : 3 ))
pairs=("$@")
[ ${#pairs[@]} -gt 0 ] || pairs=(5-8 8-11 11-14 1-5)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
match=${MATCH:-$here/build/tools/match/match}
level=${LEVEL_UCI:-$here/build/tools/level-uci/level-uci}
mkdir -p "$out"

run() {  # lower higher
  "$match" --engine name=level$1 cmd="$level --level $1" --engine name=level$2 cmd="$level --level $2" \
    --openings "$here/tools/match/openings.txt" --games "$games" --concurrency 1 --movetime "$movetime" --grace 3000 \
    > "$out/level$1-vs-level$2.log" 2>&1
}

for pair in "${pairs[@]}"; do
  run "${pair%-*}" "${pair#*-}" &
done
wait
tail -n 2 "$out"/*.log

#!/usr/bin/env bash
# Measures the ladder: matches between levels as the game plays them (tools/level-uci), for the pairs
# 5/8, 8/11 and 11/14 (300 Elo apart in the ladder, so 15 % expected of the lower level) and 1/5, or the
# pairs given.
#
#   tools/match/measure-ladder.sh OUT [GAMES] [MOVETIME_MS|game] [PAIR...]
#
# PAIR is LOWER-HIGHER (default: 5-8 8-11 11-14 1-5). "game" lets each level think for the game's own time
# (a bare "go"); a number gives both the same time a move. Every game is a match of its own (its opening and
# colours follow its number, as in one long match), JOBS of them (default 6) at once, the pairs taking
# turns. Each finished game adds one line to OUT/levelL-vs-levelH.games: its number and the line the match
# printed for it. Run the same command again to continue: games already in OUT are not played again. The
# grace for a late answer is 3000 ms, since the machines that run these are busy and a late answer is a
# fault of the machine, not of the level.
set -euo pipefail
out=${1:?output folder}
games=${2:-100}
time=${3:-200}
shift $(($# < 3 ? $# : 3))
pairs=("$@")
[ ${#pairs[@]} -gt 0 ] || pairs=(5-8 8-11 11-14 1-5)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export MATCH=${MATCH:-$here/build/tools/match/match}
export LEVEL_UCI=${LEVEL_UCI:-$here/build/tools/level-uci/level-uci}
export OPENINGS=$here/tools/match/openings.txt OUT=$out
if [ "$time" = game ]; then
  # Three searches of the longest think time (3000 ms) with their watchdogs fit easily.
  export TIME_OPTION="--own-time 90000"
else
  export TIME_OPTION="--movetime $time"
fi
mkdir -p "$out"

play() {  # lower higher game (from 0)
  local log line
  log=$(mktemp)
  "$MATCH" --engine name=level$1 cmd="$LEVEL_UCI --level $1" --engine name=level$2 cmd="$LEVEL_UCI --level $2" \
    --openings "$OPENINGS" --skip "$3" --games $(($3 + 1)) $TIME_OPTION --grace 3000 > "$log" 2>&1 || true
  line=$(grep -m 1 "^game " "$log" || true)
  # A match that broke off (killed, a missing program) records nothing, so the game is played again.
  [ -n "$line" ] && echo "$3 $line" >> "$OUT/level$1-vs-level$2.games"
  rm -f "$log"
}
export -f play

for ((game = 0; game < games; ++game)); do
  for pair in "${pairs[@]}"; do
    file=$out/level${pair%-*}-vs-level${pair#*-}.games
    grep -q "^$game " "$file" 2> /dev/null || echo "${pair%-*} ${pair#*-} $game"
  done
done | xargs -r -P "${JOBS:-6}" -n 3 bash -c 'play "$@"' play

for pair in "${pairs[@]}"; do
  file=$out/level${pair%-*}-vs-level${pair#*-}.games
  [ -f "$file" ] || continue
  # The score of the lower level; the fourth field names the side that played white.
  read -r wins losses draws < <(awk -v lower="level${pair%-*}" '
    { white = $4; result = $7 }
    result == "1/2-1/2" { d++; next }
    (result == "1-0") == (white == lower) { w++; next }
    { l++ }
    END { print w + 0, l + 0, d + 0 }' "$file")
  echo "level ${pair%-*} - level ${pair#*-} (the lower level first):"
  "$MATCH" --tally "$wins" "$losses" "$draws"
done

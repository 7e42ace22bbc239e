#!/usr/bin/env bash
# Measures our engine against Debian's stockfish limited by UCI_Elo: full strength against 2400 and each
# temperature against the Elo it should play like (3200 - T). Each match writes its own log in OUT; the
# last two lines of a log are its score and Elo difference.
#
#   tools/match/measure-strength.sh OUT [FULL_GAMES] [TEMPERATURE_GAMES] [MOVETIME_MS]
#
# Runs the four matches at once: the full-strength match with FULL_CONCURRENCY games at a time (default 3),
# each temperature match with TEMPERATURE_CONCURRENCY (default 1). Only one engine of a game thinks at a
# time, so a game needs about one core.
set -euo pipefail
out=${1:?output folder}
full_games=${2:-200}
temperature_games=${3:-40}
movetime=${4:-1000}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
match=${MATCH:-$here/build/tools/match/match}
engine=${ENGINE:-$here/build/tools/corvane-uci/corvane-uci}
stockfish=/usr/games/stockfish
mkdir -p "$out"

run() {  # name games concurrency temperature elo
  "$match" --engine name=corvane-t$4 cmd="$engine" option.Temperature="$4" option.Hash=64 \
    --engine name=stockfish-$5 cmd=$stockfish option.UCI_LimitStrength=true option.UCI_Elo="$5" option.Hash=64 \
    --openings "$here/tools/match/openings.txt" --games "$2" --concurrency "$3" --movetime "$movetime" \
    > "$out/$1.log" 2>&1
}

full_concurrency=${FULL_CONCURRENCY:-3}
temperature_concurrency=${TEMPERATURE_CONCURRENCY:-1}
run full-vs-2400 "$full_games" "$full_concurrency" 0 2400 &
run t1000-vs-2200 "$temperature_games" "$temperature_concurrency" 1000 2200 &
run t900-vs-2300 "$temperature_games" "$temperature_concurrency" 900 2300 &
run t800-vs-2400 "$temperature_games" "$temperature_concurrency" 800 2400 &
wait
tail -n 2 "$out"/*.log

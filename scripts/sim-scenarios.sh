#!/usr/bin/env bash
# Plays five fixed scenarios through the headless runner and writes each one's --json output to
# OUTDIR, so two builds can be compared byte for byte:
#   scripts/sim-scenarios.sh build/island-bistro-sim /tmp/before
#   scripts/sim-scenarios.sh build/island-bistro-sim /tmp/after && diff -r /tmp/before /tmp/after
set -euo pipefail
cd "$(dirname "$0")/.."
sim="${1:?usage: sim-scenarios.sh SIM_BINARY OUTDIR}"
out="${2:?usage: sim-scenarios.sh SIM_BINARY OUTDIR}"
mkdir -p "$out"
save="$(mktemp)"
trap 'rm -f "$save"' EXIT
cat >"$save" <<'JSON'
{"version": 1, "data": {"money": 1843.5, "day": 41, "season_id": "summer", "popularity": 0.62,
 "pop_sum": 24.8, "pop_count": 40, "kitchen": [{"equipment_id": "stove_old", "x": 0, "y": 0}],
 "staff": [{"name": "Ana", "role": "cook", "skill": 0.6, "wage": 80, "fatigue": 0.2,
            "experience": 3}],
 "cleanliness": 0.8, "pests": 0.1, "stock": 60, "stock_quality": 0.8,
 "require_deposit": true, "overbook": true, "format_id": "bistro", "loan_outstanding": 400,
 "loan_payment": 15, "has_terrace": true, "known_recipes": ["salad"],
 "dish_prices": {"salad": 9.5}, "total_served": 800, "total_revenue": 9000, "days_played": 40}}
JSON

# A fresh venue with one cook over a year.
"$sim" --json --days 365 --seeds 3 --cook 0.6 --restock 30 >"$out/fresh_year.jsonl"
# The busy summer venue of the benchmark.
"$sim" --json --season summer --popularity 0.7 --seats 10 --cook 0.7 --waiter 0.6 \
    --restock 80 --restock-quality 0.85 --rest --days 120 --seeds 2 >"$out/busy_summer.jsonl"
# A big crowded venue with a full crew and co-op partners.
"$sim" --json --season summer --popularity 1 --format restaurant --seats 30 --cook 0.9 --cook 0.5 \
    --waiter 0.9 --barista 0.8 --coop cook,waiter --restock 300 --days 60 \
    --seed 7 --seeds 2 >"$out/crowd_coop.jsonl"
# A scripted player deciding every day.
"$sim" --json --policy tools/sim/policies/careful.json --days 365 --seeds 2 --seed 11 \
    >"$out/policy_careful.jsonl"
# A player's saved game carried into the venue.
"$sim" --json --from-save "$save" --days 200 --seed 3 >"$out/from_save.jsonl"
wc -c "$out"/*.jsonl | tail -1

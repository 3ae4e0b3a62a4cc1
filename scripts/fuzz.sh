#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan (in build-fuzz) and runs
# each for SECONDS (default 30), from seed corpora made of the shipped datasets, string tables
# and a saved game. Findings go to build-fuzz/findings/<target>/; exits non-zero on the first.
# The mutations start from a fixed seed (FUZZ_SEED, default 1), so a short run repeats the start of
# a longer one made here and a CI run cannot fail on an input nobody has seen; FUZZ_SEED=0 lets
# libFuzzer pick a fresh seed for exploring.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
jobs="${FUZZ_BUILD_JOBS:-4}"
fuzz_seed="${FUZZ_SEED:-1}"

# Machines without clang and its libFuzzer runtime skip the fuzzers; nothing else needs them.
if ! command -v clang++ >/dev/null ||
        ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - 2>/dev/null; then
    echo "fuzz.sh: no clang with libFuzzer here; the fuzzers are skipped"
    exit 0
fi

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DISLE_FUZZ=ON -DISLE_BUILD_APP=OFF -DISLE_BUILD_TESTS=OFF -DISLE_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" >/dev/null

corpus=build-fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus"/{save,dataset,leaves,strings,packet}

# Datasets: one byte naming the dataset by its place in the sorted names, then its text.
i=0
for file in $(LC_ALL=C ls data/*.json); do
    { printf "\\x$(printf %02x "$i")"; cat "$file"; } >"$corpus/dataset/$(basename "$file")"
    # Leaves: a few picks spread over the datasets.
    printf "\\x$(printf %02x "$((i * 7 % 256))")\\x0$((i % 3))\\x$(printf %02x "$i")" \
        >"$corpus/leaves/$i"
    i=$((i + 1))
done

# String tables: two bytes of table length (little-endian), the table, then settings.cfg.
for file in locales/*.json; do
    size=$(wc -c <"$file")
    if [ "$size" -gt 65535 ]; then continue; fi
    { printf "\\x$(printf %02x $((size % 256)))\\x$(printf %02x $((size / 256)))"
      cat "$file"
      printf '[locale]\ncode = en\n\n[audio]\nvolume = 3\n'; } >"$corpus/strings/$(basename "$file")"
done

# Saves: an empty one and a game in its second month.
printf '{"version": 1, "data": {}}' >"$corpus/save/empty.json"
cat >"$corpus/save/month.json" <<'JSON'
{"version": 1, "data": {"money": 1843.5, "day": 41, "season_id": "summer", "popularity": 0.62,
 "pop_sum": 24.8, "pop_count": 40, "kitchen": [{"equipment_id": "stove_old", "x": 0, "y": 0}],
 "staff": [{"name": "Ana", "role": "cook", "skill": 0.6, "wage": 80, "fatigue": 0.2,
            "experience": 3}],
 "overtime_violations": 1, "fine_due_day": 0, "fine_amount": 0, "cleanliness": 0.8,
 "pests": 0.1, "poisoning_incidents": 0, "stock": 60, "stock_quality": 0.8,
 "require_deposit": true, "overbook": true, "competitor_pop": {"harbour_grill": 0.5},
 "format_id": "bistro", "loan_outstanding": 400, "loan_payment": 15, "has_terrace": true,
 "catering_offer": 20, "catering_booked": 0, "catering_days_left": 3,
 "known_recipes": ["salad"], "dish_prices": {"salad": 9.5}, "total_served": 800,
 "total_revenue": 9000, "days_played": 40, "achieved_milestones": []}}
JSON

# Packets: a command of each kind as a partner sends it.
printf '{"v": 1, "t": "cmd", "d": {"cmd": "place_order", "args": {"supplier": "standard", "units": 20}}}' >"$corpus/packet/order.json"
printf '{"v": 1, "t": "cmd", "d": {"cmd": "set_coop", "args": {"roles": ["cook"]}}}' >"$corpus/packet/coop.json"
printf '{"v": 1, "t": "cmd", "d": {"cmd": "set_format", "args": {"format": "restaurant"}}}' >"$corpus/packet/format.json"
printf '{"v": 1, "t": "cmd", "d": {"cmd": "run_campaign", "args": {"boost": 0.1, "days": 3}}}' >"$corpus/packet/campaign.json"

status=0
for target in save dataset leaves strings packet; do
    findings="build-fuzz/findings/$target"
    mkdir -p "$findings"
    echo "fuzz_$target: ${seconds} s"
    if ! build-fuzz/fuzz_"$target" -max_total_time="$seconds" -seed="$fuzz_seed" -max_len=65536 -timeout=20 \
            -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
            "$corpus/$target" 2>"build-fuzz/fuzz_$target.log"; then
        echo "fuzz_$target found a fault: see build-fuzz/fuzz_$target.log and $findings/"
        tail -40 "build-fuzz/fuzz_$target.log"
        status=1
    fi
    grep -E '^stat::number_of_executed_units' "build-fuzz/fuzz_$target.log" || true
done
exit "$status"

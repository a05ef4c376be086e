#!/usr/bin/env bash
# Builds the benchmarks (Release, into ./build-bench or $BUILD_DIR) and runs
# them all, then prints every speed target with its figure:
#   1. core_bench: the engine's operations at 1 KiB..64 MiB (Google
#      Benchmark, medians of 5; extra arguments go here, e.g.
#      --benchmark_filter='Memcpy|RunBranch');
#   2. core_bench --targets: every operation at 64 MiB against a warm
#      memcpy in paired rounds, warm and into fresh pages;
#   3. core_bench --first_run: key build plus encode of 8 MiB as the first
#      work of a fresh process, with and without huge pages, next to the npm
#      package caesar-salad on the same text and key (installed with npm
#      into a temporary folder, removed afterwards);
#   4. the command-line tool as a whole process (process_bench, processor
#      time from the kernel's accounting): `vigenere encode` of 8 MiB of
#      prose next to `tr A-Z B-ZA` and caesar-salad on node doing the same,
#      and its peak memory on 64 MiB;
#   5. window_bench: the journey through the real windows, offscreen, with
#      1 MiB and 8 MiB of pasted text, and the peak memory;
#   6. analysis_bench: the cryptanalysis (the period tests at 1 MiB,
#      breaking 40 ... 2,000 letters), and `vigenere break` as a whole
#      process on 300 and on 1,000 letters of held-out German prose;
#   7. attack_bench: the attacks on the other key modes (classic and
#      extended auto-key, running key) and the key-mode recognition by text
#      length, on held-out German prose enciphered as the main window does.
# `bash scripts/bench.sh --targets-only` leaves out the sweeps of steps 1,
# 6 and 7.
# The figures are ratios and times on a machine other work may share: run
# it on a quiet one, or compare the ratios, which each come from one run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$here/build-bench}
bash "$here/scripts/setup.sh" --bench
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target core_bench window_bench analysis_bench \
  attack_bench process_bench vigenere

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
figures="$work/figures"
machine="$(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores"
echo "machine: $machine; load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"

sweeps=1
if [ "${1:-}" = "--targets-only" ]; then
  sweeps=0
  shift
else
  "$build/bench/core_bench" --benchmark_repetitions=5 \
    --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true "$@"
fi
"$build/bench/core_bench" --targets=64 --rounds=11 | tee -a "$figures"

keyword=GEHEIMSCHRIFT
for round in 1 2 3 4 5; do
  "$build/bench/core_bench" --first_run=8 --text_file="$work/text" \
    | tee -a "$figures"
  "$build/bench/core_bench" --first_run=8 --no_huge_pages | tee -a "$figures"
done
if npm install --prefix "$work/npm" --no-audit --no-fund --silent \
  caesar-salad@2.1.0 >/dev/null 2>&1; then
  for round in 1 2 3; do
    NODE_PATH="$work/npm/node_modules" node "$here/bench/caesar_salad.js" \
      "$work/text" "$keyword" | tee -a "$figures"
  done
  have_caesar=1
else
  echo "caesar-salad: npm could not install it; no comparison"
  have_caesar=0
fi

# The command-line tool as a whole process, on prose files.
vigenere="$build/cli/vigenere"
"$build/bench/core_bench" --prose_file="$work/prose8" --prose_mib=8
"$build/bench/core_bench" --prose_file="$work/prose64" --prose_mib=64
encode="$vigenere encode -k SCHLUESSEL"
echo
echo "The command-line tool, whole processes, median of 21 rounds:"
"$build/bench/process_bench" --runs=21 "$encode $work/prose8" \
  "tr A-Z B-ZA <$work/prose8" "cat $work/prose8" | tee "$work/tr"
awk -F'|' '/^RATIO\|1\|/ { r = $3
  printf "TARGET|vigenere encode 8 MiB ÷ tr A-Z B-ZA, processor time|%.2f|<= 2|%s\n",
    r, (r <= 2 ? "met" : "missed") }' "$work/tr" | tee -a "$figures"
if [ "$have_caesar" = 1 ]; then
  NODE_PATH="$work/npm/node_modules" "$build/bench/process_bench" --runs=5 \
    "node $here/bench/caesar_salad_filter.js $work/prose8 SCHLUESSEL" \
    "$encode $work/prose8" | tee "$work/caesar"
  awk -F'|' '/^RATIO\|1\|/ { r = $3
    printf "TARGET|caesar-salad on node ÷ vigenere encode 8 MiB, processor time|%.1f|>= 20|%s\n",
      r, (r >= 20 ? "met" : "missed") }' "$work/caesar" | tee -a "$figures"
fi
for mode in "-k SCHLUESSEL" "-m autokey -k SCHLUESSEL" "-m stream --seed 1" \
  "-m running -u without --running-key $work/prose64"; do
  "$build/bench/process_bench" --runs=3 \
    "$vigenere encode $mode $work/prose64" | tee "$work/peak"
  awk -F'|' -v mode="$mode" '/^PROCESS\|0\|/ { m = $6 / 1024
    sub(/ --running-key.*/, "", mode)
    printf "TARGET|peak memory of vigenere encode %s on 64 MiB (MiB)|%.1f|<= 32|%s\n",
      mode, m, (m <= 32 ? "met" : "missed") }' "$work/peak" | tee -a "$figures"
done

QT_QPA_PLATFORM=offscreen "$build/bench/window_bench" --sizes=1,8 \
  --repetitions=3 | tee -a "$figures"

# Breaking as a whole process: 300 and 1,000 letters of held-out German
# prose (never used for the statistics) under a key of ten letters.
for letters in 300 1000; do
  grep -v '^#' "$here/data/heldout_german.txt" | tr -d '\n' \
    | cut -c 20001-$((20000 + letters)) >"$work/plain$letters"
  "$vigenere" encode -k GEHEIMNISX "$work/plain$letters" \
    >"$work/cipher$letters"
done
echo
echo "vigenere break, whole processes, median of 11 rounds:"
"$build/bench/process_bench" --runs=11 \
  "$vigenere break --lang de $work/cipher1000" \
  "$vigenere break --lang de $work/cipher300" | tee "$work/break"
awk -F'|' '/^PROCESS\|0\|/ { printf "TARGET|vigenere break of 1,000 letters, processor time (ms)|%.1f|<= 40|%s\n", $4, ($4 <= 40 ? "met" : "missed") }
  /^RATIO\|1\|/ { r = 1 / $3
  printf "TARGET|vigenere break of 300 ÷ of 1,000 letters, processor time|%.2f|<= 1|%s\n",
    r, (r <= 1 ? "met" : "missed") }' "$work/break" | tee -a "$figures"
if [ "$sweeps" = 1 ]; then
  "$build/bench/analysis_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true
fi
if [ "$sweeps" = 1 ]; then
  echo
  echo "the attacks on the other key modes, by text length:"
  "$build/bench/attack_bench"
fi

echo
echo "== Targets ($machine; load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
grep '^TARGET|' "$figures" | awk -F'|' \
  '{ printf "%-62s %10s   target %-9s %s\n", $2, $3, $4, $5 }'
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
huge=$(grep '^FIRSTRUN|huge|' "$figures" | cut -d'|' -f3 | median)
small=$(grep '^FIRSTRUN|small|' "$figures" | cut -d'|' -f3 | median)
caesar=$(grep '^CAESAR|' "$figures" | cut -d'|' -f2 | median)
printf '%-62s %10s\n' "key build + encode of 8 MiB, first run, huge pages (ms)" "$huge"
printf '%-62s %10s\n' "  the same with 4 KiB pages (ms)" "$small"
if [ -n "$caesar" ]; then
  awk -v c="$caesar" -v h="$huge" 'BEGIN {
    r = c / h
    printf "%-62s %10.0f   target >= 50     %s\n",
      "caesar-salad (" c " ms) ÷ the first run", r, (r >= 50 ? "met" : "missed") }'
fi
echo "(medians of the runs; engine and caesar-salad in processor time)"

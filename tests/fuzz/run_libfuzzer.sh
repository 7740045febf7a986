#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS (60 unless given):
#
#   tests/fuzz/run_libfuzzer.sh [SECONDS]
#
# Each target starts from its seed corpus in tests/fuzz/corpus and keeps
# what it finds in build-fuzz/corpus/TARGET; an input that breaks a promise
# or crashes is written to build-fuzz/crashes/TARGET and fails the run. Add
# such an input to the seed corpus once it is mended: every test run replays
# it.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
build=build-fuzz
targets=(table_reader gift_reader read_quiz_file sheet_xml number_format document_xml picture_check picture_header)
declare -A dictionary=([table_reader]=table [gift_reader]=gift [read_quiz_file]=table [sheet_xml]=sheet
                       [number_format]=number_format [document_xml]=document [picture_check]=pictures
                       [picture_header]=pictures)
declare -A extra_seeds=([table_reader]=examples [gift_reader]=examples)

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVA_LIBFUZZER=ON >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

status=0
for target in "${targets[@]}"; do
  found=$build/corpus/$target crashes=$build/crashes/$target/
  mkdir -p "$found" "$crashes"
  echo "== $target, $seconds s"
  log=$build/$target.log
  # libFuzzer's own time bound ends the run; its last lines give the
  # executions and the coverage.
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
     "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -dict="tests/fuzz/dictionaries/${dictionary[$target]}.dict" \
       -artifact_prefix="$crashes" "$found" "tests/fuzz/corpus/$target" ${extra_seeds[$target]:-} >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|cov: ' "$log" > "$log.summary" || true
    tail -n 4 "$log.summary"
  else
    echo "FAIL: $target, see $log and $crashes" >&2
    tail -n 30 "$log" >&2
    status=1
  fi
done
exit "$status"

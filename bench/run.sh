#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds in release mode and prints every figure of the program beside its
# floor, measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build-release}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORVA_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target zorva_bench zorva_process_run zorva zorva_floor_program zorva_map_clock

"$build/bench/zorva_bench"

# Memory of one process as it prints it: peak resident (VmHWM) and private
# (RssAnon) memory, in KiB.
memory() { "$build/bench/zorva_process_run" "$1" | awk -v key="$2:" '$1 == key { print $2 }'; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
runs=5
echo
echo "Memory, median of $runs processes (KiB), the whole test against the floor window:"
for key in VmHWM RssAnon; do
  floor=() test=()
  for _ in $(seq $runs); do
    floor+=("$(memory floor $key)")
    test+=("$(memory test $key)")
  done
  f=$(median "${floor[@]}")
  t=$(median "${test[@]}")
  awk -v k="$key" -v t="$t" -v f="$f" 'BEGIN { printf "%-8s whole test %6d  floor %6d  ratio %.2f\n", k, t, f, t / f }'
done
echo "goal: private memory (RssAnon) ratio <= 1.2"

# The memory the readers take for each hostile spreadsheet, each read by a
# process of its own, beside a plain 1 MiB table read the same way.
inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT
"$build/bench/zorva_process_run" write "$inputs"
# The median peak memory of `zorva_process_run MODE PATH`, a process each.
peak_of() {
  local runs_of=()
  for _ in $(seq $runs); do
    runs_of+=("$("$build/bench/zorva_process_run" "$1" "$2" | awk '$1 == "VmHWM:" { print $2 }')")
  done
  median "${runs_of[@]}"
}
peak() { peak_of read "$inputs/$1"; }
echo
echo "Peak memory reading a file (VmHWM, KiB, median of $runs processes) against a plain 1 MiB table:"
floor=$(peak plain.zorva)
for name in plain.ods attributes.ods attributes-most.ods namespaces.ods elements.ods references.ods text-runs.ods \
            spaces.ods shared-string.xlsx sheets.xlsx plain.docx tables.docx cells.docx styles.docx plain.odt \
            spaces.odt tables.odt; do
  awk -v n="$name" -v t="$(peak "$name")" -v f="$floor" \
    'BEGIN { printf "%-20s %7d  plain.zorva %7d  ratio %.2f\n", n, t, f, t / f }'
done
echo "goal: ratio <= 3"

# The memory of collecting a class's folder grows with its results and no
# faster: what 1000 results add over an empty folder, against what 250 add.
classes=$(mktemp -d)
trap 'rm -rf "$inputs" "$classes"' EXIT
mkdir "$classes/none" "$classes/250" "$classes/1000"
"$build/bench/zorva_process_run" results 250 "$classes/250"
"$build/bench/zorva_process_run" results 1000 "$classes/1000"
collected() { peak_of collect "$classes/$1"; }
echo
echo "Peak memory collecting a class's folder (VmHWM, KiB, median of $runs processes):"
none=$(collected none)
quarter=$(collected 250)
whole=$(collected 1000)
awk -v n="$none" -v q="$quarter" -v w="$whole" 'BEGIN {
  printf "empty %7d  250 results %7d  1000 results %7d  added by 1000 against 250: ratio %.2f\n", n, q, w, (w - n) / (q - n) }'
echo "goal: ratio <= 4.4 (linear: 4)"

# A hand-in against a server that lies, from a server of the tests' own,
# each answer in processes of their own: the peak memory against a hand-in
# the server takes, and the time against the time a request is allowed.
hostile=$(mktemp -d)
trap 'rm -rf "$inputs" "$classes" "$hostile"' EXIT
allowed=5
# `handed MODE KEY`: the median of KEY (VmHWM: or ms:) over hand-ins to a
# server playing MODE.
handed() {
  python3 tests/servers/hostile_dav.py "$1" "$hostile/port" &
  local server=$! runs_of=()
  until [ -s "$hostile/port" ]; do sleep 0.1; done
  for _ in $(seq 3); do
    runs_of+=("$(XDG_RUNTIME_DIR="$hostile" "$build/bench/zorva_process_run" hand-in "http://127.0.0.1:$(cat "$hostile/port")/dav/" $allowed |
                awk -v key="$2" '$1 == key { print $2 }')")
  done
  kill "$server"
  wait "$server" 2>/dev/null || true
  rm -f "$hostile/port"
  median "${runs_of[@]}"
}
echo
echo "A hand-in to a server that lies (median of 3 processes; $allowed s allowed a request):"
good=$(handed good VmHWM:)
for mode in endless-head endless-body trickle; do
  awk -v m="$mode" -v p="$(handed "$mode" VmHWM:)" -v g="$good" -v t="$(handed "$mode" ms:)" -v a=$allowed 'BEGIN {
    printf "%-13s peak %6d KiB  against a kept hand-in %6d  ratio %.2f   %6d ms  against %d s allowed  ratio %.2f\n",
           m, p, g, p / g, t, a, t / (a * 1000) }'
done
echo "goal: memory ratio <= 1.2, time ratio <= 1.1 (a bounded answer ends sooner)"

# The whole program's start on an X server of its own, from its start
# until its window maps, against the floor window as a program of its own
# (Qt Widgets and the embedded quiz's texts alone), each in turn.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$inputs" "$classes" "$hostile"' EXIT
until [ -e "/tmp/.X11-unix/X$display" ]; do sleep 0.1; done
mapped() {
  DISPLAY=":$display" HOME="$hostile" XDG_RUNTIME_DIR="$hostile" "$build/bench/zorva_map_clock" "$@" |
    awk '$1 == "ms:" { print $2 }'
}
program=() floor=()
for _ in $(seq 11); do
  program+=("$(mapped "$build/src/zorva")")
  floor+=("$(mapped "$build/bench/zorva_floor_program")")
done
echo
echo "Start-up on an X server until the window maps (median of 11, ms):"
awk -v p="$(median "${program[@]}")" -v f="$(median "${floor[@]}")" \
  'BEGIN { printf "zorva %6.1f  floor program %6.1f  ratio %.2f\n", p, f, p / f }'
echo "goal: ratio <= 1.15"

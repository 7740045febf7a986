#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Bulgarian quotation marks below are what the program says.
# shellcheck disable=SC1111
# An exam in the lab under the real screen reader Orca, the program as
# built, handing in to a folder given on the command line:
#
#   tests/e2e/orca_exam.sh ZORVA EXAM_FILE
#
# The quiz shuffles its lists for each learner, shows no result, allows
# one attempt and gives two minutes. Ана hears her phrases, leaves, and
# started again hears that her one attempt is used; Борис hears another
# order, then the one-minute warning, and at the end of the time that the
# time is up and the quiz was handed in by itself, without any grade
# spoken.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export ZORVA_COMMAND_SECONDS=${ZORVA_COMMAND_SECONDS:-280}
# shellcheck source=tests/e2e/orca_session.sh
source "$here/orca_session.sh" "$@"

title='Изпит с „ръка“'
results=$work/results
mkdir -p "$results"
# The phrases, to tell them from the other lines Orca speaks.
phrases=$work/phrases
sed -n '/^Израз\t/,$p' "$quiz" | tail -n +2 | cut -f1 >"$phrases"
count=$(wc -l <"$phrases")

# take_exam NAME: starts the exam, gives the name in the dialog at the
# start, and waits for the lists in the learner's own order.
take_exam() {
  step "$1 starts the exam"
  start_zorva "$title" --hand-in "$results" "$quiz"
  focus_name_dialog
  xdotool type --delay 60 "$1"
  keys Return
  expect "Време за теста: 2 минути."
  focus_quiz_window
  expect_name "Изрази"
}

# The phrases Orca has read since the step began, each once, in order.
phrases_heard() { spoken_since_mark | grep -oF -f "$phrases" | awk '!seen[$0]++'; }
phrases_counted() { [ "$(phrases_heard | wc -l)" -ge "$1" ]; }

# The phrases list read from the top, one line per phrase: a key at a
# time, each waiting for Orca to read its phrase.
heard_order() {
  # The list took the focus on its first phrase, which Home would not
  # read again: End first.
  step "the last phrase" >&2
  keys End
  wait_until 10 "Orca to read a phrase" phrases_counted 1 >&2 || exit 1
  step "the phrases, from the top" >&2
  keys Home
  for ((row = 1; row <= count; ++row)); do
    wait_until 10 "Orca to read phrase $row" phrases_counted "$row" >&2 || exit 1
    [ "$row" -eq "$count" ] || keys Down
  done
  phrases_heard
}

end_run() {
  step "Exit"
  keys alt+e
  wait_until 10 "the program to end" process_gone "$zorva_pid" || exit 1
  zorva_pid=
}

take_exam Ana
first=$(heard_order)
echo "Ana: $first"
[ "$(printf '%s\n' "$first" | wc -l)" -eq "$count" ] || { echo "Ana's phrases were not all heard" >&2; exit 1; }
end_run

# Exit handed Ana's one attempt in unfinished: started again, the
# program refuses another, and says why.
step "Ana starts again"
start_zorva "$title" --hand-in "$results" "$quiz"
focus_name_dialog
xdotool type --delay 60 Ana
keys Return
expect "Опитите за този тест свършиха: започнати са 1 от 1."
keys Return
focus_quiz_window
end_run

take_exam Boris
other=$(heard_order)
echo "Boris: $other"
[ "$other" != "$first" ] || { echo "Boris heard Ana's order" >&2; exit 1; }

step "the time runs: a warning at one minute left"
wait_until 75 "Orca to say: Остава 1 минута." said "Остава 1 минута." || { spoken_since_mark >&2; exit 1; }
echo "heard: Остава 1 минута."

step "the time is up: graded and handed in by itself"
wait_until 75 "Orca to say the time is up" said "Времето изтече. Тестът е завършен." ||
  { spoken_since_mark >&2; exit 1; }
expect "Предадено: „"
refute "Верни"
# Ana's unfinished attempt and Boris's, each beside the record of its start.
[ "$(find "$results" -name '*.pdf' | wc -l)" -eq 2 ] || { ls -la "$results" >&2; exit 1; }
[ "$(find "$results" -name '*начат опит.json' | wc -l)" -eq 2 ] || { ls -la "$results" >&2; exit 1; }
echo "Orca heard the whole exam"

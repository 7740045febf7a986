#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Bulgarian quotation marks below are what the program says.
# shellcheck disable=SC1111
# A blind learner's whole path through a small quiz, by keys alone, under
# the real screen reader Orca: start, pair, take back, hint, grade, walk the
# result, save, new attempt. After each step it checks, in Orca's debug log,
# the words Orca would have spoken:
#
#   tests/e2e/orca_path.sh ZORVA QUIZ_FILE
#
# Orca runs on an X server of its own (with_xvfb.sh), with a D-Bus session
# and accessibility bus of its own, so nothing of the caller's desktop
# hears it or is heard. No speech synthesizer is used: Orca's settings name
# a speech server that does not exist, so Orca has none, yet it writes
# every "SPEECH OUTPUT" line to its debug file (with speech turned off in
# its settings it would write only some of them). Orca writes the debug
# file through a terminal, which Python flushes line by line: each step
# waits, bounded, for the line it expects, never for a fixed time.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export ZORVA_COMMAND_SECONDS=${ZORVA_COMMAND_SECONDS:-100}
# shellcheck source=tests/e2e/orca_session.sh
source "$here/orca_session.sh" "$@"

step "start"
start_zorva 'Изрази с „ръка“' "$quiz"
focus_quiz_window
expect_name "Изрази"
expect "вдигам ръце"

step "a pair by keys: the meanings list, Down, Enter"
keys Tab
expect_name "Значения"
keys Down Return
expect "Записано: вдигам ръце — отказвам се. Остават 2."
refute "имам златни ръце"
refute "Записани двойки"

step "a wrong pair"
press_to shift+Tab 1 "Изрази"
keys Home
expect "имам златни ръце"
press_to Tab 1 "Значения"
keys Home Return
expect "Записано: имам златни ръце — държа нещо здраво. Остава 1."

step "take back"
press_to Tab 1 "Записани двойки"
keys End
expect "имам златни ръце — държа нещо здраво"
press_to Tab 2 "Върни"
step "Върни pressed"
keys space
expect "Върнато: имам златни ръце — държа нещо здраво. Остават 2."
refute "Изрази"
refute "Значения"

step "hint"
press_to shift+Tab 4 "Изрази"
keys Home
expect "имам златни ръце"
press_to Tab 1 "Значения"
keys Home Down
expect "сръчен съм"
press_to Tab 5 "Обясни"
step "Обясни pressed"
keys space
expect "Подсказка: \"имам златни ръце\" е във връзка с \"сръчен съм\"."
expect "Записано: имам златни ръце — сръчен съм. Остава 1."

step "the last pair, then Enter with nothing chosen"
press_to shift+Tab 6 "Изрази"
keys Home
expect "на една ръка разстояние"
press_to Tab 1 "Значения"
keys Home Return
expect "Записано: на една ръка разстояние — държа нещо здраво. Всички изрази са записани."
step "Enter again"
keys Return
expect "Изберете израз и значение. Вече може да оцените теста."

step "grade"
press_to Tab 4 "Оцени"
step "Оцени pressed"
keys space
expect "Верни: 2 от 3 (67 %)."
refute "Записани двойки"

step "walk the result"
press_to shift+Tab 1 "Записани двойки"
expect "вдигам ръце — отказвам се — ДА"
keys Down
expect "имам златни ръце — сръчен съм — ДА"
keys Down
expect "на една ръка разстояние — държа нещо здраво — НЕ, вярно: съвсем близо"

step "the result window: Ctrl+R, Esc"
keys ctrl+r
expect "Верни: 2 от 3 (67 %)"
keys Escape
focus_quiz_window
expect_name "Записани двойки"

step "save"
keys ctrl+s
expect "Кой реши теста?"
xdotool type --delay 60 "Ivan"
keys Return
step "the file dialog"
wait_until 10 "the file dialog" said "pdf" || exit 1
keys Return
expect "Запазено: „"
ls "$HOME/Documents/"*.pdf
focus_quiz_window

step "new attempt"
keys ctrl+n
expect "Нов опит: Изрази с „ръка“. Остават 3."
echo "Orca heard the whole path"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Bulgarian quotation marks below are what the program says.
# shellcheck disable=SC1111
# A learner picks a name from the class list under the real screen reader
# Orca, the program as built:
#
#   tests/e2e/orca_class_list.sh ZORVA QUIZ_WITH_A_CLASS_LIST
#
# A part of two names is not taken and the reason is spoken; the down
# arrow brings the learner into the list, which is named; the arrows
# speak the names left; Enter takes one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export ZORVA_COMMAND_SECONDS=${ZORVA_COMMAND_SECONDS:-150}
# shellcheck source=tests/e2e/orca_session.sh
source "$here/orca_session.sh" "$@"

results=$work/results
mkdir -p "$results"
step "the name dialog at the start"
start_zorva "Изпит на класа" --hand-in "$results" "$quiz"
focus_name_dialog

step "a part of two names: Enter asks for one of them"
xdotool type --delay 60 "na"
keys Return
expect "Изберете своето име от списъка"

step "the down arrow goes into the list"
keys Down
expect "Ученици от списъка на класа"

step "the down arrow in the list speaks the next name left"
keys Down
expect "3. Yana Koleva"

step "Enter takes the name"
keys Return
wait_until 10 "the name dialog to close" bash -c "! xdotool search --onlyvisible --name 'Кой реши теста?' >/dev/null" ||
  exit 1
echo "Orca heard the class list"

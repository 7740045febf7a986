#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Bulgarian quotation marks below are what the program says.
# shellcheck disable=SC1111
# A learner under the real screen reader Orca hands the result in to a
# WebDAV folder (Apache httpd with mod_dav on 127.0.0.1), the program as
# built: the pairs by keys, "Оцени", and Orca says "Предадено." once the
# server has it:
#
#   tests/e2e/orca_web_dav.sh ZORVA QUIZ_FILE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export ZORVA_COMMAND_SECONDS=${ZORVA_COMMAND_SECONDS:-100}
# shellcheck source=tests/e2e/orca_session.sh
source "$here/orca_session.sh" "$@"
# shellcheck source=tests/servers/web_dav_server.sh
source "$here/../servers/web_dav_server.sh"
# The server stops before Orca's session cleans up the folder it wrote in.
trap 'status=$?; stop_web_dav_server; (exit $status); finish' EXIT

start_web_dav_server "$work/httpd"
dav=$work/httpd/htdocs/dav

step "start, handing in to the server"
start_zorva 'Изрази с „ръка“' --hand-in "http://127.0.0.1:$web_dav_port/dav/" "$quiz"
focus_name_dialog
xdotool type --delay 60 "Ivan"
keys Return
focus_quiz_window
expect_name "Изрази"

step "three pairs by keys"
press_to Tab 1 "Значения"
keys Down Return
expect "Записано: вдигам ръце — отказвам се. Остават 2."
press_to shift+Tab 1 "Изрази"
keys Home
press_to Tab 1 "Значения"
keys Home Return
expect "Остава 1."
press_to shift+Tab 1 "Изрази"
keys Home
press_to Tab 1 "Значения"
keys Home Return
expect "Всички изрази са записани."
keys Return
expect "Вече може да оцените теста."

step "grade: handed in to the server"
press_to Tab 4 "Оцени"
step "Оцени pressed"
keys space
expect "Верни:"
expect "Предадено."
[ "$(find "$dav" -name '*Ivan*.pdf' | wc -l)" -eq 1 ] || { ls -la "$dav" >&2; exit 1; }
echo "Orca heard the result handed in to the server"

#!/usr/bin/env bash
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
# shellcheck source=tests/e2e/server_control.sh
source "$here/server_control.sh"

zorva=$1
quiz=$2
case "${3:-}" in
  --on-dbus) ;;
  --on-xvfb) exec dbus-run-session -- bash "$0" "$zorva" "$quiz" --on-dbus ;;
  *) ZORVA_COMMAND_SECONDS=${ZORVA_COMMAND_SECONDS:-100} \
       exec bash "$here/with_xvfb.sh" bash "$0" "$zorva" "$quiz" --on-xvfb ;;
esac

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_IM_MODULE

work=$(mktemp -d "${TMPDIR:-/tmp}/zorva-orca.XXXXXX")
log=$work/orca.log
orca_pid=
zorva_pid=
# shellcheck disable=SC2317 # run by the EXIT trap
finish() {
  status=$?
  [ -z "$zorva_pid" ] || stop_process "$zorva_pid" zorva
  [ -z "$orca_pid" ] || stop_process "$orca_pid" orca
  if [ "$status" -ne 0 ]; then
    echo "--- what Orca said:" >&2
    spoken >&2 || true
  fi
  [ -n "${ZORVA_KEEP_ORCA_LOG:-}" ] && cp "$log" "$ZORVA_KEEP_ORCA_LOG"
  rm -rf "$work"
}
trap finish EXIT

# Bulgarian, as the learner has it, built into the work folder when the
# system has no such locale.
if ! locale -a 2>/dev/null | grep -qi '^bg_BG\.utf-\?8$'; then
  mkdir -p "$work/locale"
  localedef -i bg_BG -f UTF-8 "$work/locale/bg_BG.UTF-8" 2>/dev/null
  export LOCPATH=$work/locale
fi
# Bash itself cannot take a locale from LOCPATH; its children can.
{ export LANG=bg_BG.UTF-8 LANGUAGE=bg LC_ALL=bg_BG.UTF-8; } 2>/dev/null

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME/Documents" "$XDG_DATA_HOME/orca" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{"general": {"enableSpeech": true, "speechServerFactory": "no_speech_server",
             "speechFactoryModules": [], "enableSound": false, "enableBraille": false,
             "enableTutorialMessages": false, "firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}}},
 "keybindings": {}, "pronunciations": {}}
EOF

# Every spoken line, in order, without Orca's decoration.
spoken() {
  tr -d '\r' <"$log" | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' \?{.*$/\1/p"
}
spoken_count() { spoken | wc -l; }
mark=0
spoken_since_mark() { spoken | tail -n +$((mark + 1)); }
step() {
  mark=$(spoken_count)
  echo "--- $1"
}
said() { spoken_since_mark | grep -qF -- "$1"; }
# A control's name is a line of its own, or with its role in one word
# ("Върни бутон."); the window's title ("Изрази с „ръка“ рамка.") is not
# the list "Изрази".
named() { spoken_since_mark | grep -qE -- "^$1( [^ ]+)?\.$"; }
# expect TEXT: waits up to 10 seconds for Orca to speak a line holding TEXT.
expect() {
  if ! wait_until 10 "Orca to say: $1" said "$1"; then
    echo "--- Orca said since the step began:" >&2
    spoken_since_mark >&2
    exit 1
  fi
  echo "heard: $(spoken_since_mark | grep -F -- "$1" | tail -1)"
}
expect_name() {
  wait_until 10 "Orca to name $1" named "$1" || { spoken_since_mark >&2; exit 1; }
  echo "heard: $1."
}
# refute TEXT: Orca has spoken no line that is TEXT alone or begins with
# it, since the step began. Orca handles events in order, so once the line
# expected of a step was heard, what the same keys caused before it was
# heard too.
refute() {
  if spoken_since_mark | grep -qx -- "$(printf '%s' "$1" | sed 's/[][\.*^$]/\\&/g').*"; then
    echo "Orca said what it must not have: $1" >&2
    spoken_since_mark >&2
    exit 1
  fi
}
keys() { xdotool key --clearmodifiers --delay 120 "$@"; }
# press_to KEY TIMES NAME: presses KEY so many times, then waits for Orca
# to name the control NAME. The tab order is the window's own, so the
# counts are fixed.
press_to() {
  local key=$1 times=$2 name=$3
  step "$key ×$times to $name"
  for ((press = 0; press < times; ++press)); do keys "$key"; done
  expect_name "$name"
}

# Orca will not start while another Orca of the same user runs, on any
# bus: it asks pgrep. This one hears only its own bus and X server, so
# its pgrep finds no other, and the test runs beside the user's own Orca
# or another run of itself.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/pgrep"
chmod +x "$work/bin/pgrep"
# Orca writes its debug file to the terminal that script(1) gives it.
script -qfec "env PATH='$work/bin:$PATH' orca --debug-file=/dev/tty" "$log" </dev/null >/dev/null 2>&1 &
orca_pid=$!
wait_until 30 "Orca to start speaking" grep -q "SPEECH OUTPUT" "$log" || exit 1

step "start"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$zorva" "$quiz" &
zorva_pid=$!
windows=$(timeout 20 xdotool search --sync --onlyvisible --name 'Изрази с „ръка“') ||
  { echo "gave up waiting for the quiz window after 20 seconds" >&2; exit 1; }
quiz_window=${windows%%$'\n'*}
# Without a window manager the X server gives the focus to no window of
# its own accord: the test hands it over, as a window manager would.
focus_quiz_window() {
  timeout 10 xdotool windowfocus --sync "$quiz_window" ||
    { echo "gave up waiting for the quiz window to take the focus" >&2; exit 1; }
}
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

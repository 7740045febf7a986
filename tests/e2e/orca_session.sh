# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The Bulgarian quotation marks below are what the program says.
# shellcheck disable=SC1111,SC2034
# Sourced by the Orca tests once they run on an X server and a D-Bus
# session of their own: a Bulgarian locale, a home of their own, Orca
# started with its debug log, and the words to wait for what Orca says:
# step, expect, expect_name, refute, keys, press_to.
#
#   source orca_session.sh ZORVA QUIZ_FILE
#
# The script that sources it runs again on an X server of its own
# (with_xvfb.sh, for ZORVA_COMMAND_SECONDS) and again in a D-Bus session
# of its own; only then does the rest of this file run.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/server_control.sh
source "$here/server_control.sh"

zorva=$1
quiz=$2
case "${3:-}" in
  --on-dbus) ;;
  --on-xvfb) exec dbus-run-session -- bash "$0" "$zorva" "$quiz" --on-dbus ;;
  *) exec bash "$here/with_xvfb.sh" bash "$0" "$zorva" "$quiz" --on-xvfb ;;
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

# focus_window ID NAME: hands the window the focus, as a window manager
# would: without one the X server gives it to no window of its own accord.
focus_window() {
  timeout 10 xdotool windowfocus --sync "$1" ||
    { echo "gave up waiting for $2 to take the focus" >&2; exit 1; }
}
focus_quiz_window() { focus_window "$quiz_window" "the quiz window"; }
# focus_name_dialog: waits for the name dialog the program asks at the
# start, hands it the focus and waits for Orca to name it.
focus_name_dialog() {
  local dialog
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name 'Кой реши теста?') ||
    { echo "gave up waiting for the name dialog" >&2; exit 1; }
  focus_window "${dialog%%$'\n'*}" "the name dialog"
  expect "Кой реши теста?"
}

# start_zorva TITLE ARGUMENT...: starts the program on the arguments and
# waits for its window titled TITLE.
start_zorva() {
  local title=$1 windows
  shift
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$zorva" "$@" &
  zorva_pid=$!
  windows=$(timeout 20 xdotool search --sync --onlyvisible --name "$title") ||
    { echo "gave up waiting for the window $title after 20 seconds" >&2; exit 1; }
  quiz_window=${windows%%$'\n'*}
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a Wayland client of its own headless Weston compositor:
#
#   tests/e2e/with_weston.sh COMMAND [ARGUMENT...]
#
# Weston listens on a socket of its own in a private runtime folder, so runs
# side by side and a desktop session of the caller do not meet. The command
# sees WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland and no DISPLAY, so Qt can
# fall back on no X server. The script exits with the command's status, or
# 125 when the compositor does not come up. Weston's log is printed when it
# fails, and always when ZORVA_WESTON_LOG=1.
set -euo pipefail
# shellcheck source=tests/e2e/server_control.sh
source "$(dirname "$0")/server_control.sh"

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/zorva-weston.XXXXXX")
chmod 700 "$runtime"
socket=zorva-test-$$
log=$runtime/weston.log
output=$runtime/weston.out
weston_pid=

# Weston writes to its log once it runs, and to its output before that.
show_log() { cat "$output" "$log" >&2 2>/dev/null || true; }

# shellcheck disable=SC2317 # run by the EXIT trap
finish() {
  [ -z "$weston_pid" ] || stop_process "$weston_pid" weston
  [ "${ZORVA_WESTON_LOG:-0}" != 1 ] || show_log
  rm -rf "$runtime"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export XDG_RUNTIME_DIR=$runtime
# The pixman renderer composes the windows as a screen would, without a GPU;
# no weston.ini of the caller's changes the outputs or the shell.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
       --socket="$socket" --idle-time=0 --no-config --log="$log" \
       </dev/null >"$output" 2>&1 &
weston_pid=$!

# Weston creates the socket once it accepts clients.
listening_or_gone() { [ -S "$runtime/$socket" ] || ! kill -0 "$weston_pid" 2>/dev/null; }
if ! wait_until 10 "weston to listen on $socket" listening_or_gone ||
   [ ! -S "$runtime/$socket" ]; then
  echo "weston did not come up:" >&2
  show_log
  exit 125
fi

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland run_bounded env -u DISPLAY "$@"

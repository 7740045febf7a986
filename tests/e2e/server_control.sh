# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run a command under a display server of its
# own. Every wait is bounded and says what it waited for when it gives up.

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second
# until it succeeds; after SECONDS, prints "gave up waiting for WHAT" and
# fails.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 10))
  for ((try = 0; try < tries; try++)); do
    "$@" && return 0
    sleep 0.1
  done
  echo "gave up waiting for $what after $seconds seconds" >&2
  return 1
}

# stop_process PID NAME: asks the process to end, and kills it when it has
# not ended within 5 seconds, so a server that hangs on its way out never
# holds up the test that used it.
stop_process() {
  local pid=$1 name=$2
  kill "$pid" 2>/dev/null || return 0
  if ! wait_until 5 "$name to exit" process_gone "$pid" 2>/dev/null; then
    echo "$name did not exit within 5 seconds; killed" >&2
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# run_bounded COMMAND...: runs the command under a server, for at most
# ZORVA_COMMAND_SECONDS (90 by default), and exits with its status.
run_bounded() {
  local seconds=${ZORVA_COMMAND_SECONDS:-90} status=0
  timeout --kill-after=5 "$seconds" "$@" || status=$?
  [ "$status" -ne 124 ] || echo "gave up waiting for $1 to finish after $seconds seconds" >&2
  exit "$status"
}

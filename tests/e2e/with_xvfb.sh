#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of its own Xvfb X server:
#
#   tests/e2e/with_xvfb.sh COMMAND [ARGUMENT...]
#
# Xvfb chooses a free display number itself and reports it (-displayfd), so
# runs side by side never race for one number as xvfb-run -a can. The
# command sees DISPLAY and QT_QPA_PLATFORM=xcb and no WAYLAND_DISPLAY. The
# script exits with the command's status, or 125 when the server does not
# come up.
set -euo pipefail
# shellcheck source=tests/e2e/server_control.sh
source "$(dirname "$0")/server_control.sh"

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/zorva-xvfb.XXXXXX")
display_file=$runtime/display
output=$runtime/xvfb.out
xvfb_pid=

# shellcheck disable=SC2317 # run by the EXIT trap
finish() {
  [ -z "$xvfb_pid" ] || stop_process "$xvfb_pid" Xvfb
  rm -rf "$runtime"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
     3>"$display_file" </dev/null >"$output" 2>&1 &
xvfb_pid=$!

# Xvfb writes its display number, with a newline, once it accepts clients.
reported_or_gone() { grep -q '^[0-9]\+$' "$display_file" || ! kill -0 "$xvfb_pid" 2>/dev/null; }
if ! wait_until 10 "Xvfb to report its display" reported_or_gone ||
   ! grep -q '^[0-9]\+$' "$display_file"; then
  echo "Xvfb did not come up:" >&2
  cat "$output" >&2
  exit 125
fi

DISPLAY=:$(cat "$display_file") QT_QPA_PLATFORM=xcb run_bounded env -u WAYLAND_DISPLAY "$@"

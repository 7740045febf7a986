#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a real X server, waits for its window, ends it
# with the "Exit" menu command through its keyboard accelerator, and checks
# that the program exits with status 0 within a few seconds.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/e2e/server_control.sh
source "$here/server_control.sh"

zorva=$1
# The script runs itself again under an X server of its own; only that
# second run has the --on-xvfb mark, so a DISPLAY of the caller's is never
# used.
if [ "${2:-}" != --on-xvfb ]; then
  exec bash "$here/with_xvfb.sh" bash "$0" "$zorva" --on-xvfb
fi
# Qt takes X11 whatever the caller's session is: no Wayland compositor, no
# offscreen platform, and none of the session's platform theme or input
# method between the keys and the window.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_IM_MODULE

"$zorva" &
pid=$!
trap 'stop_process $pid zorva' EXIT

# xdotool prints every matching window; the whole list is read before the
# first is taken.
windows=$(timeout 20 xdotool search --sync --onlyvisible --name 'Zorva по БЕЛ') ||
  { echo "gave up waiting for the window 'Zorva по БЕЛ' after 20 seconds" >&2; exit 1; }
window=${windows%%$'\n'*}
echo "window $window is mapped"
timeout 10 xdotool windowfocus --sync "$window" ||
  { echo "gave up waiting for window $window to take the focus after 10 seconds" >&2; exit 1; }
xdotool key --clearmodifiers alt+e

wait_until 5 "zorva to exit after Exit" process_gone "$pid" || exit 1
trap - EXIT
status=0
wait "$pid" || status=$?
echo "zorva exited with status $status"
exit "$status"

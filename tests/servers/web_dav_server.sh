# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by a test script: start_web_dav_server FOLDER starts Apache httpd
# with mod_dav on 127.0.0.1 on a free port, from the config beside this
# file, everything it writes under FOLDER, and sets web_dav_port and
# web_dav_pid; stop_web_dav_server stops it. Never the system's service.
# Needs server_control.sh (wait_until, stop_process).
servers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
web_dav_pid=
web_dav_port=

port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

start_web_dav_server() {
  local root=$1 user group
  mkdir -p "$root/htdocs/dav" "$root/htdocs/private" "$root/lock"
  : >"$root/users"
  web_dav_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  # Started by root, the workers run as www-data and own what they write;
  # they pass through the folders above theirs.
  if [ "$(id -u)" -eq 0 ]; then
    user=www-data group=www-data
    chown "$user:$group" "$root/htdocs/dav" "$root/htdocs/private" "$root/lock"
    local up=$root
    while [ "$up" != / ] && [ "$up" != "${TMPDIR:-/tmp}" ]; do
      chmod o+x "$up"
      up=$(dirname "$up")
    done
  else
    user=$(id -un) group=$(id -gn)
  fi
  sed -e "s|@ROOT@|$root|g" -e "s|@PORT@|$web_dav_port|g" -e "s|@MODULES@|/usr/lib/apache2/modules|g" \
      -e "s|@USER@|$user|g" -e "s|@GROUP@|$group|g" "$servers/webdav.conf.in" >"$root/httpd.conf"
  /usr/sbin/apache2 -f "$root/httpd.conf" -D FOREGROUND &
  web_dav_pid=$!
  wait_until 10 "Apache to listen on port $web_dav_port" port_open "$web_dav_port" || { cat "$root/error.log" >&2; return 1; }
}

stop_web_dav_server() {
  [ -z "$web_dav_pid" ] || stop_process "$web_dav_pid" apache2
  web_dav_pid=
}

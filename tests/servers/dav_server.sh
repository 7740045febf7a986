#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# dav_server.sh KIND ROOT PORT runs one real WebDAV server in the
# foreground, for the hand-in tests to hand in to the servers teachers
# really have, on 127.0.0.1:PORT alone, serving the folder ROOT/dav as
# http://127.0.0.1:PORT/dav/ to anyone: PUT, GET, HEAD, PROPFIND, MKCOL.
#   KIND  apache (httpd with mod_dav, from webdav.conf.in), nginx (its dav
#         module with dav-ext), lighttpd (mod_webdav), rclone (serve
#         webdav), sabredav (SabreDAV under PHP's built-in server)
#   ROOT  a folder of the caller's, fresh for the server: its config, pid,
#         logs (ROOT/error.log) and temporary files all go here
#   PORT  a free TCP port the caller chose
# The server takes this script's process (exec), so the caller stops it
# by the pid it started; ROOT/server.pid holds it too. The caller waits
# for the port to take connections. Never the system's service, never its
# config.
set -euo pipefail

usage() {
  echo "usage: $0 apache|nginx|lighttpd|rclone|sabredav ROOT PORT" >&2
  exit 2
}

[ $# -eq 3 ] || usage
kind=$1 port=$3
case $port in '' | *[!0-9]*) usage ;; esac
case $kind in apache | nginx | lighttpd | rclone | sabredav) ;; *) usage ;; esac
servers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$2"
root=$(cd "$2" && pwd)
mkdir -p "$root/dav" "$root/tmp"

# Started by root, as on a fresh CI machine, Apache, nginx and lighttpd
# drop to www-data, who must own the folders they write and pass through
# the folders above them. rclone and PHP stay whoever started them.
user=$(id -un) group=$(id -gn)
if [ "$(id -u)" -eq 0 ]; then
  case $kind in
    apache | nginx | lighttpd)
      user=www-data group=www-data
      chown "$user:$group" "$root/dav" "$root/tmp"
      up=$root
      while [ "$up" != / ] && [ "$up" != "${TMPDIR:-/tmp}" ]; do
        chmod o+x "$up"
        up=$(dirname "$up")
      done
      ;;
  esac
fi

# fill TEMPLATE: the config beside this script with this run's values.
# Lines naming @USER@ or @GROUP@ make sense to nginx and lighttpd only when
# they start as root; Apache passes over its own.
fill() {
  local drop=()
  [ "$(id -u)" -eq 0 ] || [ "$kind" = apache ] || drop=(-e '/@USER@/d' -e '/@GROUP@/d')
  sed "${drop[@]}" -e "s|@ROOT@|$root|g" -e "s|@PORT@|$port|g" -e "s|@USER@|$user|g" -e "s|@GROUP@|$group|g" \
    -e "s|@MODULES@|$modules|g" "$servers/$1"
}

echo $$ >"$root/server.pid"
case $kind in
  apache)
    # webdav.conf.in serves ROOT/htdocs/dav; here that is ROOT/dav, as for
    # the others. Its password-protected folder stays empty to anyone.
    mkdir -p "$root/htdocs/private" "$root/lock"
    [ -e "$root/htdocs/dav" ] || ln -s ../dav "$root/htdocs/dav"
    : >"$root/users"
    [ "$(id -u)" -ne 0 ] || chown "$user:$group" "$root/htdocs/private" "$root/lock"
    modules=/usr/lib/apache2/modules
    fill webdav.conf.in >"$root/httpd.conf"
    exec /usr/sbin/apache2 -f "$root/httpd.conf" -D FOREGROUND
    ;;
  nginx)
    modules=/usr/lib/nginx/modules
    fill nginx.conf.in >"$root/nginx.conf"
    # -e: its log from the start, before it reads the config.
    exec /usr/sbin/nginx -p "$root" -e "$root/error.log" -c "$root/nginx.conf"
    ;;
  lighttpd)
    modules=/usr/lib/lighttpd
    fill lighttpd.conf.in >"$root/lighttpd.conf"
    # lighttpd opens its log once it is that user.
    touch "$root/error.log"
    chown "$user:$group" "$root/error.log"
    exec /usr/sbin/lighttpd -D -f "$root/lighttpd.conf" -m "$modules"
    ;;
  rclone)
    # An empty config of its own, no cache in HOME, and no directory cache,
    # so files a test puts into ROOT/dav itself show at once.
    : >"$root/rclone.conf"
    exec rclone serve webdav "$root/dav" --addr "127.0.0.1:$port" --baseurl /dav \
      --config "$root/rclone.conf" --cache-dir "$root/tmp" --dir-cache-time 0s \
      --log-file "$root/error.log"
    ;;
  sabredav)
    # Debian's SabreDAV is old enough to draw PHP's deprecation notices:
    # errors go to the log, never into a response, and so does the
    # server's line for every connection.
    ZORVA_DAV_FOLDER=$root/dav exec php -d display_errors=0 -d log_errors=1 \
      -d error_reporting='E_ALL & ~E_DEPRECATED' -d include_path=.:/usr/share/php \
      -S "127.0.0.1:$port" -t "$root/dav" "$servers/sabredav.php" >>"$root/error.log" 2>&1
    ;;
esac

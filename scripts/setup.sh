#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Zorva needs on a Debian machine,
# only when something is missing.
set -euo pipefail

packages=(
  g++ cmake make
  qt6-base-dev libgl-dev
  # Qt's own dialogs in Bulgarian (qtbase_bg), and Qt's lrelease to build
  # the program's own translation of the words qtbase_bg lacks.
  qt6-translations-l10n qt6-l10n-tools
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth xdotool
  desktop-file-utils dpkg-dev file libbenchmark-dev
  # The bench times the whole start-up until a window maps, with xcb.
  libxcb1-dev
  # Spreadsheets (.ods, .xlsx) are zip archives.
  libzip-dev pkg-config
  # GIFT questions in HTML: libxml2 knows every named entity.
  libxml2-dev
  # libFuzzer, for make fuzz.
  clang libclang-rt-14-dev
  # The tests read the saved result with a real PDF reader.
  poppler-utils
  # A class's results: qpdf fills a PDF's document information and reads
  # the answer sheets back, libxlsxwriter writes .xlsx; the tests read the
  # saved tables back with openpyxl and odfpy.
  libqpdf-dev libxlsxwriter-dev python3 python3-openpyxl python3-odf
  # Wayland: Qt's platform plugin and a headless compositor to run under.
  qt6-wayland weston
  # Checks of the Debian package, its metadata, MIME type and manual page.
  lintian appstream libxml2-utils shared-mime-info libglib2.0-bin man-db groff-base
  # Hand-in to a school's cloud folder: the tests start a real Apache
  # httpd with its WebDAV modules (mod_dav, mod_dav_fs) on a port of their
  # own, never as the system's service; openssl makes the throwaway CA of
  # its HTTPS test.
  apache2 openssl
  # The same hand-in against the other WebDAV servers schools run, started by tests/servers/dav_server.sh.
  nginx libnginx-mod-http-dav-ext lighttpd lighttpd-mod-webdav rclone php-cli php-sabre-dav
  # Every file states its licence: reuse lint.
  reuse
  # The learner's path under the screen reader Orca: a D-Bus session and an
  # accessibility bus of its own, and the Bulgarian locale built from source.
  orca at-spi2-core dbus-daemon locales
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

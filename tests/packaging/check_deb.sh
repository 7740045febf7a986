#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree and checks it as a desktop
# would take it: its fields and files, lintian, the AppStream metadata, the
# MIME types of the test files with the desktop entry that opens them, and
# the manual page.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LC_ALL=C.UTF-8

app_id=example.zorva.Zorva

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/zorva_*.deb)
echo "built $(basename "$deb")"

fail() { echo "FAIL: $*" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zorva ] || fail "Package is $(field Package)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation2 fonts-dejavu-core; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

share=./usr/share
files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for expected in ./usr/bin/zorva \
                $share/applications/$app_id.desktop \
                $share/metainfo/$app_id.metainfo.xml \
                $share/mime/packages/zorva.xml \
                $share/icons/hicolor/16x16/apps/zorva.png \
                $share/icons/hicolor/32x32/apps/zorva.png \
                $share/icons/hicolor/scalable/apps/zorva.svg \
                $share/icons/hicolor/16x16/mimetypes/application-x-zorva.png \
                $share/icons/hicolor/32x32/mimetypes/application-x-zorva.png \
                $share/icons/hicolor/48x48/mimetypes/application-x-zorva.png \
                $share/icons/hicolor/scalable/mimetypes/application-x-zorva.svg \
                $share/man/man1/zorva.1.gz \
                $share/doc/zorva/copyright \
                $share/doc/zorva/changelog.gz; do
  grep -qx "$expected" <<<"$files" || fail "no $expected in the package"
done
# The example tests and the guide to test files, where the source has them.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
if [ -d "$source_dir/examples" ]; then
  while IFS= read -r example; do
    grep -qx "$share/doc/zorva/examples/$example" <<<"$files" ||
      fail "example $example is not in the package"
  done < <(cd "$source_dir/examples" && find . -type f -printf '%P\n')
fi
if [ -f "$source_dir/docs/test-files.md" ]; then
  grep -qx "$share/doc/zorva/test-files.md" <<<"$files" || fail "no guide to test files in the package"
fi

# Lintian, with no local configuration: no error and no warning. Its notes
# (I:) are printed for the record.
lintian_report=$(lintian --no-cfg --quiet --display-info --fail-on error,warning "$deb" 2>&1) ||
  { echo "$lintian_report" >&2; fail "lintian reports errors or warnings"; }
# Lintian says it would rather not run as root, which CI is.
grep -v '^running with root privileges' <<<"$lintian_report" || true
echo "lintian: no error, no warning"

root=$out/root
mkdir "$root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
# A tool's whole output is taken before grep looks at it: grep -q stops at
# its first match, and under pipefail the tool it leaves writing to a closed
# pipe would fail the check by chance.
for size in 16 32; do
  kind=$(file "$root/usr/share/icons/hicolor/${size}x${size}/apps/zorva.png")
  grep -q "$size x $size" <<<"$kind" || fail "the ${size}px program icon is not ${size} x ${size}"
done
for size in 16 32 48; do
  kind=$(file "$root/usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-zorva.png")
  grep -q "$size x $size" <<<"$kind" || fail "the ${size}px test file icon is not ${size} x ${size}"
done
xmllint --noout "$root"/usr/share/icons/hicolor/scalable/*/*.svg "$root/usr/share/mime/packages/zorva.xml"

# AppStream: the metadata validates, without the network, and the desktop
# entry it launches is in the package. Notes are allowed, warnings are not.
appstreamcli validate-tree --no-net "$root" || fail "AppStream metadata does not validate"

# The MIME types and the desktop entry, as the package's triggers set them up
# on a system: a file manager maps *.zorva and *.gift to their types and
# offers Zorva for both.
data=$out/data
mkdir -p "$data/mime/packages" "$data/applications" "$out/home"
cp "$root/usr/share/mime/packages/zorva.xml" "$data/mime/packages/"
cp "$root/usr/share/applications/$app_id.desktop" "$data/applications/"
XDG_DATA_DIRS=$data update-mime-database "$data/mime"
update-desktop-database "$data/applications"
desktop() { env GIO_USE_VFS=local XDG_DATA_HOME="$out/home" XDG_DATA_DIRS="$data" PATH="$root/usr/bin:$PATH" "$@"; }
for pair in zorva:application/x-zorva gift:text/x-gift; do
  extension=${pair%%:*} type=${pair#*:}
  printf 'идиом\tзначение\n' >"$out/test.$extension"
  info=$(desktop gio info -a standard::content-type "$out/test.$extension")
  grep -qx "  standard::content-type: $type" <<<"$info" || fail "*.$extension is not taken as $type"
  handlers=$(desktop gio mime "$type")
  grep -q "^Default application for .*: $app_id.desktop$" <<<"$handlers" ||
    fail "Zorva is not the application for $type: $handlers"
done
echo "*.zorva and *.gift open in Zorva"

# The manual page: compressed, and man renders it without a warning.
manpage=$root/usr/share/man/man1/zorva.1.gz
gzip -t "$manpage" || fail "the manual page is not a gzip file"
man_warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >"$out/zorva.1.txt")
[ -z "$man_warnings" ] || fail "man warns about the manual page: $man_warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES "SEE ALSO"; do
  grep -qx "$section" "$out/zorva.1.txt" || fail "the manual page has no $section"
done
# It names the kinds of quiz file as the program's help does.
suffixes=$(QT_QPA_PLATFORM=offscreen "$build/src/zorva" --help | grep -o '(\.[a-z][a-z., ]*)' | grep -o '\.[a-z]*')
[ -n "$suffixes" ] || fail "the help names no kind of quiz file"
for suffix in $suffixes; do
  grep -qF "*$suffix" "$out/zorva.1.txt" || fail "the manual page does not name *$suffix"
done
echo "package fields and files as expected"

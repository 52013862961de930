#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a scratch folder and checks that the programs, the
# desktop entry, the MIME type and the icon stand where a desktop looks for them, and that
# the desktop entry and the MIME type are valid.
set -euo pipefail
build="$1"
gui="${2:-ON}"
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null

fail=0
expect() {
  if [ ! -e "$dest/usr/$1" ]; then
    echo "missing: /usr/$1"
    fail=1
  fi
}
expect bin/vexlor-cli
case "$gui" in ON|on|1|TRUE|true) expect bin/vexlor ;; esac
expect share/applications/vexlor.desktop
expect share/mime/packages/vexlor.xml
expect share/icons/hicolor/scalable/apps/vexlor.svg
[ "$fail" -eq 0 ] || exit 1

desktop-file-validate "$dest/usr/share/applications/vexlor.desktop"
grep -q '^Exec=vexlor %f$' "$dest/usr/share/applications/vexlor.desktop"
grep -q 'MimeType=.*model/x-ff7-p;' "$dest/usr/share/applications/vexlor.desktop"
if command -v xmllint >/dev/null 2>&1; then xmllint --noout "$dest/usr/share/mime/packages/vexlor.xml"; fi
grep -q '<glob pattern="\*.p"/>' "$dest/usr/share/mime/packages/vexlor.xml"
"$dest/usr/bin/vexlor-cli" --help >/dev/null
echo "install layout: ok"

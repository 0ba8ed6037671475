#!/usr/bin/env bash
# Usage: tests/package/test-package.sh <build-folder>
# Makes the Debian package from an existing build, unpacks it into a temporary root
# with dpkg-deb -x (nothing is installed on the machine) and checks it from there: the
# package's fields, the desktop entry and metainfo by their validators, --version, and
# the unpacked program's own --self-check (offscreen: the frame opens, Home Loan
# computes, the sound module loads, the currency program is found). The unpacked tree
# is not where it was built for, so this also proves that the install is relocatable.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/quorvi_*.deb)
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = math ] || { echo "wrong section: $(field Section)"; exit 1; }
field Maintainer | grep -q '@' || { echo "no maintainer"; exit 1; }
field Depends | grep -q 'libqt6widgets6' || { echo "dependencies not worked out: $(field Depends)"; exit 1; }

root=$work/root
dpkg-deb -x "$deb" "$root"
[ -L "$root/usr/bin/quorvi" ] || { echo "usr/bin/quorvi is not a link"; exit 1; }
for f in usr/share/applications/org.quorvi.Quorvi.desktop usr/share/metainfo/org.quorvi.Quorvi.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.quorvi.Quorvi.svg usr/lib/quorvi/click.wav \
  usr/lib/quorvi/Exchange usr/lib/quorvi/online/online.htm; do
  [ -f "$root/$f" ] || { echo "missing $f"; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.quorvi.Quorvi.png" ] ||
    { echo "missing the ${size}-pixel icon"; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/org.quorvi.Quorvi.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quorvi.Quorvi.metainfo.xml" >/dev/null

version=$("$root/usr/bin/quorvi" --version)
echo "$version"
[ "$version" = "Quorvi 2.4.0" ] || { echo "unexpected version text"; exit 1; }

export XDG_CONFIG_HOME=$work/config
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$root/usr/bin/quorvi" --self-check | tee "$work/check"
grep -q "program directory: $root/usr/lib/quorvi" "$work/check" ||
  { echo "the program did not run from the unpacked tree"; exit 1; }

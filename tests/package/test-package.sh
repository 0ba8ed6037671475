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
# Each line of the long description begins with one blank and then text (a list's ";"
# once leaked in there).
if field Description | tail -n +2 | grep -qv '^ [^ ;]'; then
  echo "the long description is not formatted as Debian's:"; field Description; exit 1
fi
# Nothing is left for maintainer scripts to do: the modules are opened by path.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sort | tr '\n' ' ')
[ "$control" = "./control ./md5sums " ] || { echo "unexpected control files: $control"; exit 1; }

root=$work/root
dpkg-deb -x "$deb" "$root"
[ -L "$root/usr/bin/quorvi" ] || { echo "usr/bin/quorvi is not a link"; exit 1; }
for f in usr/lib/quorvi/click.wav usr/lib/quorvi/Exchange usr/lib/quorvi/online/online.htm \
  usr/share/man/man1/quorvi.1.gz usr/share/man/man1/Exchange.1.gz \
  usr/share/doc/quorvi/copyright usr/share/doc/quorvi/changelog.gz; do
  [ -f "$root/$f" ] || { echo "missing $f"; exit 1; }
done
for id in org.quorvi.Quorvi org.quorvi.Exchange; do
  for f in usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$root/$f" ] || { echo "missing $f"; exit 1; }
  done
  for size in 16 24 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] ||
      { echo "missing the ${size}-pixel icon of $id"; exit 1; }
  done
  desktop-file-validate "$root/usr/share/applications/$id.desktop"
  appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
done
grep -qx 'Exec=/usr/lib/quorvi/Exchange' "$root/usr/share/applications/org.quorvi.Exchange.desktop" ||
  { echo "Exchange's desktop entry does not start the installed program"; exit 1; }
"$(dirname "$0")/../doc/check-manual-pages.sh" "$root"/usr/share/man/man1/*.1.gz
latest=$(zcat "$root/usr/share/doc/quorvi/changelog.gz" | head -1)
[[ $latest == "quorvi ($(field Version)) "* ]] ||
  { echo "the changelog's latest entry is not this version: $latest"; exit 1; }

if command -v lintian >/dev/null; then
  # Every tag of level error or warning fails; lintian prints them all first.
  lintian --fail-on error,warning "$deb"
else
  echo "lintian is not installed: the package is not linted"
fi

version=$("$root/usr/bin/quorvi" --version)
echo "$version"
[ "$version" = "Quorvi 2.4.0" ] || { echo "unexpected version text"; exit 1; }

export XDG_CONFIG_HOME=$work/config
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$root/usr/bin/quorvi" --self-check | tee "$work/check"
grep -q "program directory: $root/usr/lib/quorvi" "$work/check" ||
  { echo "the program did not run from the unpacked tree"; exit 1; }

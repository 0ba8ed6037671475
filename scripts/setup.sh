#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Quorvi need.
# Does nothing when they are all present. Run as root (or with sudo available).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-webengine-dev
  qt6-base-private-dev
  ca-certificates
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libqt6svg6 qt6-qpa-plugins libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  xvfb xauth x11-utils imagemagick poppler-utils
  desktop-file-utils appstream lintian man-db
  clang-format
  fonts-liberation fonts-dejavu-core fonts-comic-neue
  openbox xdotool xclip dbus at-spi2-core python3-gi gir1.2-atspi-2.0 locales orca
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The end-to-end tests run one journey under German settings.
german_locale_present() { locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; }

if [ ${#missing[@]} -eq 0 ] && german_locale_present; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Quorvi needs these Debian packages; install them as root:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! german_locale_present; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen >/dev/null
fi

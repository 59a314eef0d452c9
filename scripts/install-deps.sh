#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Tovanel needs.
# Idempotent: packages already present are left alone; nothing is fetched when all are there.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config clang-format git python3
  # libraries
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-image-formats-plugins qt6-multimedia-dev libgl-dev
  libsodium-dev libicu-dev libtesseract-dev tesseract-ocr-eng
  libx11-dev libxfixes-dev libxtst-dev libxkbcommon-x11-dev libsecret-1-dev libsystemd-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xclip xdotool openbox trayer dbus dbus-x11 gnome-keyring libsecret-tools
  # the running application's desktop pieces
  qt6-qpa-plugins fonts-dejavu-core
  # fonts the views pin in tests and screenshots, and the icon font of the named symbols
  fonts-inter fonts-material-design-icons-iconfont
)
BACKPORTS_PACKAGES=(libsqlcipher-dev sqlcipher)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sqlcipher_ok=0
if dpkg-query -W -f='${Status} ${Version}' libsqlcipher-dev 2>/dev/null | grep -q "install ok installed 4\."; then
  sqlcipher_ok=1
fi

if [ ${#missing[@]} -eq 0 ] && [ $sqlcipher_ok -eq 1 ]; then
  exit 0
fi

# SQLCipher 4.x lives in bookworm-backports (bookworm itself carries 3.4).
if ! grep -rqs "bookworm-backports" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "deb http://deb.debian.org/debian bookworm-backports main" | $SUDO tee /etc/apt/sources.list.d/bookworm-backports.list >/dev/null
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ $sqlcipher_ok -eq 0 ]; then
  $SUDO apt-get install -y -qq --no-install-recommends -t bookworm-backports "${BACKPORTS_PACKAGES[@]}"
fi

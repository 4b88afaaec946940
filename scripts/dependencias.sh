#!/usr/bin/env bash
# Installs the Debian packages Tessavar builds and runs with, when missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-translations-l10n libgl-dev
          libsqlcipher-dev libsodium-dev libssl-dev libbenchmark-dev
          fonts-wine fonts-liberation2 poppler-utils
          # The screen-reader tests: an X server of their own, a D-Bus
          # session (dbus-run-session) and the accessibility bus launcher.
          xvfb dbus-daemon at-spi2-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

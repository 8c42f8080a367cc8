#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the benchmarks and the launcher need.
# Idempotent: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libssl-dev openssl zlib1g-dev libminizip-dev libjsoncpp-dev
  libcpp-httplib-dev chromium-headless-shell
  libcairo2-dev libpango1.0-dev libfontconfig-dev libfreetype-dev
  libpng-dev libjpeg62-turbo-dev libgif-dev
  libgtk-3-dev libayatana-appindicator3-dev dbus dbus-x11
  fonts-noto-cjk fonts-thai-tlwg fonts-dejavu-core fonts-liberation2
  xvfb xdotool x11-utils libxtst-dev
  aria2 curl coreutils bsdiff
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

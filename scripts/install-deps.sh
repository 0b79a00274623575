#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# Runs `apt-get update` at most once, and only when something must be installed.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libgl-dev
  libsqlite3-dev sqlite3 libsodium-dev
  mdbtools mdbtools-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-liberation2
)
case "${1:-}" in
  --test) packages+=(xvfb xdotool imagemagick poppler-utils dpkg-dev file lintian) ;;
  --package) packages+=(dpkg-dev file) ;;
  --package-test) packages+=(dpkg-dev file lintian) ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

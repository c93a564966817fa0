#!/usr/bin/env bash
# Installs the Debian packages the program needs; with --tests also those the tests need.
# Only what is missing is installed, so a second run costs nothing.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
          libgl-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
          fonts-liberation fonts-dejavu-core)
if [[ "${1:-}" == "--tests" ]]; then
    packages+=(xvfb xauth poppler-utils libxcb1-dev)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installo i pacchetti mancanti: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

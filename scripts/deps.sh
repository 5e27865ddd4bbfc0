#!/bin/bash
# Installs what building, running and testing need on Debian 12, when missing.
# Only the installation is privileged: as root apt-get runs directly (a bare
# machine may have no sudo), otherwise through sudo. When nothing is missing
# the script needs no privileges at all.
set -euo pipefail
packages=(cmake g++ make qtbase5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools
          fonts-wqy-microhei fonts-tlwg-norasi clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run this again." >&2
    exit 1
fi

echo "Building, testing and running the program need these Debian packages, which are not installed:"
echo "    ${missing[*]}"
echo "(the compilers and CMake, the Qt 5 development files with SerialPort and the translation tools,"
echo " the fonts the pages are drawn with, and clang with its sanitizer and fuzzer runtime)."
[ ${#as_root[@]} -gt 0 ] && echo "They are installed with apt-get through sudo, which may ask for your password."
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

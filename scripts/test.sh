#!/bin/bash
# Installs what is missing, builds and runs every test through CTest. Extra
# arguments go to the CMake configure step (CI passes -DVELMORA_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

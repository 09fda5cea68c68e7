#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to GLUT
# (for example -display :1).
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/setup.sh
cmake -S . -B build -DBUILD_TESTING=OFF
cmake --build build -j "$(nproc)" --target quorvane
exec build/app/quorvane "$@"

#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Quorvane need.
# Asks dpkg first and installs only what is missing; as a non-root user it names
# the apt-get line to run instead.
set -euo pipefail

packages=(
  g++ cmake make pkg-config        # compiler and build tools
  freeglut3-dev libgl-dev          # GLUT and OpenGL headers and libraries
  libgl1-mesa-dri libglx-mesa0     # Mesa's software OpenGL, for a window without a GPU
  libgtest-dev libbenchmark-dev    # unit tests and the benchmark
  xvfb libx11-dev libxtst-dev      # the end-to-end tests: a virtual X server, and XTest input
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "setup: all needed packages are installed"
  exit 0
fi

if ((EUID != 0)); then
  echo "setup: these packages are missing: ${missing[*]}" >&2
  echo "setup: install them as root with:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"

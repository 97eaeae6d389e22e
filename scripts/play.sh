#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Options go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quadrille -j "$(scripts/build-jobs.sh)"
exec build/release/quadrille "$@"

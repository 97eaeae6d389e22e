#!/usr/bin/env bash
# Builds the game for the browser into build/web/dist (the page, the game's script and module,
# the packed resources), which any static file server can serve. The page takes the sprites,
# sounds and fonts the optimised desktop build makes, so those are made first where missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(scripts/build-jobs.sh)
cmake --preset release >/dev/null
cmake --build --preset release --target quadrille_resources -j "$jobs"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
echo "Built build/web/dist. Serve it with: python3 -m http.server -d build/web/dist -b 127.0.0.1 8000"
echo "and open http://127.0.0.1:8000/ (add ?args=--start%20challenge to pass a command line)."

#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build, test and play Quadrille.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config ccache clang-format
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libcairo2-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core libstb-dev fonttools
  clang libclang-rt-14-dev lld libx11-dev libvorbis-dev
  # optipng: the smallest lossless encoding of every generated sprite (a smaller download).
  optipng
  # The install test validates the desktop entry and the AppStream data with these.
  desktop-file-utils appstream
  # The browser build and its tests: emscripten (3.1.6), Chromium driven through node, and
  # brotli for measuring the page's download.
  emscripten chromium nodejs brotli
)
# Debian's nodejs comes without npm; a node from elsewhere may bring its own.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' puppeteer-core, at the version tests/browser/package-lock.json pins (npm ci
# installs exactly the locked tree, and no browser: the tests drive Debian's Chromium).
wanted=$(node -p "require('./tests/browser/package.json').devDependencies['puppeteer-core']")
have=$(node -p "try { require('./tests/browser/node_modules/puppeteer-core/package.json').version } catch (e) { '' }")
if [ "$wanted" != "$have" ]; then
  echo "Installing puppeteer-core $wanted for the browser tests"
  (cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
fi

#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop and a player get from it: the
# desktop entry and the AppStream data pass their validators, the icons are there at every size,
# and the installed binary starts, finds its installed resources (none lie beside it) and draws a
# frame of the challenge.
#
#   scripts/check-install.sh <build folder>
set -euo pipefail
build=${1:?usage: check-install.sh <build folder>}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.quadrille.Quadrille
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
for size in 48 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  # A PNG of that size: the signature, then the width and height of its header.
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { echo "check-install: $icon is not a PNG" >&2; exit 1; }
  [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')" = "$size $size" ] ||
    { echo "check-install: $icon is not $size x $size" >&2; exit 1; }
done
[ ! -e "$prefix/bin/resources" ]
"$prefix/bin/quadrille" --headless --start challenge --frames 60 --data-dir "$prefix/data" \
  --screenshot "$prefix/frame.png" --summary >/dev/null
[ -s "$prefix/frame.png" ] || { echo "check-install: the installed game drew nothing" >&2; exit 1; }
echo "check-install: installed, validated and started from $prefix"

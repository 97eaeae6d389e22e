#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop and a player get from it: the
# desktop entry and the AppStream data pass their validators, the icons are there at every size,
# and the installed binary starts, finds its installed resources (none lie beside it) and draws a
# frame of the challenge. Then the same of the Debian package that cpack makes, unpacked into a
# scratch folder: it holds the same files under /usr, names its libraries and the font among its
# dependencies (each a package Debian knows), and its stripped binary starts from there.
#
#   scripts/check-install.sh <build folder>
set -euo pipefail
build=${1:?usage: check-install.sh <build folder>}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=io.quadrille.Quadrille

# The installed game under the prefix $1, checked and started; $2 names it in messages.
check_prefix() {
  local prefix=$1 what=$2
  desktop-file-validate "$prefix/share/applications/$id.desktop"
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
  for size in 48 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    # A PNG of that size: the signature, then the width and height of its header.
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      { echo "check-install: $what: $icon is not a PNG" >&2; exit 1; }
    [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')" = "$size $size" ] ||
      { echo "check-install: $what: $icon is not $size x $size" >&2; exit 1; }
  done
  [ ! -e "$prefix/bin/resources" ]
  "$prefix/bin/quadrille" --headless --start challenge --frames 60 --data-dir "$scratch/data" \
    --screenshot "$scratch/frame.png" --summary >/dev/null
  [ -s "$scratch/frame.png" ] ||
    { echo "check-install: $what: the installed game drew nothing" >&2; exit 1; }
  rm -rf "$scratch/data" "$scratch/frame.png"
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_prefix "$scratch/prefix" "cmake --install"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] ||
  { echo "check-install: cpack made no single .deb" >&2; exit 1; }
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Package)" = quadrille ]
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
    { echo "check-install: the package does not depend on $needed: $depends" >&2; exit 1; }
done
# Every dependency is a package of this Debian (a misspelt or foreign name would never install).
for name in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
  dpkg-query -W "$name" >/dev/null 2>&1 || apt-cache show "$name" >/dev/null 2>&1 ||
    { echo "check-install: the package depends on $name, which Debian does not know" >&2; exit 1; }
done
# Its files are those cmake --install puts in place, under /usr.
diff <(cd "$scratch/prefix" && find . -type f | sort) \
  <(dpkg-deb --contents "$deb" | awk '{print $NF}' | grep -v '/$' | sed 's|^\./usr/|./|' | sort) ||
  { echo "check-install: the package's files differ from the installed ones" >&2; exit 1; }
dpkg-deb -x "$deb" "$scratch/root"
check_prefix "$scratch/root/usr" "the Debian package"
echo "check-install: installed, packaged, validated and started from $scratch"

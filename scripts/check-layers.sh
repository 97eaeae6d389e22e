#!/usr/bin/env bash
# Fails when a source file includes a folder that sits above its own in the layer order, so the
# dependencies between the folders of src/ keep pointing one way.
set -euo pipefail
cd "$(dirname "$0")/.."

order=(engine core localization ui presentation levels playfield tutorial gameflow daily screens scene app)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

status=0
while IFS= read -r file; do
  folder=${file#src/}
  folder=${folder%%/*}
  if [ "$folder" != platform ] && [ -z "${rank[$folder]:-}" ]; then
    # A new folder takes its place in the order above before it holds sources.
    echo "$file: src/$folder is not in the layer order"
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    dep=${target%%/*}
    if [ "$folder" = platform ]; then
      # A backend implements engine interfaces and may use its own folder, nothing else.
      [ "$dep" = engine ] || [ "$dep" = platform ] && continue
    elif [ "$dep" = platform ]; then
      [ "$folder" = app ] && continue
    elif [ -n "${rank[$dep]:-}" ] && [ -n "${rank[$folder]:-}" ]; then
      [ "${rank[$dep]}" -le "${rank[$folder]}" ] && continue
    elif [ ! -d "src/$dep" ]; then
      continue  # a library's header, such as nlohmann/json.hpp
    elif [ -n "${rank[$folder]:-}" ]; then
      echo "$file:$line: src/$dep is not in the layer order"
      status=1
      continue
    else
      continue
    fi
    echo "$file:$line: $folder may not include $target"
    status=1
  done < <(grep -n -o -E '^#include "[a-z]+/[^"]+"' "$file" | sed -E 's/#include "(.*)"/\1/')
done < <(find src -name '*.h' -o -name '*.cpp' | sort)
exit $status

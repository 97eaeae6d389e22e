#!/usr/bin/env bash
# Rewrites the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/): the stored forms
# written by the game's own record code, and copies of the shipped and generated resources.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target quadrille_fuzz_seeds quadrille_resources
corpus=tests/fuzz/corpus
generated=build/release/resources
rm -rf "$corpus"
build/release/tests/fuzz/quadrille_fuzz_seeds "$corpus"
# One shipped level of each board type.
cp resources/DataFile/Normal/level_1.json "$corpus/level_data/"
cp resources/DataFile/Daily/daily_11.json resources/DataFile/Daily/daily_12.json "$corpus/level_data/"
mkdir -p "$corpus"/{block_catalogue,piece_catalogue,sound_list,camera_size,sprite_manifest,sound_manifest,ogg_clip}
cp resources/Scene/Blocks.json "$corpus/block_catalogue/"
cp resources/Scene/Pieces.json "$corpus/piece_catalogue/"
cp resources/Scene/SoundList.json "$corpus/sound_list/"
cp resources/Scene/CameraSize.json "$corpus/camera_size/"
cp "$generated/Sprites/manifest.json" "$corpus/sprite_manifest/"
cp "$generated/Sounds/manifest.json" "$corpus/sound_manifest/"
# The smallest generated clip (one audio page) and a small one of two audio pages.
cp "$generated"/Sounds/{Button,gameOver}.ogg "$corpus/ogg_clip/"
du -sh "$corpus"/*

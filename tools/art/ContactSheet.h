// A debugging aid: every sprite drawn, laid out with its name on one PNG, next to mock boards and
// screens built from the same sprites, so the whole set can be judged at a glance. A second picture
// beside it (name_closeup.png) shows the board sprites at twice their size.
#pragma once

#include <filesystem>
#include <vector>

#include "SpriteSheetWriter.h"

namespace quadrille::art {

bool WriteContactSheet(const std::vector<SpriteSheetWriter::Sprite>& sprites,
                       const std::filesystem::path& file);

}  // namespace quadrille::art

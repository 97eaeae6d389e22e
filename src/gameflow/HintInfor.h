// What one booster costs and where its price is shown; the scene sets one per booster, in the
// order of the booster ids.
#pragma once

#include "core/BoosterType.h"

namespace quadrille {

class Text;

struct HintInfor {
  // Which booster the entry is for; for the reader of the scene, the id decides.
  BoosterType boosterType = BoosterType::NONE;
  // The price in gold.
  int goldBuy = 50;
  // Shows the price; may be missing.
  Text* goldBuyBoosterText = nullptr;
};

}  // namespace quadrille

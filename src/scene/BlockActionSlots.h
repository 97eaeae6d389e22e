// Puts the behaviour of a special block on the object of its action slot: the star, the magnet
// or the colour block, by the slot. Cells and piece blocks share it.
#pragma once

namespace quadrille {

class SpriteRenderer;

class BlockActionSlots {
 public:
  // look is the picture of slot (BlockTarget's kStarSlot, kMagnetSlot or kColorSlot); a colour
  // block also gets its rainbow band, drawn at rainbowOrder.
  static void Add(SpriteRenderer& look, int slot, int rainbowOrder);
};

}  // namespace quadrille

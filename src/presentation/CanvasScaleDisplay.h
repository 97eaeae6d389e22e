// Tells the interface scaler on its node whether to fit the layout's width or its height: a
// portrait screen balances by its width-to-height ratio, any square or landscape screen follows
// the height. Set when it starts and on every screen change.
#pragma once

#include "core/MonoHandler.h"

namespace quadrille {

class CanvasScaler;

class CanvasScaleDisplay : public MonoHandler {
 public:
  // The scaler it sets (the one on its own node when left unset).
  CanvasScaler* scaler = nullptr;

  // The balance for a screen of that size: clamp(width / height, 0, 1).
  static float BalanceFor(int width, int height);

  void OnScreenChangedStart();

 protected:
  // Subscribes to the screen changes and sets the balance.
  void Start() override;
};

}  // namespace quadrille

// A number drawn in the world with digit sprites ("digit_0" .. "digit_9"), centred on its
// object: the flying score of the challenge. World objects cannot carry interface texts, so the
// digits are sprites of their own. A missing digit sprite draws nothing in its place.
#pragma once

#include <string>
#include <vector>

#include "core/MonoHandler.h"
#include "engine/Color.h"

namespace quadrille {

class SpriteRenderer;
struct Sprite;

class SpriteNumber : public MonoHandler {
 public:
  float digitWidth = 0.6f;  // world units from one digit's centre to the next
  float digitScale = 1.0f;  // local scale of each digit sprite
  Color color = Color::White();
  int sortingOrder = 70;

  // Shows the decimal digits of text (other characters are left out).
  void SetText(const std::string& text);
  void SetNumber(int value) { SetText(std::to_string(value)); }
  const std::string& GetText() const { return text_; }
  // The digit renderers in use, left to right (for tests and effects).
  int VisibleDigitCount() const { return visible_; }
  const std::vector<SpriteRenderer*>& GetDigits() const { return digits_; }

 private:
  SpriteRenderer& DigitAt(int index);

  std::string text_;
  std::vector<SpriteRenderer*> digits_;
  int visible_ = 0;
  const Sprite* sprites_[10] = {};
  bool spritesLooked_ = false;
};

}  // namespace quadrille

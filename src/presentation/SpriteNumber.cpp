/*
 * Lays out a row of digit sprites, reusing renderers from one text to the next. SetText filters
 * the text, then places, styles and shows one renderer per digit and hides the rest.
 */
#include "presentation/SpriteNumber.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace quadrille {

void SpriteNumber::SetText(const std::string& text) {
  if (!spritesLooked_) {
    spritesLooked_ = true;
    for (int d = 0; d < 10; ++d)
      sprites_[d] = Resources::GetSprite("digit_" + std::to_string(d));
  }
  text_.clear();
  for (const char c : text) {
    // A minus sign is dropped as well, so -25 shows as 25.
    if (c >= '0' && c <= '9') text_.push_back(c);
  }
  visible_ = static_cast<int>(text_.size());
  // Centred on the object: the middle of the run of digits sits at x = 0.
  const float first = -0.5f * digitWidth * static_cast<float>(visible_ - 1);
  for (int i = 0; i < visible_; ++i) {
    SpriteRenderer& digit = DigitAt(i);
    digit.sprite = sprites_[text_[static_cast<size_t>(i)] - '0'];
    digit.color = color;
    digit.sortingOrder = sortingOrder;
    // Three digits at width 0.6 sit at -0.6, 0 and 0.6.
    digit.transform().SetLocalPosition({first + digitWidth * static_cast<float>(i), 0.0f, 0.0f});
    digit.transform().SetLocalScale({digitScale, digitScale, 1.0f});
    digit.gameObject().SetActive(true);
  }
  // Renderers left over from a longer number stay in digits_ for reuse, so readers must stop at
  // visible_.
  for (size_t i = static_cast<size_t>(visible_); i < digits_.size(); ++i) {
    digits_[i]->gameObject().SetActive(false);
  }
}

// Grows the list up to index, so list order stays left-to-right order.
SpriteRenderer& SpriteNumber::DigitAt(int index) {
  while (static_cast<int>(digits_.size()) <= index) {
    GameObject& object =
        GameObject::Create("Digit_" + std::to_string(digits_.size()), &transform());
    digits_.push_back(&object.AddComponent<SpriteRenderer>());
  }
  return *digits_[static_cast<size_t>(index)];
}

}  // namespace quadrille

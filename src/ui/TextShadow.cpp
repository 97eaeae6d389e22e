/*
 * Pulls the followed text's state into this object's own Text, writing words and enabled state
 * only when they differ.
 */
#include "ui/TextShadow.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace quadrille {

void TextShadow::LateUpdate() {
  Text* own = gameObject().GetComponent<Text>();
  if (source == nullptr || own == nullptr) return;
  if (own->text() != source->text()) own->SetText(source->text());
  transform().SetLocalScale(source->transform().localScale());
  // Switching off a parent of source hides the shadow too.
  const bool shown = source->enabled() && source->gameObject().activeInHierarchy();
  if (own->enabled() != shown) own->SetEnabled(shown);
}

}  // namespace quadrille

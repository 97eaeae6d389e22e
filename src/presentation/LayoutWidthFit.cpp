/*
 * Shrinks an interface group to fit a parent narrower than its design width, through anchors, size
 * delta and scale together. Start fits once and again on every screen change.
 */
#include "presentation/LayoutWidthFit.h"

#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "presentation/DeviceScreenChanged.h"

namespace quadrille {

float LayoutWidthFit::ScaleFor(float parentWidth) const {
  if (parentWidth <= 0.0f || designWidth <= 0.0f || parentWidth >= designWidth) return 1.0f;
  return parentWidth / designWidth;
}

void LayoutWidthFit::Start() {
  if (DeviceScreenChanged* watcher = DeviceScreenChanged::instance()) {
    watcher->OnScreenChangedStart += [this] { Fit(); };
  }
  Fit();
}

void LayoutWidthFit::Fit() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  // The parent's rectangle for the screen as it is now, before this frame's layout pass.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  const Rect parent = rect->ParentRect();
  const float scale = ScaleFor(parent.width);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  // Dividing by the scale makes up for the shrink: a parent 720 wide under a design width of 1080
  // gives scale 2/3, so the delta is 360 and the group is laid out 1080 wide.
  rect->SetSizeDelta({parent.width / scale - parent.width, parent.height / scale - parent.height});
  rect->SetAnchoredPosition({0, 0});
  transform().SetLocalScale({scale, scale, 1.0f});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace quadrille

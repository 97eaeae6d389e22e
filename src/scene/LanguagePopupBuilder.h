// Builds the language popup: the popup's frame with its title, a scrolled list in the panel,
// and the template of a language row (flag, name, the highlight of the language in use).
#pragma once

namespace quadrille {

class LanguagePopup;
class Transform;

class LanguagePopupBuilder {
 public:
  // Canvas units of the layout, 1080 wide.
  static constexpr float kPanelWidth = 900;
  static constexpr float kPanelHeight = 1400;
  static constexpr float kListTop = 230;    // from the panel's top down to the list
  static constexpr float kListBottom = 60;  // from the panel's bottom up to the list
  static constexpr float kListSide = 50;    // from the panel's sides in to the list
  static constexpr float kRowHeight = 150;
  static constexpr float kAnimDuration = 0.3f;

  // Under parent, the popup canvas; switched off until shown.
  static LanguagePopup& Build(Transform& parent);
};

}  // namespace quadrille

// A row of the language menu as the game manager sees it: switching away from a language hides
// the highlight of the row that shows it. The menu's own row implements it.
#pragma once

namespace quadrille {

class ILanguageMenuRow {
 public:
  virtual ~ILanguageMenuRow() = default;
  virtual void VisibleHightLight(bool visible) = 0;
};

}  // namespace quadrille

/*
 * Initialized makes a fixed set of buttons at the places GridPosition gives; Show then ties the
 * same buttons to whichever levels it receives.
 */
#include "screens/LevelPage.h"

#include "core/ConstValue.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "screens/LevelItem.h"

namespace quadrille {

Vector2 LevelPage::GridPosition(int index) {
  // Rounds up so that a part-filled last row still counts: (12 + 3 - 1) / 3 gives 4 rows.
  constexpr int rows = (ConstValue::LEVELS_ONE_PAGE + kColumns - 1) / kColumns;
  const int column = index % kColumns;
  const int row = index / kColumns;
  // Both axes are centred on the page, and y falls as the row grows: index 0 lies at (-300, 435),
  // index 11 at (300, -435).
  return {(static_cast<float>(column) - static_cast<float>(kColumns - 1) * 0.5f) * kColumnStep,
          (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * kRowStep};
}

void LevelPage::Initialized() {
  levelItems.clear();
  if (!levelItemTemplate) return;
  for (int i = 0; i < ConstValue::LEVELS_ONE_PAGE; ++i) {
    LevelItem& item = levelItemTemplate(transform());
    if (RectTransform* rect = item.GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition(GridPosition(i));
    }
    levelItems.push_back(&item);
  }
}

void LevelPage::Show(const std::vector<LevelData*>& datas) {
  levelDatas = datas;
  for (size_t i = 0; i < levelItems.size(); ++i) {
    // A null entry hides its button too, leaving a gap in the grid.
    const bool filled = i < datas.size() && datas[i] != nullptr;
    levelItems[i]->gameObject().SetActive(filled);
    if (filled) levelItems[i]->Setup(*datas[i]);
  }
}

}  // namespace quadrille

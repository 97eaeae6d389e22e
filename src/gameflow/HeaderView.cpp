/*
 * Writes the values its callers pass into header objects linked by the scene, checking each
 * pointer first so a partly linked header still works. No value is kept apart from the texts
 * themselves, so GetScoreTimeRequest reads back what its text shows.
 */
#include "gameflow/HeaderView.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"

namespace quadrille {

void HeaderView::ShowHeader(const std::vector<int>& objs) {
  for (GameObject* object : headerObjs) {
    if (object != nullptr) object->SetActive(false);
  }
  for (int index : objs) {
    // An index outside the list is skipped: with eight elements, -1 and 8 show nothing.
    if (index < 0 || index >= static_cast<int>(headerObjs.size())) continue;
    if (GameObject* object = headerObjs[static_cast<size_t>(index)]) object->SetActive(true);
  }
  // Undoes an earlier VisibleGiftBar(false), so a caller that wants the bar hidden must hide it
  // after ShowHeader.
  VisibleGiftBar(true);
}

void HeaderView::VisibleGiftBar(bool visible) {
  if (giftBar != nullptr) giftBar->SetActive(visible);
}

void HeaderView::VisibleButton(bool visible) {
  for (Button* button : buttonsInGame) {
    // Despite the method's name the buttons are not hidden; only whether they can be pressed
    // changes.
    if (button != nullptr) button->interactable = visible;
  }
}

void HeaderView::VisibleLevelObjects(bool visible) {
  for (GameObject* object : levelsObj) {
    if (object != nullptr) object->SetActive(visible);
  }
}

void HeaderView::ShowGoals(bool scoreTime) {
  // Both go off first, so the part shown is switched on afresh.
  if (targetContainer != nullptr) targetContainer->gameObject().SetActive(false);
  if (timeHeaderObj != nullptr) timeHeaderObj->SetActive(false);
  if (scoreTime) {
    if (timeHeaderObj != nullptr) timeHeaderObj->SetActive(true);
  } else if (targetContainer != nullptr) {
    targetContainer->gameObject().SetActive(true);
  }
}

void HeaderView::SetLevelName(const std::string& name) {
  if (levelNameText != nullptr) levelNameText->SetText(name);
}

void HeaderView::SetChallengeScores(int currentScore, int bestScore) {
  if (bestScoreText != nullptr) bestScoreText->SetText(std::to_string(bestScore));
  if (currentScoreText != nullptr) currentScoreText->SetText(std::to_string(currentScore));
}

void HeaderView::SetScore(int score) {
  if (scoreText != nullptr) scoreText->SetText(std::to_string(score));
}

void HeaderView::SetTimeRemain(int seconds) {
  // Whole seconds, with no split into minutes: 75 reads "75s".
  if (timeText != nullptr) timeText->SetText(std::to_string(seconds) + "s");
}

std::string HeaderView::GetScoreTimeRequest() const {
  return scoreTimeRequestText != nullptr ? scoreTimeRequestText->text() : std::string();
}

}  // namespace quadrille

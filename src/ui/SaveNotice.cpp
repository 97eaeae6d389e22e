/*
 * Polls the store's save problem and mirrors each change onto the notice.
 */
#include "ui/SaveNotice.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/IPreferencesStore.h"
#include "engine/Text.h"

namespace quadrille {

void SaveNotice::Update() {
  const std::string& problem = engine().prefs().SaveProblem();
  // shown_ starts empty, so the panel stays as the scene left it until a first problem.
  if (problem == shown_) return;
  shown_ = problem;
  if (text != nullptr && !problem.empty()) text->SetText(kPrefix + problem);
  if (panel != nullptr) panel->SetActive(!problem.empty());
}

}  // namespace quadrille

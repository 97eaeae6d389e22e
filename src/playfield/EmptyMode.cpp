/*
 * Setup and ReturnHome walk one shared list, activating and then deactivating its objects; null
 * entries are skipped.
 */
#include "playfield/EmptyMode.h"

#include "engine/GameObject.h"
#include "playfield/PlayingManager.h"

namespace quadrille {

void EmptyMode::Awake() {
  // With no playing manager, registration is skipped and not retried here.
  if (PlayingManager* playing = PlayingManager::Instance()) playing->AddGameMode(*this);
}

void EmptyMode::Setup() {
  for (GameObject* object : objsUsedInMode) {
    if (object != nullptr) object->SetActive(true);
  }
}

void EmptyMode::ReturnHome() {
  for (GameObject* object : objsUsedInMode) {
    if (object != nullptr) object->SetActive(false);
  }
}

}  // namespace quadrille

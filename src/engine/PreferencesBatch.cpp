/*
 * Opens a batch on construction and ends it once, through Commit or the destructor; the store must
 * outlive this object.
 */
#include "engine/PreferencesBatch.h"

#include "engine/Engine.h"

namespace quadrille {

PreferencesBatch::PreferencesBatch() : PreferencesBatch(Engine::Current().prefs()) {}

PreferencesBatch::PreferencesBatch(IPreferencesStore& store) : store_(&store) {
  store_->BeginBatch();
}

PreferencesBatch::~PreferencesBatch() {
  Commit();
}

bool PreferencesBatch::Commit() {
  if (open_) {
    // Cleared first, so the destructor cannot end the batch again.
    open_ = false;
    committed_ = store_->EndBatch();
  }
  return committed_;
}

}  // namespace quadrille

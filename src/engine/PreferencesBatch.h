// Holds a batch open on the current engine's preferences store for its lifetime, so the sets
// made meanwhile (a move's board, tray, score and gold) are committed together when it ends.
#pragma once

#include "engine/IPreferencesStore.h"

namespace quadrille {

class PreferencesBatch {
 public:
  PreferencesBatch();
  explicit PreferencesBatch(IPreferencesStore& store);
  ~PreferencesBatch();
  PreferencesBatch(const PreferencesBatch&) = delete;
  PreferencesBatch& operator=(const PreferencesBatch&) = delete;

  // Ends the batch now; returns whether it was durable. Later calls (and the destructor) do
  // nothing more.
  bool Commit();

 private:
  IPreferencesStore* store_;
  bool open_ = true;
  bool committed_ = false;
};

}  // namespace quadrille

// The player's saved record: the record in play and the new player's record, read from and
// written to the store under "DataInGame". A stored text that cannot be read, or that had to be
// brought back into range, is kept aside under "DataInGame.unreadable" so nothing is lost for
// good.
#pragma once

#include "gameflow/DataInGame.h"

namespace quadrille {

class IDailyCalendar;

class PlayerRecord {
 public:
  PlayerRecord();

  // The record used when nothing is stored: a new player's.
  DataInGame dataInGameDefault;
  // Moves and checks the calendar window of the record; none leaves the window as it is.
  IDailyCalendar* calendar = nullptr;

  DataInGame& Data() { return dataInGame_; }
  const DataInGame& Data() const { return dataInGame_; }

  // Reads the stored record, or starts from the new player's, and stamps today as the login
  // date. Writes nothing but a text that had to be kept aside.
  void Load();
  // The new player's record, with the calendar window set to this month.
  void LoadDefault();
  // Writes the record to the store.
  void Save() const;

 private:
  DataInGame dataInGame_;
};

}  // namespace quadrille

#include "gameflow/PlayerRecord.h"

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "gameflow/IDailyCalendar.h"

namespace quadrille {
namespace {

constexpr const char* kDataInGameKey = "DataInGame";
// A stored record that cannot be read is kept under this key, never overwritten by the default
// record that replaces it.
constexpr const char* kUnreadableSuffix = PlayerPrefs::kUnreadableSuffix;

// A new player starts with this much gold.
constexpr int kStartingGold = 200;

}  // namespace

PlayerRecord::PlayerRecord() {
  dataInGameDefault.gold = kStartingGold;
  dataInGameDefault.currentLanguage = 0;  // English, the first language
  dataInGameDefault.muteMusic = false;
  dataInGameDefault.muteSound = false;
  dataInGameDefault.tutorial = true;
}

void PlayerRecord::Load() {
  const std::string text = PlayerPrefs::GetText(kDataInGameKey);
  if (text.empty()) {
    LoadDefault();
  } else {
    DataInGame loaded;
    std::string error;
    std::vector<std::string> clamped;
    if (DataInGame::ReadStored(text, loaded, &error, clamped)) {
      if (!clamped.empty()) {
        for (const std::string& field : clamped)
          Log::Error("The saved player record: " + field);
        // The text as it was is kept aside (unless an older one already is), so the change can
        // be undone by hand.
        const std::string aside = std::string(kDataInGameKey) + kUnreadableSuffix;
        if (PlayerPrefs::GetString(aside, "").empty()) PlayerPrefs::SetString(aside, text);
      }
      dataInGame_ = loaded;
      dataInGame_.Load();
      if (calendar != nullptr) calendar->UpdateCalendar(dataInGame_);
    } else {
      // Play goes on with the default record; the text is kept so nothing is lost for good.
      Log::Error("The saved player record cannot be read (" + error + "); starting afresh");
      PlayerPrefs::SetString(std::string(kDataInGameKey) + kUnreadableSuffix, text);
      LoadDefault();
    }
  }
  const std::string today = Application::today();  // YYYY-MM-DD
  dataInGame_.yearLogin = std::stoi(today.substr(0, 4));
  dataInGame_.monthLogin = std::stoi(today.substr(5, 2));
  dataInGame_.dayLogin = std::stoi(today.substr(8, 2));
}

void PlayerRecord::LoadDefault() {
  dataInGame_ = dataInGameDefault;
  if (calendar != nullptr) calendar->RefeshCalendar(dataInGame_);
  dataInGame_.rewardIndex = -1;
}

void PlayerRecord::Save() const {
  PlayerPrefs::SetString(kDataInGameKey, JsonRecord::ToJson(dataInGame_));
}

}  // namespace quadrille

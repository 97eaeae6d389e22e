/*
 * Fills a ranking row from one record. Since rows are reused, Setup sets both the medal's and the
 * number's visibility each time, so nothing of the previous record stays.
 */
#include "screens/UserRankingItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "presentation/AssetManager.h"

namespace quadrille {

void UserRankingItem::Setup(UserInfor& dataObject, bool /*isExpanded*/) {
  const AssetManager* assets = AssetManager::InstanceIfExists();
  // The medal also needs a sprite for its place: with two sprites, rank 3 falls back to the number
  // 3.
  const bool medal = dataObject.rank >= 1 && dataObject.rank <= 3 && assets != nullptr &&
                     static_cast<size_t>(dataObject.rank) <= assets->avatarsRanking.size();
  if (medalIcon != nullptr) {
    medalIcon->gameObject().SetActive(medal);
    if (medal) medalIcon->sprite = assets->avatarsRanking[static_cast<size_t>(dataObject.rank - 1)];
  }
  if (rankText != nullptr) {
    rankText->gameObject().SetActive(!medal);
    // A negative rank gives empty text.
    rankText->SetText(dataObject.rank < 0 ? "" : std::to_string(dataObject.rank));
  }
  if (userNameText != nullptr) userNameText->SetText(dataObject.name);
  if (scoreText != nullptr) scoreText->SetText(std::to_string(dataObject.score));
  // Keeps a pointer, not a copy, so the record must outlive its use here.
  dataUser = &dataObject;
}

}  // namespace quadrille

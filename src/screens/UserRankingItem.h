// One row of the ranking: a medal for the first three places, else the place's number (none for
// the player's own row), the name and the score. The list recycles rows as it scrolls; the own
// row under the list is one too.
#pragma once

#include "core/MonoHandler.h"
#include "gameflow/UserInfor.h"
#include "ui/IListItem.h"

namespace quadrille {

class Image;
class Text;

class UserRankingItem : public MonoHandler, public ui::IListItem<UserInfor> {
 public:
  Image* medalIcon = nullptr;
  Text* rankText = nullptr;
  Text* userNameText = nullptr;
  Text* scoreText = nullptr;
  UserInfor* dataUser = nullptr;  // the record shown

  void Setup(UserInfor& dataObject, bool isExpanded) override;
};

}  // namespace quadrille

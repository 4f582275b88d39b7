#pragma once

#include "app/OvPanel.h"
#include "data/tables/ProgressionTables.h"

class CardVO;
class OvCard;

// A tab of the card power-up hub. It holds the thumbnail of the card being powered up; the hub hands it the card each
// time the tab is shown.
class CardPowerUpSubPanel : public OvPanel {
 public:
  // Binds the card to the thumbnail and redraws.
  virtual void setCard(CardVO* card);
  virtual void refresh(bool animated);
  // The thumbnail's card.
  CardVO* getCardInfo() const;
  OvCard* getCardThumbnail() const { return thumbnail_; }

 protected:
  // Refused, with the function's warning toast, while the player's level does not open it.
  static bool isFunctionOpen(GameFuction function);
  void setCardThumbnail(OvCard* thumbnail) { thumbnail_ = thumbnail; }

 private:
  OvCard* thumbnail_ = nullptr;
};

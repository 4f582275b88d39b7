/*
 * Plays story dramas in a dialog and counts free card slots. Both drama functions end in
 * playLines; playDrama first looks up the drama's id by key, and its false result tells the caller
 * to wait for the callback.
 */
#include "screens/modes/ModeScreens.h"

#include "app/OvSceneManager.h"
#include "data/CardFunction.h"
#include "data/tables/DataManager.h"
#include "kit/RGBALayout.h"
#include "platform/ui/Layout.h"
#include "screens/guide/DialogView.h"

namespace mode_screens {

namespace {

void playLines(platform::Array* lines, platform::ui::Widget* parent, const platform::Callback<void()>& finished) {
  if (!parent) parent = OvSceneManager::sharedManager()->getCurrentRootWidget();
  DialogView* dialog = DialogView::create();
  if (parent) parent->addChild(dialog, DialogView::kZOrder);
  // Set before the lines, so it is in place however soon the dialog ends.
  dialog->setFinishCallback(finished);
  dialog->setDramaList(lines);
}

}  // namespace

bool playDrama(const std::string& key, platform::ui::Widget* parent, const platform::Callback<void()>& finished) {
  platform::Dictionary* dramas = DataManager::getInstance()->getDramaDictionary();
  const std::string dramaId = dramas ? dramas->getString(key) : "";
  // Nothing to play: finished is not called, so the caller must go on by itself.
  if (dramaId.empty()) return true;
  playLines(DramaLoader::getDrama(dramaId), parent, finished);
  return false;
}

void playDramaById(const std::string& dramaId, const platform::Callback<void()>& finished) {
  playLines(DramaLoader::getDrama(dramaId), nullptr, finished);
}

// A limit of 50 with 52 cards gives -2, so test for zero or less.
int freeCardSlots() {
  CardFunction* cards = CardFunction::getInstance();
  return cards->getCardLimit() - cards->getAllCards()->count();
}

}  // namespace mode_screens

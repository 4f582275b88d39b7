/*
 * Shows the player's mails, opens a touched one for reading and deletes it on request.
 * MailBoxLayer asks the server before each showing and appears when the answer has filled its
 * list. A touched row raises an event, and the layer answers it with a MailBoxDetail that holds
 * the mail strongly and the mail box weakly. Deleting runs from the button through an alert to the
 * server, and the row leaves the list after the server has agreed.
 */
#include "screens/social/MailBoxLayer.h"

#include <rapidjson/document.h>

#include "app/Alert.h"
#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/RemindFunction.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/FriendNetWork.h"
#include "net/GameNetWork.h"
#include "platform/Director.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/social/SocialScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

platform::Size screenSize() { return platform::Director::getInstance()->getDesignSize(); }

}  // namespace

// ObjectMail

ObjectMail* ObjectMail::create(const rapidjson::Value& json, int) {
  // JSON that is not an object gives an empty mail with id 0 and not null, so onEnterMail() adds
  // the result without a test.
  ObjectMail* mail = platform::make<ObjectMail>();
  if (!json.IsObject()) return mail;
  mail->id = GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, "id"));
  mail->title = GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "title"));
  int day = 0, month = 0, year = 0;
  // The first three outputs are passed as null because a mail shows no time of day. Mind the
  // order: the date comes out as day, month, year, while getYMDTimeString() takes year, month,
  // day.
  OvTimeManager::transformTime2Date(GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, "addtime")), nullptr, nullptr,
                                    nullptr, &day, &month, &year);
  mail->date = GameUtils::getYMDTimeString(year, month, day);
  mail->content = GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "content"));
  return mail;
}

// OvListElementMail

bool OvListElementMail::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without its layout the row still counts as initialized, only blank; title_ and date_ stay
  // null, which is why setData() tests them.
  if (!layout) return true;
  setSize(layout->getSize());
  title_ = layout->requireChild<OvText>("title");
  date_ = layout->requireChild<OvText>("date");
  if (Widget* background = layout->requireChild<Widget>("bg")) {
    background->setTouchEnabled(true);
    background->addTouchEventListener({this, &OvListElementMail::onTouched});
  }
  return true;
}

void OvListElementMail::setData(platform::Object* data) {
  // The base class has to store the data first: MailBoxLayer::onClickButton() reads the mail back
  // through getData().
  OvListItemRender::setData(data);
  auto* mail = dynamic_cast<ObjectMail*>(data);
  if (!mail) return;
  if (title_) title_->setText(mail->title);
  if (date_) date_->setText(mail->date);
}

void OvListElementMail::onTouched(platform::Object*, TouchEventType event) {
  // A touch reports several phases; reacting to the end alone opens the mail once per touch.
  if (event == TouchEventType::kEnded) excuteListElemEvent("onClickButton");
}

// MailBoxLayer

bool MailBoxLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelMailBox;
  return true;
}

void MailBoxLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(screenSize(), {layout});
  if (Widget* area = layout->requireChild<Widget>("ScrollView")) {
    // The element made here is the prototype from which the list gets its further rows, through
    // createCloneInstance().
    list_ = OvList::create(OvListElementMail::create(), area, OvListDirection::kVertical, true);
    // The name must equal the string raised in OvListElementMail::onTouched(). The compiler does
    // not check it, and with a mismatch touches would do nothing.
    if (list_) list_->setListElemEventHandler({this, &MailBoxLayer::onClickButton}, "onClickButton");
  }
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &MailBoxLayer::onCloseBtnClicked});
  }
}

bool MailBoxLayer::beforeShow() {
  // Both failure callbacks lead to the same handler, so the wait for the mails ends in one way
  // whichever of them is called.
  MenuNetWork::getInstance()->enterMail({this, &MailBoxLayer::onEnterMail}, {this, &MailBoxLayer::onEnterMailFailed},
                                        {this, &MailBoxLayer::onEnterMailFailed});
  // False holds the window back until onEnterMail() calls time2Show(), so no outdated list is seen
  // meanwhile.
  return false;
}

void MailBoxLayer::onEnterMailFailed(const std::string&) { onHttpRequestFail(""); }

void MailBoxLayer::onEnterMail(const rapidjson::Value& answer, const std::string&) {
  // Created before the check of "data", so an answer without mails empties the list and does not
  // leave the previous one standing.
  platform::Array* mails = platform::Array::create();
  const rapidjson::Value& data = social_screens::member(answer, "data");
  const int lastOpen = GameUtils::SafeGetInt(social_screens::member(answer, "lastOpen"));
  if (data.IsArray()) {
    for (const rapidjson::Value& mail : data.GetArray()) mails->add(ObjectMail::create(mail, lastOpen));
  }
  // Cleared when the mails have arrived and not when they are asked for, so a failed request
  // leaves the reminder on.
  RemindFunction::getInstance()->setMailRemind(false);
  if (list_) list_->setDataProvider(mails);
  time2Show();
}

void MailBoxLayer::deleteMail(int id) {
  if (!list_ || !list_->getDataProvider()) return;
  platform::Array* mails = list_->getDataProvider();
  // With ids 7, 9 and 12, deleteMail(9) matches at i = 1 and leaves 7 and 12. The return right
  // after the removal matters, since the later indices have shifted. The removal goes through the
  // list so that its rows follow the data; an id that is not found changes nothing.
  for (int i = 0; i < mails->count(); ++i) {
    auto* mail = dynamic_cast<ObjectMail*>(mails->at(i));
    if (mail && mail->id == id) {
      list_->removeItemAt(i);
      return;
    }
  }
}

void MailBoxLayer::onClickButton(OvListItemRender* row) {
  auto* mail = row ? dynamic_cast<ObjectMail*>(row->getData()) : nullptr;
  if (!mail) return;
  MailBoxDetail* detail = MailBoxDetail::create();
  PopupManager::getInstance()->addPopup(detail, nullptr, kPanelMailBoxDetail);
  detail->setData(mail, this);
}

// MailBoxDetail

bool MailBoxDetail::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelMailBoxDetail;
  return true;
}

void MailBoxDetail::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(screenSize(), {layout});
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &MailBoxDetail::onCloseBtnClicked});
  }
  title_ = layout->requireChild<OvText>("mailtitle");
  date_ = layout->requireChild<OvText>("date");
  content_ = layout->requireChild<OvText>("mailword");
  if (content_) {
    content_->setTextAreaSize({520, 468});
    content_->setEnableSelfAdaption(true);
  }
  if (Widget* remove = layout->requireChild<Widget>("Button_17")) {
    remove->addTouchEventListener({this, &MailBoxDetail::onDelete});
  }
  fill();
}

void MailBoxDetail::setData(ObjectMail* mail, MailBoxLayer* mailBox) {
  mail_ = platform::Ref<ObjectMail>(mail);
  // The id is kept apart from the mail for the delete request; without a mail it is 0.
  id_ = mail ? mail->id : 0;
  mailBox_ = mailBox;
  fill();
}

void MailBoxDetail::fill() {
  // Called from both initPanel() and setData(), because either may come first. The earlier call
  // finds no mail or no widgets and does nothing, and the later one fills the texts.
  if (!mail_) return;
  if (title_) title_->setText(mail_->title);
  if (date_) date_->setText(mail_->date);
  if (content_) content_->setText(mail_->content);
}

void MailBoxDetail::onDelete(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  AlertManager::getInstance()->show(card_screens::languageText("deleteMailAlert"), Alert::kYes | Alert::kNo,
                                    {this, &MailBoxDetail::onDeleteConfirmed});
}

void MailBoxDetail::onDeleteConfirmed(int button, platform::Object*) {
  // The alert reports the pressed button here, and nothing has been sent up to this point.
  if (button != Alert::kYes) return;
  MenuNetWork::getInstance()->deleteMail(id_, {this, &MailBoxDetail::onDeleteAnswer});
}

void MailBoxDetail::onDeleteAnswer(const rapidjson::Value& answer, const std::string& query) {
  // A refused deletion keeps the mail where it was, and says why.
  if (const int status = social_screens::status(answer); status != 0) {
    card_screens::errorWarning("22001", status);
    return;
  }
  // The id comes from the request being answered and not from id_, which a later setData() may
  // have changed. A query with "id=15" removes mail 15.
  const int id = platform::parseInt(GameNetWork::getParameter(query, "id="));
  // The mail box may have been destroyed while the request was under way; the weak reference then
  // gives null and the row removal is skipped.
  if (MailBoxLayer* box = mailBox_.get()) box->deleteMail(id);
  beforeHide();
}

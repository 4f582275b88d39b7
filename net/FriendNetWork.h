/*
 * Declares the request calls of the friend, menu and arena screens. None of them returns a result:
 * the answer comes to the handler given with the call, and a call made while the same request is
 * pending is dropped without notice. The classes add no fields, so a screen has to keep whatever
 * its handler reads.
 */
#pragma once

#include <string>

#include "net/NetWorkKinds.h"

// Friends; uid is the other player's.
class FriendNetWork : public SingletonNetWork<FriendNetWork> {
 public:
  // A handler does not keep its target alive, and one whose target has died is skipped, so a
  // closing screen has no request to cancel.
  void getFriendInfo(const ResponseHandler& handler);
  void getFriendNotification(const ResponseHandler& handler);
  void searchFriend(const std::string& name, const ResponseHandler& handler);
  void sendFriendRequest(const std::string& uid, const ResponseHandler& handler);
  void agreeFriendRequest(const std::string& uid, const ResponseHandler& handler);
  void refuseFriendRequest(const std::string& uid, const ResponseHandler& handler);
  void givePresent(const std::string& uid, const ResponseHandler& handler);
  void getGift(const std::string& uid, const ResponseHandler& handler);
  void breakWithFriend(const std::string& uid, const ResponseHandler& handler);
  void getFriendCard(const std::string& uid, const ResponseHandler& handler);
};

// Mail, the player's appeal, the illustrated catalogues and the head icon.
class MenuNetWork : public SingletonNetWork<MenuNetWork> {
 public:
  // One request ends in at most one of the three handlers, and in none of them when the answer
  // forces a log-out.
  void enterMail(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                 const RequestErrorHandler& jsonErrorHandler);
  // The answer handler reads the id back with getParameter(query, "id=").
  void deleteMail(int id, const ResponseHandler& handler);
  void sendUserAppeal(const std::string& title, const std::string& text, const ResponseHandler& handler);
  void getCardIllustration(const ResponseHandler& handler);
  void getSkillIllustration(const ResponseHandler& handler);
  void changeIcon(const std::string& icon, const ResponseHandler& handler);
};

// The ranked arena, and a free-challenge mode that nothing sends.
class PVPNetWork : public SingletonNetWork<PVPNetWork> {
 public:
  void enterRankBattle(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                       const RequestErrorHandler& jsonErrorHandler);
  void enterBattleRecord(const ResponseHandler& handler);
  void enterRankBoard(const ResponseHandler& handler);
  void buyRankTimes(int n, const ResponseHandler& handler);
  // The queue is shared with the ranked calls and the other request classes, so a non-silent
  // request also waits behind a retry alert that another one raised.
  void enterFreeChallenge(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                          const RequestErrorHandler& jsonErrorHandler);
  void refreshFreeChallenge(const ResponseHandler& handler);
  void enterFreeBattleRecord(const ResponseHandler& handler);
  void enterFreeBattleExchange(const ResponseHandler& handler);
  void freeBattleExchange(const std::string& id, const ResponseHandler& handler);
  void buyFreeTimes(int n, const ResponseHandler& handler);
};

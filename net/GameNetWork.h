#pragma once

#include <rapidjson/fwd.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "net/CallbackHolder.h"
#include "net/EnvelopeUi.h"
#include "platform/Object.h"

class NetConnection;

// The envelope around every request of the game protocol and the base of every request class. It adds the login key
// and the server's operation counter, keeps at most one request per code in flight, sends the requests that show the
// busy bar one at a time in arrival order, turns transport failures into a retry alert, handles the forced log-out,
// calls the sender's handler and then applies the status push the server adds to answers. An answer whose first
// element holds no integer "status" (and is not one of the envelope's own forms) is a JSON failure like an unreadable
// one, so that no handler has to guess at its outcome; only a request whose sender reads its answer without looking
// at "status" takes any array or object.
//
// The pending requests and the counter are shared by every request class. The transport answers to one envelope
// object that lives for the whole run, so a request whose sender has gone still frees its code and the queue.
class GameNetWork : public platform::Object {
 public:
  static constexpr int kKickOffNotice = 99999;
  static constexpr int kStatusPush = 98000;
  static constexpr const char* kUpdateRedPointNotification = "updateRedPointNotification";

  GameNetWork();

  // The query is the request's own pairs; the envelope adds "key" and "opc". A second request of a code that is
  // still pending is dropped and its handlers are never called. An empty url means the game server.
  // answerWithoutStatus: the handler reads the answer without looking at "status", so one without it reaches it.
  virtual void send(const std::string& code, const std::string& params, const ResponseHandler& handler,
                    bool silent = false, const RequestErrorHandler& errorHandler = {},
                    const RequestErrorHandler& jsonErrorHandler = {}, bool post = false, const std::string& url = "",
                    bool zip = false, bool answerWithoutStatus = false);
  virtual void httpErrorCallback(const std::string& code);
  virtual void httpResponseCallback(const rapidjson::Value& json, const std::string& params);
  virtual void jsonParseErrorCallback(const std::string& code);
  // The button of the transport-failure alert, whose data is the request code.
  void onTryAGConfirm(int button, platform::Object* userObject);

  // Hands a pending request to the transport. The counter is the one current when the request leaves; a retry
  // sends the query unchanged.
  void sendRequest(CallbackHolder* holder, bool appendCounter);

  // The decoded value of the pair named by key (given with its "=", e.g. "id="); "" when the query has no such pair.
  static std::string getParameter(std::string_view query, std::string_view key);

  static const std::string& getOperationCount();
  // The pending request of that code, or null.
  static CallbackHolder* getPendingRequest(const std::string& code);
  static int getPendingCount();
  // The non-silent pending requests, the first of them being the one in flight.
  static int getQueuedCount();

  // Not owned; null shows nothing.
  static void setEnvelopeUi(EnvelopeUi* ui);
  static EnvelopeUi* getEnvelopeUi();

  // The alert texts; the loading screen replaces them with the configured ones.
  static inline std::string httpRequestErrorMsg = "httpRequestError";
  static inline std::string jasonParseErrorMsg = "jasonParseError";
  static inline std::string kickOffLineMsg = "kickOffLine";

 protected:
  // Sends the request of that row of the request table: its code, then each value under its key, in order, encoded
  // as a form value. A value left empty (nullopt) drops its pair.
  void request(std::string_view method, std::initializer_list<std::optional<std::string>> values,
               const ResponseHandler& handler, const RequestErrorHandler& errorHandler = {},
               const RequestErrorHandler& jsonErrorHandler = {});

  NetConnection* getTransport() const { return transport_; }

 private:
  void onKickOff(CallbackHolder* answered);
  // The JSON failure of a pending request: the sender's JSON-error handler, then the alert, and the queue goes on.
  static void refuseAnswer(CallbackHolder* holder);
  static void applyStatusPush(const rapidjson::Value& push);

  NetConnection* transport_;
};

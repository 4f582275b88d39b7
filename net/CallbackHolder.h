#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "platform/Callback.h"
#include "platform/Object.h"

// Receives an answer: the parsed JSON (alive only during the call) and the query as it was sent.
using ResponseHandler = platform::Callback<void(const rapidjson::Value&, const std::string&)>;
// Receives the request code of a request that failed.
using RequestErrorHandler = platform::Callback<void(const std::string&)>;

// One request in flight and who waits for it. Targets are not retained; a handler whose target has died is skipped.
class CallbackHolder : public platform::Object {
 public:
  static CallbackHolder* create(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                const std::string& code, const std::string& params,
                                const RequestErrorHandler& jsonErrorHandler, bool silent, bool post,
                                const std::string& url, bool zip);

  // Calls the error handler with the code, when there is one.
  void excuteErrorHandler() const;
  void excuteJsonParseErrorHandler() const;

  ResponseHandler handler;
  RequestErrorHandler errorHandler;
  std::string code;
  std::string params;  // The query as sent, without the URL.
  RequestErrorHandler jsonErrorHandler;
  bool silent = false;
  bool post = false;
  std::string url;  // Empty for the game server.
  bool zip = false;
  // The sender reads the answer without looking at "status", so an answer without one is handed to it.
  bool answerWithoutStatus = false;
};

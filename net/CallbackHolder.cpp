/*
 * Builds the record of one request and runs its two failure callbacks with the request code.
 */
#include "net/CallbackHolder.h"

CallbackHolder* CallbackHolder::create(const ResponseHandler& handler, const RequestErrorHandler& errorHandler,
                                       const std::string& code, const std::string& params,
                                       const RequestErrorHandler& jsonErrorHandler, bool silent, bool post,
                                       const std::string& url, bool zip) {
  auto* holder = platform::make<CallbackHolder>();
  holder->handler = handler;
  holder->errorHandler = errorHandler;
  holder->code = code;
  holder->params = params;
  holder->jsonErrorHandler = jsonErrorHandler;
  holder->silent = silent;
  holder->post = post;
  holder->url = url;
  holder->zip = zip;
  // answerWithoutStatus is still false here; GameNetWork::send sets it before it stores the
  // holder.
  return holder;
}

// For a silent request this runs after the holder has left the tables, so the handler can send the
// same code again.
void CallbackHolder::excuteErrorHandler() const { errorHandler(code); }

void CallbackHolder::excuteJsonParseErrorHandler() const { jsonErrorHandler(code); }

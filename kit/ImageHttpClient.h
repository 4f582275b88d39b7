#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/Object.h"

// What an image download hands back.
struct ImageHttpResponse {
  std::string tag;  // As given with the request.
  bool succeeded = false;
  int responseCode = 0;
  std::string body;         // The bytes as received.
  std::string errorBuffer;  // The transport's own words for a failure.
};

class ImageHttpClient;
using ImageHttpCompletion = platform::Callback<void(ImageHttpClient*, const ImageHttpResponse&)>;

// The slice of the HTTP client that image downloads need. The transport implements it; the image manager holds one.
class ImageHttpClient : public platform::Object {
 public:
  // A GET request to the url. The completion runs later on the main thread, never inside this call, and not at all
  // once its target has died.
  virtual void sendGet(const std::string& url, const std::string& tag, const ImageHttpCompletion& completion) = 0;
};

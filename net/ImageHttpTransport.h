#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "kit/ImageHttpClient.h"

namespace platform {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace platform

// The image downloads' client in the product: GET requests through the platform's HTTP client (libcurl), with its
// time-outs and certificate checks, each answer handed to its completion on the main thread. The shell installs one
// in the image manager at start-up.
class ImageHttpTransport : public ImageHttpClient {
 public:
  // A larger answer is a failure: nothing that big is written to the writable folder.
  static constexpr std::size_t kMaxImageBytes = 4 * 1024 * 1024;

  static ImageHttpTransport* create() { return platform::make<ImageHttpTransport>(); }

  void sendGet(const std::string& url, const std::string& tag, const ImageHttpCompletion& completion) override;

 private:
  struct Pending {
    std::string tag;
    ImageHttpCompletion completion;
  };

  void onAnswer(platform::HttpClient* client, platform::HttpResponse* response);

  // By the request's own tag, a number of this client's.
  std::map<std::string, Pending> pending_;
  unsigned next_ = 0;
};

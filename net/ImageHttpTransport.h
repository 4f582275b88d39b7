#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

#include "kit/ImageHttpClient.h"
#include "platform/http/HttpClient.h"

// The image downloads' client in the product: GET requests through the platform's HTTP client (libcurl), with its
// certificate checks, each answer handed to its completion on the main thread. The shell installs one in the image
// manager at start-up.
class ImageHttpTransport : public ImageHttpClient {
 public:
  // A larger answer is a failure, cut off once that much has come: nothing that big is written to the writable folder.
  static constexpr std::size_t kMaxImageBytes = 4 * 1024 * 1024;
  static constexpr int kConnectTimeout = 10;
  static constexpr int kReadTimeout = 10;
  // However slowly an image trickles in.
  static constexpr std::chrono::milliseconds kTotalTimeout = std::chrono::seconds(60);

  static ImageHttpTransport* create() { return platform::make<ImageHttpTransport>(); }

  // Every download's own bounds, whatever the game's requests leave on the shared client.
  platform::HttpBounds bounds{kConnectTimeout, kReadTimeout, {.total = kTotalTimeout, .maxSize = kMaxImageBytes}};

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

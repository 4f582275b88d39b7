/*
 * Sends each image download through the shared HTTP client and keeps its completion in pending_
 * until onAnswer finds it by number and calls it.
 */
#include "net/ImageHttpTransport.h"

#include "platform/http/HttpClient.h"

void ImageHttpTransport::sendGet(const std::string& url, const std::string& tag,
                                 const ImageHttpCompletion& completion) {
  // The number is the key, not the caller's tag, so two downloads with equal tags keep separate
  // entries.
  const std::string own = std::to_string(next_++);
  pending_[own] = {tag, completion};
  platform::HttpRequest* request = platform::HttpRequest::create();
  request->setUrl(url);
  request->setRequestType(platform::HttpRequest::Type::kGet);
  request->setTag(own);
  request->setBounds(bounds);
  request->setResponseCallback({this, &ImageHttpTransport::onAnswer});
  platform::HttpClient::getInstance()->send(request);
}

void ImageHttpTransport::onAnswer(platform::HttpClient*, platform::HttpResponse* response) {
  const auto found = pending_.find(response->getHttpRequest()->getTag());
  if (found == pending_.end()) return;
  // Taken out of the map before the call, so the completion can start another download without
  // touching this entry.
  const Pending pending = std::move(found->second);
  pending_.erase(found);
  pending.completion(this, {pending.tag, response->isSucceed(), static_cast<int>(response->getResponseCode()),
                            response->getResponseData(), response->getErrorBuffer()});
}

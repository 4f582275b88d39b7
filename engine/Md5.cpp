/*
 * Hashes the bytes through OpenSSL's EVP interface and writes each digest byte as two digits, high
 * half first, so 0xAF becomes "af".
 */
#include "engine/Md5.h"

#include <openssl/evp.h>

#include <span>
#include <stdexcept>

std::string Md5Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : std::span(digest, length)) text += {kHex[byte >> 4], kHex[byte & 0xf]};
  return text;
}

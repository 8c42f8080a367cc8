/*
 * Sets the common libcurl options of a transfer and turns a failed result into text for the log.
 */
#include "update/transfer_safety.h"

namespace {

constexpr const char* kAllowedProtocols = "http,https";

}  // namespace

void ApplyTransferSafety(CURL* handle, const std::string& caBundlePath) {
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caBundlePath.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caBundlePath.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  // libcurl keeps a separate list for redirects; the option above does not limit where a redirect
  // leads.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
}

std::string TransferFailureReason(CURLcode result, const char* errorBuffer) {
  // The buffer can be empty after a failure, and then the generic text of the result code stands
  // in.
  std::string text = errorBuffer != nullptr && errorBuffer[0] != '\0'
                         ? std::string(errorBuffer)
                         : std::string(curl_easy_strerror(result));
  if (result == CURLE_UNSUPPORTED_PROTOCOL) {
    text = "scheme refused, only http and https are allowed: " + text;
  }
  return text;
}

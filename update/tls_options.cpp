/*
 * Turns on libcurl's certificate and host name checks, optionally against a given CA bundle.
 */
#include "update/tls_options.h"

void ApplyTlsVerification(CURL* handle, const std::string& caBundlePath) {
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caBundlePath.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, caBundlePath.c_str());
}

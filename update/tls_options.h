#pragma once

#include <curl/curl.h>

#include <string>

// Every transfer verifies the server's certificate and host name; caBundlePath (when not
// empty) names the authorities to trust instead of the system's store.
void ApplyTlsVerification(CURL* handle, const std::string& caBundlePath);

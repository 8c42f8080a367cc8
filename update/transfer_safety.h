#pragma once

#include <curl/curl.h>

#include <string>

// The options every transfer of the launcher gets, whatever it fetches or posts: the server's
// certificate and host name are verified (caBundlePath, when not empty, names the authorities
// to trust instead of the system's store), and only http and https are spoken, on the first
// request and on every redirect. An address of another scheme (file, ftp, ...) fails the
// transfer with CURLE_UNSUPPORTED_PROTOCOL before anything is read.
void ApplyTransferSafety(CURL* handle, const std::string& caBundlePath);

// The readable reason of a failed transfer for the download log: libcurl's own text
// (errorBuffer when it holds one), with a refused scheme named as such.
std::string TransferFailureReason(CURLcode result, const char* errorBuffer);

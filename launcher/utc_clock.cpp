/*
 * Reads the system clock once and formats that single instant as both strings, so the pair cannot
 * straddle midnight.
 */
#include "launcher/utc_clock.h"

#include <cstdio>
#include <ctime>

bool GetUtcDateTime(std::string& date, std::string& time) {
  const std::time_t now = std::time(nullptr);
  std::tm utc = {};
  gmtime_r(&now, &utc);
  char text[32];
  std::snprintf(text, sizeof text, "%4d-%02d-%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday);
  date = text;
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", utc.tm_hour, utc.tm_min, utc.tm_sec);
  time = text;
  return true;
}

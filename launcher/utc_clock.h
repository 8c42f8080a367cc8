// The current UTC date and time as the telemetry events write them.
#pragma once

#include <string>

// date = "YYYY-MM-DD", time = "hh:mm:ss" (UTC); always true.
bool GetUtcDateTime(std::string& date, std::string& time);

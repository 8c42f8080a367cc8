// Facts of a locale as GetLocaleInfoW gives them. The system default locale is the locale
// environment's for territory data (LC_ALL, then LC_ADDRESS, then LANG).
#pragma once

#include "platform/locale.h"
#include "platform/win_types.h"

using LCTYPE = DWORD;

#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_SISO3166CTRYNAME 0x005A

// LOCALE_SYSTEM_DEFAULT with LOCALE_SISO3166CTRYNAME: the two-letter country code of the
// locale's territory, upper-cased ("de_DE.UTF-8" gives "DE"). Returns the characters written
// with the terminator, or with size 0 the size needed. 0 on failure, with the last error:
// ERROR_INVALID_PARAMETER for another locale or type, or a locale without a two-letter
// territory ("C", "POSIX", "en", nothing set); ERROR_INSUFFICIENT_BUFFER when the text does not
// fit.
int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int size);

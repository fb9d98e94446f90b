// Formatting masks: the display layouts the grid applies to cell values.
//
// The caller parses its own mask text into integer settings and hands over
// the number's plain digit text (as Cy_XString::Set(double, nullptr) writes
// it: an optional minus, integer digits, optionally a period and fraction
// digits) together with the value itself. Each function replaces the text of
// target with the layout and returns &target; none fails: settings out of
// range give an empty or shorter text. The digit text may be target itself.
// target comes first everywhere; the other arguments keep their order.
//
// Number settings, shared by the four number and currency layouts:
//   groupSize    digits per group (0 or 1: no grouping); the locale layouts
//                take useGrouping instead, on when non-zero
//   integerMode  the integer part is written when integerMode is above 0 or
//                -1, and moreover minInteger is not 0 or the value's integer
//                part (cut toward zero) is not 0
//   maxFraction  the most fraction digits written, cut and not rounded
//   minInteger   integer digits padded with leading zeros to this count
//   minFraction  fraction digits padded with trailing zeros to this count
//
// Locale conventions come as a C lconv record; null means this thread's
// current ones (cy_localeconv). Separators and decimal points are written as
// their first byte. Nothing here switches a locale of the process.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <clocale>

// The number with "," between groups and "." as decimal point; "-" in front
// for a negative value when a written digit is not 0. A digit text with the
// letter e is taken over unchanged.
Cy_XString* SetMaskNumber(Cy_XString& target, const Cy_XString& digits, double value, int groupSize,
                          int integerMode, int maxFraction, int minInteger, int minFraction);

// The same digits with the given separator and decimal point, null ones (and
// a null symbol) taken from the current monetary conventions; a non-empty
// result gets "-" in front for a negative value and the symbol in front of
// everything.
Cy_XString* SetMaskCurrency(Cy_XString& target, const Cy_XString& digits, double value, int groupSize,
                            int integerMode, int maxFraction, int minInteger, int minFraction,
                            const char* separator, const char* decimalPoint, const char* symbol);

// The number by the numeric conventions: grouping and thousands_sep (when
// useGrouping is non-zero), decimal_point, and for a negative value
// negative_sign placed by n_sign_posn and n_sep_by_space (first when the
// locale names no position; "-" when it has no sign).
Cy_XString* SetMaskNumberLoc(Cy_XString& target, const lconv* conventions, const Cy_XString& digits,
                             double value, int useGrouping, int integerMode, int maxFraction, int minInteger,
                             int minFraction);

// The amount by the monetary conventions: mon_grouping, mon_thousands_sep,
// mon_decimal_point, the symbol (int_curr_symbol when international is
// non-zero, else currency_symbol) and the sign placed by the sign positions.
// A negative amount always shows a sign. The three trailing pointers are not
// used.
Cy_XString* SetMaskCurrencyLoc(Cy_XString& target, const lconv* conventions, int international,
                               const Cy_XString& digits, double value, int useGrouping, int integerMode,
                               int maxFraction, int minInteger, int minFraction, const char* = nullptr,
                               const char* = nullptr, const char* = nullptr);

// printf's %e of value with decimals digits after the point (7 when
// decimals is negative); digits is not used.
Cy_XString* SetMaskExponent(Cy_XString& target, const Cy_XString& digits, double value, int decimals);

// Fixed-point text with exactly decimals fraction digits, rounded half up on
// the number's shortest round-trip digits (never on its binary value): 0.125
// at 2 gives "0.13", 1.005 at 2 gives "1.01", 12.5 at 0 gives "13". decimals outside 0..20 leave the text empty.
// NaN and the infinities give "NaN", "Infinity", "-Infinity", and a
// magnitude of 1e22 or more the ordinary number text.
Cy_XString* SetMaskFixed(Cy_XString& target, double value, int decimals);

// The same by a locale's conventions (null, "C" and "POSIX" name the user's
// default): its negative sign and decimal point, and integer digits grouped
// by the first size of its grouping with its thousands separator.
Cy_XString* SetMaskFixedLocale(Cy_XString& target, double value, int decimals, const char* locale);

// The date (milliseconds since 1970, read as Cy_DateTime::SetDateTime does)
// laid out by the mask: runs of y, M, d, H, h, m, s are replaced, every other
// byte is copied.
//
//   letters   1         2             3               4 or more
//   y         year      year mod 100  year mod 1000   year, n digits
//   M         month     month, 2      month name      month name
//   d         day       day, 2        weekday name    weekday name
//   H h m s   value     value, 2      nothing         nothing
//
// Hours run 0-23 for h as for H. A name is padded on the left with spaces to
// the run's length.
Cy_XString* SetMaskDate(Cy_XString& target, const Cy_XString& mask, double dateValue);
// The same; the conventions are not used.
Cy_XString* SetMaskDateLoc(Cy_XString& target, const lconv* conventions, const Cy_XString& mask,
                           double dateValue);

// Returns the current locale name of the category (cy_setlocale(category,
// nullptr)) and then switches the category to name, for this thread. Callers
// switch before the locale layouts and back afterwards with the name.
Cy_XString Cy_SetLocaleConv(int category, const char* name);

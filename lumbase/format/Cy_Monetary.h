// Monetary formatting: strfmon for doubles and for decimals, by the
// conventions of the thread's current locale or of a named one, plus two
// entry points that format one value with an already parsed conversion.
//
// The format language is POSIX strfmon's: bytes are copied, "%%" writes one
// percent sign, and every other '%' starts a conversion
//
//   % [flags] [width] [#left] [.right] (n | i)
//
// flags: =f fill character f, ^ no grouping, + locale signs, ( parentheses
// for negative amounts, ! no currency symbol, - left-justify. 'i' takes the
// international symbol. A missing fill character, '#' or '.' without digits,
// another conversion character, and '+' with '(' are format errors.
//
// Widths count characters (UTF-8 sequences), not bytes, so columns of
// amounts line up whatever the symbol's encoding.
//
// No function here switches a locale: a named locale's conventions are read
// from the locale table, so formatting never disturbs another thread.
#pragma once

#include "lumbase/value/Cy_Decimal.h"

#include <clocale>
#include <cstdarg>

// _CY_MON_CONV_INFO flags.
inline constexpr int CY_MON_GROUPING = 0x1;     // group integer digits
inline constexpr int CY_MON_PARENTHESES = 0x2;  // negative amounts in ( )
inline constexpr int CY_MON_LOCALE_SIGNS = 0x4; // positive_sign / negative_sign
inline constexpr int CY_MON_SYMBOL = 0x8;       // write the currency symbol
inline constexpr int CY_MON_LEFT_JUSTIFY = 0x10;
inline constexpr int CY_MON_INTERNATIONAL = 0x20;

// What every function here returns when the format is wrong or the result
// does not fit.
inline constexpr unsigned int CY_MON_FAILED = static_cast<unsigned int>(-1);

// One parsed conversion. Without one (null), formatting uses flags 0xFF,
// fill ' ' and -1 for the three numbers.
struct _CY_MON_CONV_INFO {
    int flags;
    char fill;           // fills the left precision
    int width;           // minimum field width, -1 none
    int leftPrecision;   // minimum integer digits, -1 none
    int rightPrecision;  // fraction digits, -1 the locale's
};

// Each function writes into out, which holds size bytes, never beyond it
// (terminator included), and returns the bytes written without the
// terminator, or CY_MON_FAILED (out then holds "" when size allows).

// Double arguments, one per conversion, in the thread's current locale
// conventions (cy_localeconv).
unsigned int cy_strfmon(char* out, unsigned int size, const char* format, ...);
unsigned int cy_vstrfmon(char* out, unsigned int size, const char* format, va_list args);
// The same in the conventions of the named POSIX locale (null: the current
// ones; "": the user's default; a name outside the table: the defaults).
unsigned int cy_strfmon_l(char* out, unsigned int size, const char* locale, const char* format, ...);

// Every conversion of format formats the one decimal value.
unsigned int cy_decfmon(char* out, unsigned int size, const char* format, _CYDECIMAL value);
unsigned int cy_decfmon_l(char* out, unsigned int size, const char* locale, const char* format,
                          _CYDECIMAL value);

// One value with a parsed conversion (null: the defaults above) and
// conventions (null: the thread's current ones).
unsigned int cy_dbltomon(char* out, unsigned int size, double value, _CY_MON_CONV_INFO* conversion,
                         lconv* conventions);
unsigned int cy_dectomon(char* out, unsigned int size, _CYDECIMAL value, _CY_MON_CONV_INFO* conversion,
                         lconv* conventions);

// The library's text-to-number scanners.
//
// Stored documents and scripts were written against the number grammar of
// the classic Windows C library, which differs from glibc's (no "inf", "nan"
// or hexadecimal floating forms; 'd' and 'D' introduce an exponent; long is
// 32-bit). These scanners keep that grammar, and they never depend on the
// process or thread locale. errno is left as it was.
//
// Every scanner stores in *end (when end is not null) the first character
// after the number it read, or text itself when it read no number.
// White space means space, \t, \n, \v, \f and \r.
#pragma once

#include <cstdint>

extern "C" {

// [white space] [+|-] mantissa [(e|E|d|D) [+|-] digits], where the mantissa
// is digits with at most one '.' and at least one digit ("5", "5.", ".5").
// An exponent marker without a digit after it is not part of the number.
// The result is the correctly rounded double; a magnitude too large gives
// +/-HUGE_VAL, one too small 0 (or the correctly rounded subnormal).
double CyScanDouble(const char* text, const char** end);

// [white space] [+|-] [0x|0X] digits, as the classic strtol for a 32-bit
// long. radix 0 picks 16 after "0x", 8 after a leading "0", else 10; radix
// 16 takes an optional "0x"; other radixes are 2..36 (digits beyond 9 are
// letters of either case). An invalid radix, or no digit, gives 0 and
// *end = text; "0x" with no digit after it reads as the "0" alone. Values out
// of range saturate at INT32_MAX or INT32_MIN.
int32_t CyScanLong(const char* text, const char** end, int radix);

// The grammar of CyScanLong; a leading minus negates the result modulo 2^32
// ("-1" gives 0xFFFFFFFF), and a magnitude beyond 32 bits gives UINT32_MAX
// whatever the sign.
uint32_t CyScanULong(const char* text, const char** end, int radix);
}

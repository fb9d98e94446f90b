// Conversion between the Gregorian calendar and the Korean lunisolar
// calendar for the years 1921 to 2049, from a built-in table of lunar years.
// Dates travel as eight-digit texts YYYYMMDD; a lunar month is written as its
// number, and a date in a leap month carries the number of the month the
// leap month follows.
#pragma once

// Reads a Gregorian date YYYYMMDD (the first eight bytes must be digits) and
// writes the lunar date "YYYYMMDD" with its terminator (9 bytes) into lunar.
// Returns 1 for a date in a regular month, 0 for a date in a leap month, -1
// for a null or malformed text or a date outside 1921-02-08..2049-12-31, -2
// when the month or the day does not exist in the Gregorian calendar. lunar
// is written only on success.
int cy_solar2lunar(const char* solar, char* lunar);

// Reads a lunar date YYYYMMDD of a regular month and writes the Gregorian
// date "YYYYMMDD" with its terminator (9 bytes) into solar. Returns 0, or -1
// for a null or malformed text, a year outside 1921..2049, a month outside
// 1..12 or a day outside the month's own length; solar is written only on
// success.
int cy_lunar2solar(const char* lunar, char* solar);

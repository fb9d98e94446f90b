// Number helpers of the base library: the shortest round-trip digits of a
// double, the byte image of a double as it is stored and sent, the library's
// random numbers and a 32-bit word fill.
//
// The digit generator is what every number-to-text path of the engine ends
// in, so its output is fixed exactly: the same double gives the same digits
// on every machine and in every locale.
#pragma once

#include <cstdint>

extern "C" {

// Digits of value: the shortest digit string that reads back (rounding to
// nearest, ties to even) as value. When several strings of that length read
// back, the one nearest the exact value is taken; an exact tie between two
// final digits goes to the even one.
//
//   - No trailing zeros; value == 0.d1d2d3... x 10^*decpt.
//   - *sign is 1 for a negative value, -0.0 and -infinity included, else 0
//     (a NaN is not negative: its sign is 0 whatever its sign bit).
//   - Zero gives "0" with *decpt 1; an infinity gives "Infinity" and a NaN
//     gives "NaN", both with *decpt 9999.
//   - reserved is ignored.
//
// The result is a NUL-terminated block owned by the caller and released with
// cy_freedtoa; it is null only when memory is exhausted. decpt and sign must
// not be null. Safe to call from any thread.
char* cy_dtoa(double value, int reserved, int* decpt, int* sign);

// Releases a result of cy_dtoa; null is ignored.
void cy_freedtoa(char* digits);

// Writes the 8 bytes of the IEEE double, most significant first:
// 1.0 gives 3F F0 00 00 00 00 00 00.
void cy_dtobyte(double value, char* out);

// Reads the 8 bytes written by cy_dtobyte back into the double, bit for bit.
double cy_bytetod(const char* in);

// A number in [low, high]: low + r mod (high - low + 1), where r is the next
// 15-bit value of this thread's generator (seeded from the time and the
// thread on the thread's first call). When high < low the result is low.
int32_t cy_random(int32_t low, int32_t high);

// Stores value into count consecutive words; nothing happens for count <= 0
// or a null target.
void cy_memset32(int32_t* target, int32_t value, int count);
}

// CompareStr and CompareStrNoCase: the three-way text comparisons that the
// project model uses for every attribute value it matches. A null text and
// an empty one are the same value and order before any other text, so a
// missing attribute and an empty one never need telling apart.
#pragma once

// Byte-wise: negative, 0 or positive.
int CompareStr(const char* a, const char* b);
// The same without regard to ASCII case.
int CompareStrNoCase(const char* a, const char* b);

// The pieces of the query result text, written straight in UTF-8: text
// values and column names escaped as "&quot;", "&apos;", "&#13;", "&#10;",
// "&#9;", "&#92;" and, for the other control characters, "&#N;"; numbers
// in forms a JSON reader takes.
#pragma once

#include <cstdint>
#include <string>

namespace lumrt {

void CyAppendQueryTextEscaped(std::string& out, const char* text, size_t length);
void CyAppendQueryInteger(std::string& out, int64_t value);
void CyAppendQueryFloat(std::string& out, double value);
void CyAppendQueryBase64(std::string& out, const uint8_t* bytes, size_t length);

}  // namespace lumrt

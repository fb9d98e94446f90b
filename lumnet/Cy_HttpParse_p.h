// Parsing steps of the request engine that the fuzz targets reach directly.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

// A decimal number of at most 10 digits with nothing around it but blanks
// (a Content-Length): its value, or -1.
int64_t CyParseHttpDecimal(const Cy_XString& text);

// Reads a chunk-size line (with its line end): hexadecimal digits, optional
// blanks and an optional extension after ";". The size, or -1 for any other
// line or a size above limit.
int32_t CyParseChunkSizeLine(const unsigned char* line, int32_t length, int32_t limit);

// Parsing steps of the request engine that the fuzz targets reach directly.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

// A decimal number of at most 10 digits with nothing around it but blanks
// (a Content-Length): its value, or -1.
int64_t CyParseHttpDecimal(const Cy_XString& text);

// The Content-Length of a head from the values of all its Content-Length
// fields, each possibly a comma list. Values that all name one number are
// that number (agreed becomes its digits); a value that is no number is
// kept as the last field gave it, for the body reading to refuse. false
// when two numbers differ: such a head frames no body at all, and the
// answer is refused whole.
bool CyAgreedContentLength(const std::vector<Cy_XString>& values, Cy_XString& agreed);

// Reads a chunk-size line (with its line end): hexadecimal digits, optional
// blanks and an optional extension after ";". The size, or -1 for any other
// line or a size above limit.
int32_t CyParseChunkSizeLine(const unsigned char* line, int32_t length, int32_t limit);

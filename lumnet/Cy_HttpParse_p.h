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

// Whether a response head (status line, fields, empty line) frames its
// body so that every reader finds the same end (RFC 9112, sections 5.1 and
// 6.3). Refused: a field name with a blank in it or before its colon;
// Content-Length values that are not all one decimal number (no sign, no
// other text); a Transfer-Encoding that is not the chunked coding alone;
// Transfer-Encoding together with Content-Length. A field continued on the
// next line (a line starting with a blank) counts as one value. Both
// transports ask it of every head they take, before any of it is kept.
bool CyResponseFramingIsValid(const char* head, int32_t length);

// Reads a chunk-size line (with its line end): hexadecimal digits, optional
// blanks and an optional extension after ";". The size, or -1 for any other
// line or a size above limit.
int32_t CyParseChunkSizeLine(const unsigned char* line, int32_t length, int32_t limit);

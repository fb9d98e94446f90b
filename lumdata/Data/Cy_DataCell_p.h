// Value conversions every dataset reader and writer shares: a cell's text or
// decoded value turned into its column's type, a constant's or variable's
// text turned into the type it names, and the text a writer puts for a
// value.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

namespace lumdata {

// A cell's text (length bytes, not empty) read into a column of colType:
// INT needs an integer text, FLOAT a finite number, BIGDECIMAL a decimal
// that is not infinite or NaN, DATE/TIME/DATETIME a date text; a text that
// fails its test becomes the empty string. BLOB decodes Base64; every other
// type keeps the text.
void ConvertCellText(int colType, const char* text, int length, Cy_Variant& out);

// A value decoded from the binary form stored into a column of colType by
// the same tests; a defined value that fails becomes the empty string, an
// undefined or null one stays as it is. BLOB keeps the value unchanged.
void ConvertCellValue(int colType, const Cy_Variant& value, Cy_Variant& out);

// The value text of a constant or variable, typed by the column-type number
// it names: INT and FLOAT through the number conversions, BIGDECIMAL as a
// decimal, the date kinds from their texts, BLOB from Base64, anything else
// the text. An empty text leaves out undefined.
void ConvertTypedText(int type, const char* text, int length, Cy_Variant& out);

// The text a writer puts for a value: empty for undefined or null, Base64
// for a binary value or any value of a BLOB column, else the value's text.
void ValueText(const Cy_Variant& value, bool blobColumn, Cy_XString& out);

}  // namespace lumdata

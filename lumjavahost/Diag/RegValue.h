// ReadRegValue: a value of an open registry key as a variant, the form the
// applet host reads the Java runtime's settings in.
#pragma once

#include "platform/registry/CQDRegKey.h"

class Cy_Variant;

// Text values as STRING (cut at their first zero, no expansion), 32-bit
// numbers as INT32, anything else as a BLOB of its bytes; 1, or 0 when the
// value cannot be read.
int ReadRegValue(CQDRegKey& key, const char* name, Cy_Variant& value);

// Text across the COM boundary: engine text (UTF-8 with surrogates kept
// one by one) to and from the UTF-16 of BSTRs, shared by the ActiveX
// hosting classes.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/com/OleAuto.h"

// A new BSTR of the text; null when memory runs out.
BSTR CyAxAllocBstr(const Cy_XString& text);
// The engine text of a BSTR (its whole length, zeros included); "" for null.
Cy_XString CyAxTextOfBstr(BSTR text);
// The engine text of a zero-terminated UTF-16 name; "" for null.
Cy_XString CyAxTextOf(LPCOLESTR text);

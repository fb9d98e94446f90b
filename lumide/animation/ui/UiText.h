// Engine texts to the window layer's and back, for the editor's fields.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

namespace lumide::animation {

inline CString Wide(const Cy_XString& text) { return CString::FromUtf8(text.GetString()); }
inline Cy_XString Narrow(const CString& text) { return Cy_XString(text.ToUtf8().c_str()); }

}  // namespace lumide::animation

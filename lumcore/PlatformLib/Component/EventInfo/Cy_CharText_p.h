// What the character and text-change infos share: reading one text of the
// component's text record and replacing one. Both fail (-1) without a
// record; a write of the text the record already holds leaves the record's
// text as it is, so the component sees no change where there was none.
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharObject.h"

#include <cstdint>

class Cy_Variant;

namespace lum::chartext {

using Field = Cy_XString Cy_CharObject::*;

int32_t Read(const Cy_CharObject* record, Field text, Cy_Variant& out);
int32_t Write(Cy_CharObject* record, Field text, const Cy_Variant& value);

}  // namespace lum::chartext

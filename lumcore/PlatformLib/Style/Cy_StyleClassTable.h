// The style value classes. They are not registered: the style system finds
// a style class by its type name in the table they publish themselves into
// (CY_PUBLISH_CLASS(Style, ...) in their own files). "Location" is
// published twice there, and a lookup by name finds the first.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"

#include <cstdint>

extern "C" {
int32_t GetStyleInnerClassMapCount();
const char* GetStyleInnerClassName(int32_t index);
Cy_ClassObjectBase* GetStyleInnerClass(int32_t index);
// The first style row whose name equals name exactly, or -1.
int32_t GetStyleInnerClassIdx(const char* name);
}

// What is wrong with the places the style classes took in their table, or
// null when they are sound.
const char* CyStyleClassTableFault();

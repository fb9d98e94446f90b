// The names the composite items page gives the members it adds: the class
// name and the first two-digit number no member of the list has
// (TransitionAnimation00, 01, ... 10, 11 ...), compared exactly.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_Object;

namespace lumide::animation {

// The name of a new member of the class in the animation's "items".
Cy_XString MakeMemberName(Cy_Object* composite, const Cy_XString& className);

}  // namespace lumide::animation

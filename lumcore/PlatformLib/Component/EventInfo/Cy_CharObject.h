// Cy_CharObject: the text record an edit component fills for its character
// and text-change events and hands to the infos of those events. A
// character entry uses the entered text and the texts before and after it;
// a text change uses all five, the composition texts of input-method
// editing among them. The component owns the record and reads it back after
// the handlers return, so what a handler writes through an info lands here.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_CharObject {
public:
    Cy_XString chartext;     // the text being entered
    Cy_XString pretext;      // the component's text before the entry
    Cy_XString posttext;     // and after it
    Cy_XString preimetext;   // the composition text before the change
    Cy_XString postimetext;  // and after it
};

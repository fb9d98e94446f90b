// What the adaptor asks of the user, behind one small interface: its
// message boxes. The adaptor holds one; the tests give it scripted answers.
#pragma once
#include "lumstrings/strings/CString.h"

namespace lumvcsharvest {

class HarvestUi {
public:
    virtual ~HarvestUi() = default;
    // The IDE's message box: caption null for its default one; answers the
    // button's id.
    virtual int Message(const CString& text, const char16_t* caption, unsigned style) = 0;
};

// The IDE's own boxes.
HarvestUi& DefaultHarvestUi();

}  // namespace lumvcsharvest

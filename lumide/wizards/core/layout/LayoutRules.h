// The rules every layout dialog applies to what the user typed: the name
// of a new or edited layout, the width and height texts, and the sizes the
// width and height fields suggest. No window code: a refused input comes
// back as the message to show, its caption and its icon.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <array>

struct _xmlNode;

namespace lumide::wizards {

// Which dialog asks: the two popups word the empty-name warning apart.
enum class LayoutDialog { AddLayout, AddSubLayout };

// What a check answers: accepted, or the message box to show.
struct LayoutVerdict {
    bool accepted = true;
    CString text;
    CString caption;
    UINT icon = 0;
};

// The name rule, first failure wins: not empty (warning), an identifier
// (the IDE's identifier check, its message), not "default" in any case, and
// no `Layout` of owner already named so (case-sensitive). The last test is
// skipped without an owner element.
LayoutVerdict CheckLayoutName(const CString& name, _xmlNode* owner, LayoutDialog dialog);

// The number a size text stands for, read as the C library reads a wide
// integer: leading white space, a sign, the leading digits; 0 without any.
int LayoutSizeValue(const CString& text);

// The text a size field is rewritten to: its number with "%d".
CString NormaliseLayoutSize(const CString& text);

// Refuses a width or a height below 50.
LayoutVerdict CheckLayoutSize(int width, int height);

// The 28 sizes every width and height field lists, ascending.
const std::array<int, 28>& LayoutSizeSuggestions();

}  // namespace lumide::wizards

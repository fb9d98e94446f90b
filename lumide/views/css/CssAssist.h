// CssAssist: the completion the style sheet's editor offers for a typed
// character. The names come from a source (the engine's classes in the
// view, a table in the tests); the view hands the offer to its editor.
#pragma once

#include "lumide/views/css/CssTypingContext.h"

#include <vector>

namespace lumide::css {

class CssAssistSource {
public:
    virtual ~CssAssistSource() = default;
    // Every available type's name, and its other name where that differs.
    virtual std::vector<CString> TypeNames() = 0;
    // The names for a type; false when no class is found for it.
    virtual bool StyleProperties(const CString& type, std::vector<CString>& out) = 0;
    virtual bool SubControls(const CString& type, std::vector<CString>& out) = 0;
    virtual bool PseudoStates(const CString& type, std::vector<CString>& out) = 0;
};

struct CssAssistOffer {
    // A list to show: the names separated by single blanks. The typed
    // word is replaced by the choice when `replacesWord` is set.
    bool show = false;
    CString list;
    bool replacesWord = false;
    // Or a text to insert at the caret, the caret then at `caretAfter`.
    CString insert;
    int caretAfter = -1;
};

CssAssistOffer AssistTyping(CssAssistSource& source, const std::u16string& text, int caret, bool inComment);

// One pseudo-state entry of a component as its map holds it.
struct PseudoEntry {
    CString name;
    int code = 0;
};
// The names a list shows for those entries, in map order: an unnamed
// entry of code 0 or 1 is "enabled", "enabled" appears once, other
// unnamed entries none.
std::vector<CString> PseudoStateNames(const std::vector<PseudoEntry>& entries);

// Names in ascending byte order of their UTF-8 text.
void SortNames(std::vector<CString>& names);

}  // namespace lumide::css

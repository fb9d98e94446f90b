// CssTypingContext: classifying a typed character by the text around it.
#include "lumide/views/css/CssTypingContext.h"

#include <algorithm>

namespace lumide::css {

namespace {

bool IsAsciiAlnum(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The lists that need a type are offered only for a selector that names
// one.
CssTypingContext TypedList(CssTypingAction action, const std::u16string& text, int caret)
{
    CssTypingContext context;
    context.selectorText = SelectorTextBefore(text, caret);
    if (context.selectorText.IsEmpty())
        return context;
    context.typeName = SelectorTypeName(context.selectorText);
    context.action = action;
    return context;
}

// Inside a block: a declaration's name is being typed when a ";" or "{"
// comes before the caret ahead of any ":".
CssTypingContext InBlock(const std::u16string& text, int caret, char16_t typed)
{
    if (typed == u';')
        return {};
    for (int i = caret - 1; i >= 0; --i) {
        const char16_t c = text[static_cast<size_t>(i)];
        if (c == u':')
            return {};
        if (c == u';' || c == u'{')
            return TypedList(CssTypingAction::StyleProperties, text, caret);
    }
    return {};
}

}  // namespace

bool IsCssIdentifierChar(char16_t c)
{
    return IsAsciiAlnum(c) || c == u'-' || c == u'_' || (c >= 161 && c <= 255);
}

bool IsCssPunctuationChar(char16_t c)
{
    return std::u16string_view(u"!#()*+,.:;=>@[]{|}~").find(c) != std::u16string_view::npos;
}

CString SelectorTextBefore(const std::u16string& text, int pos)
{
    pos = std::clamp(pos, 0, static_cast<int>(text.size()));
    const int stop = std::max(0, pos - kSelectorScanLimit);
    int from = stop, to = pos;
    for (int i = pos - 1; i >= stop; --i) {
        const char16_t c = text[static_cast<size_t>(i)];
        if (c == u'}') {
            from = i + 1;
            break;
        }
        if (c == u'{')
            to = i;
    }
    CString out(text.substr(static_cast<size_t>(from), static_cast<size_t>(std::max(0, to - from))));
    out.Trim();
    return out;
}

CString SelectorTypeName(const CString& selectorText)
{
    std::u16string type = selectorText.str();
    const size_t colon = type.find(u':');
    if (colon != std::u16string::npos && colon > 0)
        type.resize(colon);
    for (char16_t mark : {u'.', u'[', u'#', u'>'}) {
        const size_t at = type.rfind(mark);
        if (at != std::u16string::npos && at > 0)
            type.resize(at);
    }
    return CString(type);
}

bool IsInsideBlock(const std::u16string& text, int pos)
{
    if (pos < 0)
        return false;
    const size_t close = text.find(u'}', static_cast<size_t>(pos));
    const size_t open = text.find(u'{', static_cast<size_t>(pos));
    return close != std::u16string::npos && open != std::u16string::npos && close < open;
}

CssTypingContext ClassifyTyping(const std::u16string& text, int caret, bool inComment)
{
    if (caret < 1 || caret > static_cast<int>(text.size()) || inComment)
        return {};
    const char16_t typed = text[static_cast<size_t>(caret - 1)];
    if (!IsCssIdentifierChar(typed) && !IsCssPunctuationChar(typed))
        return {};
    const int probe = typed == u'{' && caret > 1 ? caret - 2 : caret;
    if (IsInsideBlock(text, probe))
        return InBlock(text, caret, typed);
    switch (typed) {
    case u'#':
        if (caret >= 2 && text[static_cast<size_t>(caret - 2)] == u'>')
            return TypedList(CssTypingAction::SubControls, text, caret);
        return {};
    case u':':
        if (SelectorTextBefore(text, caret - 1).Find(u':') >= 0)
            return {};
        return TypedList(CssTypingAction::PseudoStates, text, caret);
    case u'>':
        return {};
    case u'{': {
        CssTypingContext context;
        if (!SelectorTextBefore(text, caret).IsEmpty())
            context.action = CssTypingAction::OpenBlock;
        return context;
    }
    default: {
        CssTypingContext context;
        context.action = CssTypingAction::TypeNames;
        return context;
    }
    }
}

}  // namespace lumide::css

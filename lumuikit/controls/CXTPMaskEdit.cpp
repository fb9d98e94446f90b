// The mask rules of CXTPMaskEditT, apart from any window.
#include "lumuikit/controls/CXTPMaskEdit.h"

namespace lumuikit::mask_edit {

namespace {

bool IsDigit(WCHAR ch) { return ch >= u'0' && ch <= u'9'; }
// Takes every code unit from 0xC0 up as a letter, so é (0xE9) passes whatever the locale.
bool IsLetter(WCHAR ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch >= 0xC0; }

}  // namespace

bool IsMaskChar(WCHAR m)
{
    return m == u'0' || m == u'9' || m == u'#' || m == u'L' || m == u'A' || m == u'C';
}

bool Accepts(WCHAR m, WCHAR ch)
{
    switch (m) {
    case u'0': return IsDigit(ch);
    case u'9': return IsDigit(ch) || ch == u' ';
    case u'#': return IsDigit(ch) || ch == u'+' || ch == u'-' || ch == u' ';
    case u'L': return IsLetter(ch);
    case u'A': return IsLetter(ch) || IsDigit(ch);
    case u'C': return ch >= 0x20;
    default: return false;
    }
}

// With mask "00/00" and literal "__/__", typing 5 at 1 gives "_5/__" and moves pos past the slash
// to 3. On a refusal pos stays as it was.
bool MaskState::Type(CString& text, int& pos, WCHAR ch) const
{
    // A text that lost its template (set from outside) starts again from it.
    if (text.GetLength() != mask.GetLength())
        text = literal;
    int place = pos < 0 ? 0 : pos;
    while (place < mask.GetLength() && !IsMaskChar(mask[place]))
        ++place;
    // The range test comes first, so the mask is not read past its end.
    if (place >= mask.GetLength() || !Accepts(mask[place], ch))
        return false;
    text.SetAt(place, ch);
    pos = place + 1;
    // The caret skips the literals that follow.
    while (pos < mask.GetLength() && !IsMaskChar(mask[pos]))
        ++pos;
    return true;
}

// Going back from 3 in "12/__" under mask "00/00" skips the slash, clears place 1 and leaves pos
// there. Erasing forward keeps pos where it is.
bool MaskState::Erase(CString& text, int& pos, bool back) const
{
    if (text.GetLength() != mask.GetLength())
        text = literal;
    int place = back ? pos - 1 : pos;
    if (back)
        while (place >= 0 && !IsMaskChar(mask[place]))
            --place;
    else
        while (place < mask.GetLength() && !IsMaskChar(mask[place]))
            ++place;
    if (place < 0 || place >= mask.GetLength())
        return false;
    text.SetAt(place, literal[place]);
    pos = back ? place : pos;
    return true;
}

// A place counts as filled when it differs from the literal, and gaps close up: "12/_4" against
// "__/__" gives "124".
CString MaskState::Data(const CString& text) const
{
    CString data;
    for (int i = 0; i < text.GetLength() && i < mask.GetLength(); ++i)
        if (IsMaskChar(mask[i]) && text[i] != literal[i])
            data += text[i];
    return data;
}

}  // namespace lumuikit::mask_edit

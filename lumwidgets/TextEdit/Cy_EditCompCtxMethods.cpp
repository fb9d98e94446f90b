// The script methods of the edit family (caret, selection, find, replace,
// insert, delete, length) as the Edit, MaskEdit and TextArea components
// hand them to their edit component context.
//
// Scripts count characters; the model counts bytes. Each method converts
// at its edge (Assist_Method_ToScriptPos, Assist_Method_ToXPos), first
// completes a running composition silently when it changes the text or
// the selection, and commits at once when the edit has no focus. A bad
// position or range answers -1 and changes nothing.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>

namespace {

// A script counts a line break as the two units it is stored as; a
// position between them stands for the position after the break, so that
// no edit a script makes leaves half of a break behind.
int OutOfLineBreak(const Cy_XString& text, int offset)
{
    const bool inside = offset > 0 && offset < text.GetLength() && text.GetAt(offset - 1) == '\r' &&
                        text.GetAt(offset) == '\n';
    return inside ? offset + 1 : offset;
}

// The bytes a count of characters spans in text, -1 past the text's end.
int CharsToBytes(const Cy_XString& text, int chars)
{
    if (chars <= 0)
        return 0;
    int offset = 0;
    const int length = text.GetLength();
    for (int i = 0; i < chars; ++i) {
        if (offset >= length)
            return -1;
        offset = std::min(length, offset + std::max(1, CyGetWCharRequireSize(text.GetAt(offset))));
    }
    return OutOfLineBreak(text, offset);
}

}  // namespace

int Cy_EditCompCtx::Assist_Method_ToScriptPos(int bytes)
{
    return bytes == -1 ? -1 : GetCharCountOfPrefix(bytes, nullptr);
}

int Cy_EditCompCtx::Assist_Method_ToXPos(int chars)
{
    if (chars < 0 || chars > GetLength())
        return GetLength();
    return OutOfLineBreak(GetDisplayText(), std::max(0, CharIndexToByteOffset(chars, nullptr)));
}

int Cy_EditCompCtx::Method_GetCaretPos()
{
    if (GetPropReadOnly() || !HasFocus())
        return -1;
    int caret = 0;
    GetCaretPos(caret);
    return Assist_Method_ToScriptPos(caret);
}

int32_t Cy_EditCompCtx::Method_SetCaretPos(int32_t pos)
{
    if (GetPropReadOnly())
        return -1;
    CompositeCompleteNoFire();
    if (pos < 0) {
        SetCaretPos(-1);
        return 0;
    }
    const int offset = CharsToBytes(GetDisplayText(), pos);
    if (offset < 0)
        return -1;
    SetCaretPos(offset);
    return 0;
}

void Cy_EditCompCtx::Method_GetSelect(int32_t& start, int32_t& end)
{
    int from = 0, to = 0;
    GetSelect(from, to);
    start = Assist_Method_ToScriptPos(from);
    end = Assist_Method_ToScriptPos(to);
}

int32_t Cy_EditCompCtx::Method_SetSelect(int32_t start, int32_t end)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    CompositeCompleteNoFire();
    const int from = Assist_Method_ToXPos(start);
    const int to = Assist_Method_ToXPos(end);
    if (from < 0 || to > GetLength())
        return -1;
    SetSelect(from, to);
    (void)FireSelectChanged();
    return 0;
}

Cy_XString Cy_EditCompCtx::Method_GetSelectedText()
{
    Cy_XString selected;
    (void)GetSelected(selected);
    return selected;
}

void Cy_EditCompCtx::Method_SetSelectedText(const Cy_XString& text, Cy_XString* old)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    CompositeCompleteNoFire();
    if (GetSelectedByteLength() == 0)
        return;
    Cy_XString fitted = FilterInput(NormalizeLineBreaks(text), 0);
    (void)FitInsertToMaxLength(fitted, nullptr);
    Cy_XString selected;
    (void)GetSelected(selected);
    if (old)
        *old = selected;
    CaretHold hold(*this);
    int start = 0, end = 0;
    GetSelect(start, end);
    if (IsMaskEditKind()) {
        // The mask engine owns a MaskEdit's text: it takes the text into
        // the selection as it takes a paste, and places the selection.
        (void)DeleteSelected();
        if (!fitted.IsEmpty())
            (void)InsertTextLimited(fitted);
    } else {
        // InsertText records the replacement for undo and keeps both texts
        // in step; no text-change event fires for a script's edit.
        if (fitted.IsEmpty())
            (void)DeleteSelected();
        else
            (void)InsertText(fitted);
        SetSelect(start, std::min(start + fitted.GetLength(), GetLength()));
    }
    hold.Release();
    if (!HasFocus())
        (void)UpdateToDataset();
}

int32_t Cy_EditCompCtx::Method_Find(const Cy_XString& text, int32_t from)
{
    if (from == -1) {
        int caret = 0;
        GetCaretPos(caret);
        from = Assist_Method_ToScriptPos(caret);
    }
    return GetDisplayText().FindiW(text.GetString() ? text.GetString() : "", std::max(from, 0));
}

Cy_XString Cy_EditCompCtx::Method_Replace(const Cy_XString& find, const Cy_XString& replace)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    if (find.IsEmpty())
        return GetDisplayText();
    CompositeCompleteNoFire();
    const Cy_XString replacement = FilterInput(NormalizeLineBreaks(replace), 0);
    CaretHold hold(*this);
    // Each pass searches on after what it inserted, so a replacement that
    // contains the found text is not found again; the text shrinks or
    // the position grows every pass.
    int at = GetDisplayText().Findi(find.GetString(), 0);
    while (at >= 0) {
        SetSelect(at, at + find.GetLength());
        Cy_XString fitted = replacement;
        (void)FitInsertToMaxLength(fitted, nullptr);
        if (fitted.IsEmpty())
            (void)DeleteSelected();
        else
            (void)InsertTextLimited(fitted);
        at = GetDisplayText().Findi(find.GetString(), at + fitted.GetLength());
    }
    hold.Release();
    if (!HasFocus())
        (void)UpdateToDataset();
    return GetDisplayText();
}

int32_t Cy_EditCompCtx::Method_InsetText(const Cy_XString& text, int32_t pos)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    CompositeCompleteNoFire();
    CaretHold hold(*this);
    Cy_XString fitted = FilterInput(NormalizeLineBreaks(text), 0);
    (void)FitInsertToMaxLength(fitted, nullptr);
    if (fitted.IsEmpty())
        return -1;
    const int at = pos < 0 || pos > GetLengthW() ? GetLength() : std::max(0, CharsToBytes(GetDisplayText(), pos));
    SetCaretPos(at);
    (void)InsertTextLimited(fitted);
    hold.Release();
    if (!HasFocus())
        (void)UpdateToDataset();
    return 1;
}

int32_t Cy_EditCompCtx::Method_DeleteText(int32_t start, int32_t count)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    if (start < 0 || count < -1 || count == 0)
        return -1;
    CompositeCompleteNoFire();
    CaretHold hold(*this);
    const int from = CharsToBytes(GetDisplayText(), start);
    const int stopChars = count == -1 ? -1 : start + count;
    const int to = stopChars < 0 ? GetLength() : CharsToBytes(GetDisplayText(), stopChars);
    const int first = from < 0 ? GetLength() : from;
    SetSelect(first, to < 0 ? GetLength() : to);
    (void)DeleteSelected();
    hold.Release();
    if (!HasFocus())
        (void)UpdateToDataset();
    return 0;
}

int32_t Cy_EditCompCtx::Method_GetLength(const Cy_XString& unit)
{
    int chosen = unit.IsEmpty() ? -1 : g_Enum_LengthUnit.ConvToValue(unit.GetString(), -1);
    if (chosen < 0)
        chosen = static_cast<int>(GetPropLengthUnit());
    if (IsMaskEditKind() && GetMaskEngine()) {
        const Cy_XString value = GetMaskEngine()->GetValue();
        int length = value.GetLengthW();
        if (GetMaskType() == CY_MASKEDIT_NUMBER) {
            if (value.Find(u'.') >= 0)
                --length;
            if (value.Find(u'-') >= 0)
                --length;
        }
        return length;
    }
    if (chosen == 1)
        return GetLength();
    if (chosen == 2)
        return GetAsciiWidth();
    return GetLengthW();
}

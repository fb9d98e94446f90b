// The edit operations of the edit context: replacing a range with the
// text-change events, inserting at the selection, deleting the selection or
// one character, their masked counterparts through the mask engine, and the
// word a double click selects.
//
// Every operation here keeps these, in this order:
// 1. Cuts fall on character boundaries of the value text (which a password
//    Edit's display of "*"s cannot tell), so no edit leaves a broken UTF-8
//    sequence behind.
// 2. Both texts change alike; the display of a password Edit gets one "*"
//    per inserted byte.
// 3. The change is recorded for undo before the texts change.
// 4. The line table is rebuilt before any position is normalised.
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// The blanks of the word scan: space, TAB and the zero byte.
bool IsWordBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\0';
}

Cy_XString Splice(const Cy_XString& target, int at, int deleteLength, const Cy_XString& insert)
{
    std::string bytes(target.GetString(), size_t(target.GetLength()));
    bytes.replace(size_t(at), size_t(deleteLength), insert.GetString(), size_t(insert.GetLength()));
    return Cy_XString(bytes.data(), int(bytes.size()));
}

// The character count of the first bytes bytes of text, the unit the mask
// engines select in.
int CharsOfPrefix(const Cy_XString& text, int bytes)
{
    bytes = std::clamp(bytes, 0, text.GetLength());
    return bytes > 0 ? CyGetWCharCount(text.GetString(), bytes) : 0;
}

int BytesOfChars(const Cy_XString& text, int chars)
{
    const int length = text.GetLength();
    int offset = 0;
    for (int i = 0; i < chars && offset < length; ++i)
        offset = std::min(length, offset + CyGetWCharRequireSize(text.GetAt(offset)));
    return offset;
}

// The code a mask engine is typed: a one-byte character itself; -1 for a
// longer one, which no single-byte slot takes whole.
int32_t MaskKeyCode(const Cy_XString& text)
{
    const auto lead = static_cast<unsigned char>(text.GetAt(0));
    return CyGetWCharRequireSize(char(lead)) == 1 && text.GetLength() >= 1 ? int32_t(lead) : -1;
}

}  // namespace

// --- shared steps ---------------------------------------------------------------

int Cy_EditContext::SnapToCharBoundary(int pos) const
{
    const int length = std::min(m_valueText.GetLength(), m_displayText.GetLength());
    if (pos <= 0)
        return 0;
    if (pos >= length)
        return length;
    const char* text = m_valueText.GetString();
    int lineStart = pos;
    while (lineStart > 0 && text[lineStart - 1] != '\n')
        --lineStart;
    int step = lineStart;
    while (step < pos)
        step += CyGetWCharRequireSize(text[step]);
    return std::min(step, length);
}

int Cy_EditContext::CharStartBefore(int pos) const
{
    const char* text = m_valueText.GetString();
    const int limit = pos - 1;
    if (limit <= 0)
        return 0;
    int lineStart = limit;
    while (lineStart > 0 && text[lineStart - 1] != '\n')
        --lineStart;
    int at = lineStart;
    for (;;) {
        const int next = at + CyGetWCharRequireSize(text[at]);
        if (next > limit)
            return at;
        at = next;
    }
}

void Cy_EditContext::SpliceTexts(int at, int deleteLength, const Cy_XString& text)
{
    const bool password = m_kind == CY_EDITKIND_EDIT && GetPropPassword();
    m_valueText = Splice(m_valueText, at, deleteLength, text);
    m_displayText = Splice(m_displayText, at, deleteLength, password ? MaskPassword(text) : text);
}

void Cy_EditContext::RefreshAfterEdit(int caretPos)
{
    RebuildLineInfo();
    if (caretPos >= 0) {
        m_anchor = _CY_TEXT_INDEX{std::min(caretPos, GetLength()), 0, 0};
        NormalizeIndex(m_anchor);
        m_end = m_caret = m_anchor;
        m_caretX = GetXOfOffset(m_caret.index, m_caret.line);
        UpdateCaretRect(m_caret.index, m_caret.line);
    } else {
        // The offsets stay; their lines and columns follow the new text, and
        // an offset the text no longer reaches comes back to its end.
        for (_CY_TEXT_INDEX* index : {&m_anchor, &m_end, &m_caret}) {
            index->index = std::min(index->index, GetLength());
            NormalizeIndex(*index);
        }
        UpdateCaretRect(m_caret.index, m_caret.line);
    }
    (void)UpdateScroll(3, 1);
    ScrollCaretIntoView();
}

void Cy_EditContext::FireTextChangeEvents(const Cy_XString& before)
{
    // The infos point at the record without counting it; each takes its
    // own copy once fired, as the record is filled again for the next.
    int proceed = 1;
    if (HasEventHandler(kEventTextChange)) {
        m_changeRecord = Cy_CharObject();
        m_changeRecord.pretext = before;
        m_changeRecord.posttext = m_valueText;
        auto* info = new Cy_TextChangeEventInfo(nullptr, &m_changeRecord);
        const Cy_ObjectPtrT<Cy_EventInfo> held(info);
        proceed = FireEvent(kEventTextChange, held);
        if (info)
            info->KeepTextRecord();
    }
    if (proceed && HasEventHandler(kEventTextChanged)) {
        m_changeRecord = Cy_CharObject();
        m_changeRecord.pretext = before;
        m_changeRecord.posttext = m_displayText;
        auto* info = new Cy_TextChangedEventInfo(nullptr, &m_changeRecord);
        const Cy_ObjectPtrT<Cy_EventInfo> held(info);
        (void)FireEvent(kEventTextChanged, held);
        if (info)
            info->KeepTextRecord();
    }
}

// --- plain text -------------------------------------------------------------------

int Cy_EditContext::ReplaceRange(const Cy_XString& text, int deleteLength, int pos1, int pos2)
{
    const int at = SnapToCharBoundary(std::min(pos1, pos2));
    const int room = GetLength() - at;
    const int stop = SnapToCharBoundary(deleteLength >= room ? GetLength() : at + std::max(deleteLength, 0));
    if (text.IsEmpty() && stop == at)
        return 0;
    const Cy_XString before = m_valueText;
    SpliceTexts(at, stop - at, text);
    RefreshAfterEdit(-1);
    FireTextChangeEvents(before);
    return 1;
}

int Cy_EditContext::InsertText(const Cy_XString& text)
{
    if (text.IsEmpty())
        return 0;
    if (m_composite.active)
        return InsertAroundComposition(text);
    const int at = SnapToCharBoundary(std::min(m_anchor.index, m_end.index));
    const int stop = SnapToCharBoundary(std::max(m_anchor.index, m_end.index));
    if (stop == at) {
        PushUndoRecord(text, Cy_XString(), at, at, 0);
        m_undoGroupClass = m_undoPendingClass = -1;
    } else {
        AddUndoRecord(text, m_valueText.Mid(at, stop - at), at, stop, 0);
    }
    SpliceTexts(at, stop - at, text);
    RefreshAfterEdit(at + text.GetLength());
    return 0;
}

// While a composition runs the display text holds the composition string
// where the value text still holds what it replaces (the backup, or
// nothing), so the two texts take a paste at different offsets:
//
//   display  ... | composition string | ...
//   value    ... | backup text        | ...
//                ^ start              ^ end (the caret less the IME cursor)
//
// A paste that completes the composition first commits the composition
// string as typed text (the road the input method's result takes), after
// which the texts are in step again; a password Edit's display cannot give
// that text back, so there the composition is kept.
int Cy_EditContext::InsertAroundComposition(const Cy_XString& text)
{
    Cy_CompositeContext& composite = m_composite;
    const int length = GetLength();
    const int end = std::clamp(composite.end >= 0 ? composite.end : m_caret.index - composite.cursorOffset, 0, length);
    const int start = std::clamp(composite.start >= 0 ? composite.start : end - composite.length, 0, end);
    int mode = composite.pasteMode;
    const bool before = mode == Cy_CompositeContext::PasteBeforeKeep || mode == Cy_CompositeContext::PasteBeforeComplete;
    if (mode == Cy_CompositeContext::PasteBeforeComplete || mode == Cy_CompositeContext::PasteAfterComplete) {
        if (!IsPasswordShown()) {
            (void)InputText(m_displayText.Mid(start, end - start), 1);
            const int committedEnd = m_caret.index;
            composite.Clear();
            SetCaretPos(before ? start : committedEnd);
            return InsertText(text);
        }
        mode = before ? Cy_CompositeContext::PasteBeforeKeep : Cy_CompositeContext::PasteAfterKeep;
    }

    const int at = mode == Cy_CompositeContext::PasteBeforeKeep  ? start
                   : mode == Cy_CompositeContext::PasteAfterKeep ? end
                                                                 : std::clamp(m_anchor.index, 0, length);
    const int backupLength = composite.backup ? composite.backupLength : 0;
    const int valueAt = at <= start ? at : at >= end ? at - (end - start) + backupLength : start;
    PushUndoRecord(text, Cy_XString(), at, at, 0);
    m_undoGroupClass = m_undoPendingClass = -1;
    m_valueText = Splice(m_valueText, std::min(valueAt, m_valueText.GetLength()), 0, text);
    m_displayText = Splice(m_displayText, at, 0, IsPasswordShown() ? MaskPassword(text) : text);

    // Kept, the composition stays just before the caret.
    int caret = at + text.GetLength();
    if (mode == Cy_CompositeContext::PasteBeforeKeep) {
        caret = end + text.GetLength();
        if (composite.start >= 0)
            composite.start += text.GetLength();
        if (composite.end >= 0)
            composite.end += text.GetLength();
    } else if (mode == Cy_CompositeContext::PasteAfterKeep) {
        caret = end;
    }
    RefreshAfterEdit(caret);
    return 0;
}

int Cy_EditContext::InsertTextLimited(const Cy_XString& text)
{
    if (m_kind == CY_EDITKIND_MASKEDIT)
        return PasteMaskText(text);
    Cy_XString fitted = text;
    int reached = 0;
    (void)FitInsertToMaxLength(fitted, &reached);
    if (!fitted.IsEmpty())
        (void)InsertText(fitted);
    return reached;
}

int Cy_EditContext::RemoveSelection(bool forTyping)
{
    const bool backwards = m_end.index < m_anchor.index;
    const int start = SnapToCharBoundary(std::min(m_anchor.index, m_end.index));
    const int stop = SnapToCharBoundary(std::max(m_anchor.index, m_end.index));
    if (stop == start)
        return 0;
    const Cy_XString removed = m_valueText.Mid(start, stop - start);
    // Typing records the ends ordered; a plain deletion as they were.
    if (forTyping || !backwards)
        AddUndoRecord(Cy_XString(), removed, start, stop, 0);
    else
        AddUndoRecord(Cy_XString(), removed, stop, start, 0);
    if (!forTyping)
        m_removedText = removed;
    m_changed = 1;
    SpliceTexts(start, stop - start, Cy_XString());
    RefreshAfterEdit(start);
    return stop - start;
}

int Cy_EditContext::DeleteSelectedText()
{
    return RemoveSelection(false);
}

int Cy_EditContext::DeleteSelectionForTyping()
{
    return RemoveSelection(true);
}

int Cy_EditContext::DeleteSelected()
{
    m_changed = 1;
    return m_kind == CY_EDITKIND_MASKEDIT ? DeleteMaskSelection() : DeleteSelectedText();
}

int Cy_EditContext::DeleteChar(int backspace)
{
    if (GetSelectedByteLength() > 0)
        return DeleteSelected();
    const char* text = m_valueText.GetString();
    const int length = std::min(m_valueText.GetLength(), m_displayText.GetLength());
    int at = SnapToCharBoundary(m_caret.index);
    if (backspace) {
        if (at == 0)
            return 0;
        at = at >= 2 && text[at - 1] == '\n' && text[at - 2] == '\r' ? at - 2 : CharStartBefore(at);
    } else if (at >= length) {
        return 0;
    }
    const bool lineBreak = text[at] == '\r' && at + 1 < length && text[at + 1] == '\n';
    const int size = std::min(lineBreak ? 2 : CyGetWCharRequireSize(text[at]), length - at);
    const Cy_XString removed = m_valueText.Mid(at, size);
    if (backspace)
        AddUndoRecord(Cy_XString(), removed, at, at, backspace);
    else
        AddUndoRecord(Cy_XString(), removed, at + size, at + size, 0);
    m_removedText = removed;
    m_changed = 1;
    SpliceTexts(at, size, Cy_XString());
    RefreshAfterEdit(at);
    return size;
}

int Cy_EditContext::DeleteCharChecked(int backspace)
{
    if (m_composite.active)
        return 0;
    m_changed = 1;
    return m_kind == CY_EDITKIND_MASKEDIT ? DeleteMaskChar(backspace) : DeleteChar(backspace);
}

// --- masked text ------------------------------------------------------------------

// The engine selects in characters of its text, which is the display text.
void Cy_EditContext::SelectMaskRange()
{
    const int start = std::min(m_anchor.index, m_end.index);
    const int end = std::max(m_anchor.index, m_end.index);
    m_maskEngine->SetSel(CharsOfPrefix(m_displayText, start), CharsOfPrefix(m_displayText, end));
}

void Cy_EditContext::TakeMaskSelection()
{
    int32_t start = 0, end = 0;
    m_maskEngine->GetSel(start, end);
    SetSelect(BytesOfChars(m_displayText, start), BytesOfChars(m_displayText, end));
}

void Cy_EditContext::ApplyTextKeepHistory(const Cy_XString& text)
{
    Cy_ObjectPtrT<Cy_DiffContextArrayObject> undo = std::move(m_undoList);
    Cy_ObjectPtrT<Cy_DiffContextArrayObject> redo = std::move(m_redoList);
    (void)ApplyText(text);
    m_undoList = std::move(undo);
    m_redoList = std::move(redo);
}

std::unique_ptr<Cy_MaskEditLogic> Cy_EditContext::SetMaskEngine(std::unique_ptr<Cy_MaskEditLogic> engine)
{
    std::unique_ptr<Cy_MaskEditLogic> previous = std::move(m_maskEngine);
    m_maskEngine = std::move(engine);
    ApplyTextKeepHistory(m_maskEngine ? m_maskEngine->GetText() : Cy_XString());
    return previous;
}

void Cy_EditContext::InputMaskChar(const Cy_XString& text, int& filled)
{
    filled = 0;
    if (text.IsEmpty() || !m_maskEngine)
        return;
    SelectMaskRange();
    filled = m_maskEngine->IsFilled();
    if (GetSelectedByteLength() == 0 && filled && GetPropAutoSkip())
        return;
    std::unique_ptr<Cy_MaskEditLogic> trial(m_maskEngine->Clone());
    if (trial && trial->InputChar(MaskKeyCode(text))) {
        m_maskEngine = std::move(trial);
        filled = m_maskEngine->IsFilled();
    }
    ApplyTextKeepHistory(m_maskEngine->GetText());
    TakeMaskSelection();
    ScrollCaretIntoView();
}

// A masked edit the engine refuses leaves no record, so the redo list
// survives a key that did nothing.
int Cy_EditContext::PasteMaskText(const Cy_XString& text)
{
    if (!m_maskEngine)
        return 0;
    int anchor = 0, end = 0;
    GetSelectRaw(anchor, end);
    SelectMaskRange();
    std::unique_ptr<Cy_MaskEditLogic> before(m_maskEngine->Clone());
    if (m_maskEngine->InputString(text)) {
        PushMaskRecord(std::move(before), anchor, end);
        ApplyTextKeepHistory(m_maskEngine->GetText());
        TakeMaskSelection();
        ScrollCaretIntoView();
    }
    return m_maskEngine->IsFilled();
}

int Cy_EditContext::DeleteMaskChar(int backspace)
{
    if (!m_maskEngine)
        return 0;
    int anchor = 0, end = 0;
    GetSelectRaw(anchor, end);
    SelectMaskRange();
    std::unique_ptr<Cy_MaskEditLogic> trial(m_maskEngine->Clone());
    Cy_XString removed;
    if (!trial || !trial->DeleteChar(backspace, &removed))
        return 0;
    // The engine as it was is the record's; the trial takes its place.
    PushMaskRecord(std::move(m_maskEngine), anchor, end);
    m_maskEngine = std::move(trial);
    m_removedText = removed;
    ApplyTextKeepHistory(m_maskEngine->GetText());
    m_valueText = m_maskEngine->GetValue();
    TakeMaskSelection();
    (void)FireSelectChanged(0, Cy_ObjectPtrT<Cy_EventInfo>());
    return 0;
}

int Cy_EditContext::DeleteMaskSelection()
{
    int anchor = 0, end = 0;
    GetSelectRaw(anchor, end);
    const int larger = std::max(anchor, end);
    if (!m_maskEngine)
        return larger;
    SelectMaskRange();
    m_removedText = m_maskEngine->GetSelValue();
    std::unique_ptr<Cy_MaskEditLogic> before(m_maskEngine->Clone());
    if (m_maskEngine->DeleteSel(nullptr)) {
        PushMaskRecord(std::move(before), anchor, end);
        ApplyTextKeepHistory(m_maskEngine->GetText());
        TakeMaskSelection();
        ScrollCaretIntoView();
    }
    return larger;
}

// --- words ------------------------------------------------------------------------

void Cy_EditContext::GetWordBounds(int pos, int& start, int& end) const
{
    const char* text = m_displayText.GetString();
    const int length = m_displayText.GetLength();
    pos = std::clamp(pos, 0, length);

    start = 0;
    if (pos > 0 && IsWordBlank(text[pos - 1])) {
        start = pos;
    } else {
        for (int r = pos - 1; r >= 0; --r) {
            if (text[r] == '\n') {
                start = r + 1;
                break;
            }
            if (text[r] == '\r' || (r > 0 && IsWordBlank(text[r - 1]) && !IsWordBlank(text[r]))) {
                start = r;
                break;
            }
        }
    }

    // The blanks after a word belong to it but the last; a line break ends
    // it before the break.
    end = length;
    if (pos < length && IsWordBlank(text[pos])) {
        end = pos;
        return;
    }
    for (int a = pos + 1; a < length; ++a) {
        const char c = text[a];
        if (c == '\0' || c == '\r') {
            end = a;
            return;
        }
        if (c == '\n') {
            end = a - 1;
            return;
        }
        if ((c == ' ' || c == '\t') && !IsWordBlank(text[a + 1])) {
            end = a;
            return;
        }
    }
}

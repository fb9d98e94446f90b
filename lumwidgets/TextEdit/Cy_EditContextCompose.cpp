// Typed text and IME composition in the edit context: how a typed or
// composed text reaches the display text, how the commit writes it into
// the value text with its undo record, and how an uncommitted composition
// or provisional overwrite is taken back.
//
// The two texts on this road:
// 1. Until the commit, only the display text shows the composition (or the
//    typed character of a provisional overwrite); the value text holds what
//    was committed.
// 2. A selection the composition replaces leaves the display text at once
//    and is held as the backup; the value text keeps it until the commit
//    replaces it (one undo record, both texts) or a cancel shows it again.
//    So the value text never loses more than the commit puts in its place,
//    and the length rule measures a composition update against the value
//    without its backup.
// 3. At the commit, the committed text ends at the caret in the display
//    text, and what lies before it is the same in both texts.
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "platform/window/Imm.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>

CY_IMPLEMENT_TYPE(Cy_EditCompositeContext, Cy_Object, "CompositeContext")
CY_IMPLEMENT_TYPE(Cy_EditUpdateModeContext, Cy_Object, "UpdateModeContext")

// --- the records ----------------------------------------------------------------

const char* Cy_EditCompositeContext::GetTypeName() const
{
    return _TypeName();
}

void Cy_EditCompositeContext::ResetComposition(int clearBackup)
{
    active = plainLength = cursorOffset = length = 0;
    start = end = targetStart = targetEnd = -1;
    resume = 0;
    pasteMode = PasteAfterComplete;
    if (clearBackup)
        backup = 0;
}

void Cy_EditCompositeContext::Clear()
{
    ResetComposition(1);
    backupLength = 0;
    backupText = Cy_XString();
}

const char* Cy_EditUpdateModeContext::GetTypeName() const
{
    return _TypeName();
}

void Cy_EditUpdateModeContext::Clear()
{
    pending = 0;
    pendingText = Cy_XString();
    overwrittenText = Cy_XString();
}

// --- languages ------------------------------------------------------------------

int Cy_EditContext::IsClauseImeLanguage(uint32_t languageId)
{
    switch (languageId) {
    case 1028:  // Chinese (Taiwan)
    case 1041:  // Japanese
    case 2052:  // Chinese (PRC)
    case 3076:  // Chinese (Hong Kong)
    case 4100:  // Chinese (Singapore)
        return 1;
    default: return 0;
    }
}

uint32_t Cy_EditContext::GetImeLanguageId()
{
    return uint32_t(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)) & 0xFFFF);
}

// The clause rule: a composition is a clause composition when the keyboard
// layout's language is one whose input methods convert by clauses, or when
// the composition's attribute bytes mark a clause (any byte other than
// plain input: a target or a converted clause). Input methods that report
// no language of their own (GTK's, behind the layout the window layer
// answers) are judged by the second test alone: a preedit that highlights
// a span is converting clauses.
int Cy_EditContext::UsesClauseComposition(uint32_t languageId, const uint8_t* attributes, int count)
{
    if (IsClauseImeLanguage(languageId))
        return 1;
    for (int i = 0; attributes && i < count; ++i) {
        if (attributes[i] != ATTR_INPUT)
            return 1;
    }
    return 0;
}

// --- small steps ----------------------------------------------------------------

namespace {

// A typed line break is a whole one: a text that starts with a CR starts
// with CR LF (what follows is kept).
Cy_XString TypedLineBreak(const Cy_XString& text)
{
    if (text.GetAt(0) != '\r' || text.GetAt(1) == '\n')
        return text;
    return Cy_XString("\r\n") + text.Mid(1);
}

}  // namespace

int Cy_EditContext::IsAtLineEnd(const Cy_XString& text, int pos, int force)
{
    return force || pos >= text.GetLength() || text.GetAt(pos) == '\r' ? 1 : 0;
}

int Cy_EditContext::IsPasswordShown() const
{
    return m_kind == CY_EDITKIND_EDIT && GetPropPassword() ? 1 : 0;
}

void Cy_EditContext::OrderSelection()
{
    if (m_end.index < m_anchor.index)
        std::swap(m_anchor, m_end);
}

// The display text tells where its characters end, except a password
// Edit's "*"s. There the value text does while the two agree; while a
// composition or an overwrite is shown they differ, and the positions are
// this road's own, already on boundaries.
int Cy_EditContext::SnapInDisplay(int pos) const
{
    const int length = m_displayText.GetLength();
    pos = std::clamp(pos, 0, length);
    const int password = IsPasswordShown();
    if (password && (m_composite.active || m_composite.backup || m_updateMode.pending))
        return pos;
    const Cy_XString& text = password ? m_valueText : m_displayText;
    if (pos >= text.GetLength())
        return pos;
    int lead = pos;
    while (lead > 0 && pos - lead < 3 && (static_cast<unsigned char>(text.GetAt(lead)) & 0xC0) == 0x80)
        --lead;
    const int next = lead + CyGetWCharRequireSize(text.GetAt(lead));
    return lead < pos ? std::min(next, length) : pos;
}

Cy_XString Cy_EditContext::ValueCharAt(int pos) const
{
    const int length = m_valueText.GetLength();
    if (pos < 0 || pos >= length)
        return Cy_XString();
    return m_valueText.Mid(pos, std::min(CyGetWCharRequireSize(m_valueText.GetAt(pos)), length - pos));
}

void Cy_EditContext::SpliceValue(int at, int removed, const Cy_XString& text)
{
    (void)m_valueText.Delete(at, removed);
    (void)m_valueText.Insert(at, text.GetString(), text.GetLength());
}

void Cy_EditContext::SpliceDisplay(int at, int removed, const Cy_XString& text)
{
    (void)m_displayText.Delete(at, removed);
    (void)m_displayText.Insert(at, text.GetString(), text.GetLength());
}

void Cy_EditContext::BackupForComposition(int start, int length)
{
    const Cy_XString& source = m_kind == CY_EDITKIND_MASKEDIT ? m_displayText : m_valueText;
    m_composite.backup = 1;
    m_composite.backupLength = length;
    m_composite.backupText = source.Mid(start, length);
}

// --- into the display text ----------------------------------------------------------

void Cy_EditContext::InsertAtCaret(const Cy_XString& typed)
{
    const Cy_XString text = TypedLineBreak(typed);
    OrderSelection();
    if (GetSelectedByteLength() > 0)
        (void)DeleteSelectionForTyping();
    const int at = SnapInDisplay(m_anchor.index);
    SpliceDisplay(at, 0, text);
    RefreshAfterEdit(at + text.GetLength());
}

int Cy_EditContext::ReplaceAtCaret(const Cy_XString& text, int count, int forward)
{
    OrderSelection();
    const int start = SnapInDisplay(m_anchor.index);
    const int end = SnapInDisplay(m_end.index);
    if (end > start) {
        // The value keeps the selected text until the commit replaces it.
        BackupForComposition(start, end - start);
        SpliceDisplay(start, end - start, Cy_XString());
    }
    const int length = m_displayText.GetLength();
    count = std::max(count, 0);
    const int from = forward ? std::min(start, length) : std::max(start - count, 0);
    count = std::min(count, length - from);
    // With nothing to replace the text goes in at the caret, so that the
    // caret never stands past what the display text holds.
    SpliceDisplay(from, count, text);
    RefreshAfterEdit(from + text.GetLength());
    return 1;
}

// --- typing and the commit ----------------------------------------------------------

int Cy_EditContext::InputText(const Cy_XString& typed, int commit)
{
    if (m_kind == CY_EDITKIND_MASKEDIT) {
        if (typed.IsEmpty())
            return 0;
        PushMaskUndoRecord(GetMaskEngine(), m_anchor.index, m_end.index);
        int filled = 0;
        InputMaskChar(typed, filled);
        return filled ? 0 : 1;
    }

    Cy_XString text = typed;
    int reached = 0;
    int overwrite = 0;
    const int password = IsPasswordShown() && !Cy_SystemUtil::IsMobileDevice();
    if (m_composite.active) {
        (void)FitInsertToMaxLength(text, &reached);
        // The composition ends at the caret less the IME cursor's offset
        // into it; the commit replaces all of it.
        if (m_composite.cursorOffset < 0 && GetSelectedByteLength() == 0)
            SetCaretPos(std::min(m_caret.index - m_composite.cursorOffset, GetLength()));
        (void)ReplaceAtCaret(password ? MaskPassword(text) : text, m_composite.length, 0);
        m_composite.ResetComposition(0);
        overwrite = m_updateMode.pending;
    } else {
        if (commit)
            (void)FitInsertToMaxLength(text, &reached);
        if (text.IsEmpty())
            return 0;
        const int caret = m_caret.index;
        if (m_insertMode || IsAtLineEnd(m_displayText, caret, 0) || GetSelectedByteLength() > 0) {
            text = TypedLineBreak(text);
            InsertAtCaret(password ? MaskPassword(text) : text);
        } else {
            // The whole character under the caret is replaced, read from
            // the value text: a password Edit's display cannot tell where
            // a character ends.
            overwrite = 1;
            m_updateMode.pending = 1;
            m_updateMode.pendingText = text;
            m_updateMode.overwrittenText = ValueCharAt(caret);
            (void)ReplaceAtCaret(password ? MaskPassword(text) : text, m_updateMode.overwrittenText.GetLength(), 1);
        }
    }
    if (commit) {
        // The display text holds the committed text just before the caret;
        // the value text receives it at the same place.
        const int at = std::max(m_caret.index - text.GetLength(), 0);
        if (m_composite.backup) {
            AddUndoRecord(text, m_composite.backupText, at, at + m_composite.backupLength, 1);
            SpliceValue(at, m_composite.backupLength, text);
            m_composite.backup = 0;
            m_changed = 1;
        } else if (overwrite) {
            AddUndoRecord(text, m_updateMode.overwrittenText, at, at, 1);
            SpliceValue(at, m_updateMode.overwrittenText.GetLength(), text);
        } else if (!text.IsEmpty()) {
            AddUndoRecord(text, Cy_XString(), at, at, 0);
            SpliceValue(at, 0, text);
        }
        m_updateMode.pending = 0;
    }
    return reached ? 0 : 1;
}

// --- taking back ------------------------------------------------------------------------

void Cy_EditContext::CancelInput()
{
    const int password = IsPasswordShown();
    if (m_composite.backup) {
        const int shown = m_composite.active ? m_composite.length : 0;
        m_composite.active = 0;
        if (m_kind == CY_EDITKIND_MASKEDIT)
            return;
        m_composite.backup = 0;
        const Cy_XString restored = password ? MaskPassword(m_composite.backupText) : m_composite.backupText;
        (void)ReplaceAtCaret(restored, shown, 0);
        // The backup shows again, selected; the value text never lost it.
        const int caret = m_caret.index;
        SetSelect(caret - m_composite.backupLength, caret);
        (void)FireSelectChanged(0, Cy_ObjectPtrT<Cy_EventInfo>());
        return;
    }
    if (!m_updateMode.pending || m_kind == CY_EDITKIND_MASKEDIT)
        return;
    m_updateMode.pending = 0;
    // What covers the overwritten character: the composition when one is
    // shown, else the typed text itself.
    int shown = m_updateMode.pendingText.GetLength();
    if (m_composite.active) {
        shown = m_composite.length;
        m_composite.ResetComposition(0);
    }
    const Cy_XString& overwritten = m_updateMode.overwrittenText;
    (void)ReplaceAtCaret(password ? MaskPassword(overwritten) : overwritten, shown, 0);
    SetCaretPos(m_caret.index - overwritten.GetLength());
}

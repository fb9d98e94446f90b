// The edit component context's typed characters and IME messages, and the
// previews the text-change events show of the text after an edit.
//
// One character-change message carries three texts: the committed text,
// the composition before the message and the composition after it. Its
// road:
//   1. ontextchange over all three, with a preview (a veto inserts
//      nothing; a handler may change the committed and the new
//      composition text);
//   2. each character of the committed text: cancharchange, onchar, the
//      insertion (OnChar);
//   3. the new composition shown in the display text only (the value text
//      gets it at the commit);
//   4. ontextchanged when the text changed; autoskip when the text is full,
//      and a composition that no longer fits dropped.
// Text typed with a Chinese or Japanese keyboard layout (the languages
// whose input methods compose by clause) only loses control characters on
// this road: no input mode, input filter or input type touches it, so an
// "upper" edit takes a small a from a Japanese layout as it is.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <memory>

namespace {

// The byte length of the first units UTF-16 units of text (each unit is
// one engine character); the whole text when it holds fewer.
int UnitsToBytes(const Cy_XString& text, int units)
{
    const int length = text.GetLength();
    int offset = 0;
    for (int i = 0; i < units && offset < length; ++i)
        offset = std::min(length, offset + std::max(1, CyGetWCharRequireSize(text.GetAt(offset))));
    return offset;
}

Cy_XString Splice(const Cy_XString& text, int at, int removed, const Cy_XString& insert)
{
    at = std::clamp(at, 0, text.GetLength());
    removed = std::clamp(removed, 0, text.GetLength() - at);
    return text.Left(at) + insert + text.Mid(at + removed);
}

Cy_XString TextOf(const Cy_XString* text)
{
    return text ? *text : Cy_XString();
}

}  // namespace

// --- one message --------------------------------------------------------------------------

int32_t Cy_EditCompCtx::OnCharChange(CY_WINMSG_CHARCHANGE_ARG* change)
{
    if (!change || m_mouseHeld)
        return -1;
    if (m_imeEventsRefused)
        return 0;
    if (GetPropReadOnly())
        return -1;
    const Cy_ObjectPtr keep = KeepAlive();
    CaretHold hold(*this);
    Cy_CompositeContext& composite = GetCompositeContext();

    Cy_XString texts[3] = {TextOf(change->resultText), TextOf(change->previousComposition),
                           TextOf(change->newComposition)};
    if (composite.resume && !composite.active)
        ResumeConversion();
    const int clause = IsClauseImeLanguage(change->keyboardLanguage);
    (void)FilterInputTexts(texts, clause);
    const Cy_XString& committed = texts[0];
    const Cy_XString& previous = texts[1];
    Cy_XString next = texts[2];
    if (committed.IsEmpty() && previous.IsEmpty() && next.IsEmpty())
        return -1;

    const int password = IsEditKind() && GetPropPassword();
    const Cy_XString oldText = password ? Cy_EditContext::GetValueText() : GetDisplayText();
    Cy_EditCharObject record;
    record.changedpretext = ChangedPreText();
    record.chartext = committed;
    record.preimetext = previous;
    record.postimetext = next;
    int result = 1;
    if (HasEventHandler(CY_EDITEVENT_TEXTCHANGE)) {
        record.changeposttext = PreviewImeText(committed, previous, next);
        record.changepretext = GetDisplayText();
        result = FireEditEvent(CY_EDITEVENT_TEXTCHANGE, &record);
        if (!IsAttached())
            return -1;
    }
    if (result < 1)
        return result;
    if (record.chartext != committed && change->resultText)
        *change->resultText = record.chartext;

    int full = 0;
    if (!TypeCommitted(FilterInput(record.chartext, clause), full, clause))
        return -1;
    if (record.postimetext != next) {
        next = record.postimetext;
        if (change->newComposition)
            *change->newComposition = next;
    }

    ShowComposition(change, previous, next, clause, full);
    m_caretObject.SetVisible(1);
    hold.Release();

    const Cy_XString newText = password ? Cy_EditContext::GetValueText() : GetDisplayText();
    if (newText != oldText) {
        FireTextChanged(record, record.changedpretext);
        if (!IsAttached())
            return -1;
    }

    if (!full && (composite.active || GetRemainingLength() > 0))
        return result;
    return EndFullCharChange(change, next, result);
}

// Key 25 selected the character to convert: it becomes the shown
// composition, the value keeping it as the backup until the commit
// replaces it. Once the composition runs, it keeps the length it has.
void Cy_EditCompCtx::ResumeConversion()
{
    if (GetSelectedByteLength() == 0)
        return;
    Cy_CompositeContext& composite = GetCompositeContext();
    int start = 0, end = 0;
    GetSelect(start, end);
    BackupForComposition(start, end - start);
    SetCaretPos(end);
    composite.active = 1;
    composite.length = end - start;
    m_compositionText = Cy_EditContext::GetValueText().Mid(start, end - start);
}

// The committed text, a character at a time; full is set when one filled
// the text. 0 when a handler let the owner go.
int Cy_EditCompCtx::TypeCommitted(const Cy_XString& typed, int& full, int raw)
{
    const int wasRaw = m_typedRaw;
    m_typedRaw = raw ? 1 : 0;
    const int typedAll = TypeEachCharacter(typed, full);
    m_typedRaw = wasRaw;
    return typedAll;
}

int Cy_EditCompCtx::TypeEachCharacter(const Cy_XString& typed, int& full)
{
    for (int at = 0; at < typed.GetLength();) {
        const int size = std::min(std::max(1, CyGetWCharRequireSize(typed.GetAt(at))), typed.GetLength() - at);
        Cy_XString ch = typed.Mid(at, size);
        at += size;
        int reached = 0;
        if (!OnChar(ch, reached))
            GetCompositeContext().resume = 0;
        if (!IsAttached())
            return 0;
        full |= reached;
    }
    return 1;
}

// The text is full: autoskip moves the focus on, and a composition that
// no longer fits leaves the text and the input method.
int32_t Cy_EditCompCtx::EndFullCharChange(CY_WINMSG_CHARCHANGE_ARG* change, const Cy_XString& next, int32_t result)
{
    if (GetPropAutoSkip()) {
        OperateAutoSkip();
        if (!IsAttached())
            return -1;
    }
    if (GetCompositeContext().active) {
        CaretHold hold(*this);
        RemoveComposition();
        RequestIme(Cy_EditImeRequest::ClearComposite);
        return -1;
    }
    if (!next.IsEmpty()) {
        if (change->newComposition)
            *change->newComposition = Cy_XString();
        return -1;
    }
    return result;
}

// The text a composition shows: a password Edit's "*"s.
Cy_XString Cy_EditCompCtx::ShownText(const Cy_XString& text) const
{
    return IsEditKind() && GetPropPassword() ? MaskPassword(text) : text;
}

void Cy_EditCompCtx::ShowComposition(CY_WINMSG_CHARCHANGE_ARG* change, const Cy_XString& previous,
                                     const Cy_XString& nextText, int clause, int& full)
{
    // A line break shows as a whole one; the composition's length counts
    // what is shown.
    const Cy_XString next = nextText.GetAt(0) == '\r' && nextText.GetAt(1) != '\n'
                                ? Cy_XString("\r\n") + nextText.Mid(1)
                                : nextText;
    Cy_CompositeContext& composite = GetCompositeContext();
    if (IsMaskEditKind()) {
        // The mask takes committed characters only.
        Cy_MaskEditLogic* engine = GetMaskEngine();
        full = full || (engine && engine->IsFilled());
        return;
    }
    const bool running = composite.active != 0;
    if (!((!next.IsEmpty() && (running || GetRemainingLength() > 0)) || (!previous.IsEmpty() && running))) {
        if (next.IsEmpty()) {
            if (composite.active)
                RemoveComposition();
            composite.ResetComposition(0);
            m_compositionText = Cy_XString();
        } else {
            full = 1;
        }
        return;
    }
    if (full)
        return;

    Cy_UpdateModeContext& update = GetUpdateModeContext();
    // The IME's cursor may stand inside the composition: the replacement
    // starts from its end.
    CaretToCompositionEnd();
    if (composite.active && composite.length > 0) {
        if (next.IsEmpty()) {
            // The IME withdrew its composition: what it covered comes back.
            if (update.pending && !previous.IsEmpty()) {
                const Cy_XString overwritten = update.overwrittenText;
                update.pending = 0;
                (void)ReplaceAtCaret(ShownText(overwritten), composite.length, 0);
                const int caret = GetCaretPos().index;
                SetSelect(caret - overwritten.GetLength(), caret);
                (void)FireSelectChanged();
            } else {
                RemoveComposition();
            }
        } else {
            (void)ReplaceAtCaret(ShownText(next), composite.length, 0);
        }
    } else if (GetInsertMode() || IsAtLineEnd(GetDisplayText(), GetCaretPos().index, 0) ||
               GetSelectedByteLength() > 0) {
        // Into the display text at the caret; a selection becomes the
        // composition's backup, which the value keeps until the commit.
        (void)ReplaceAtCaret(ShownText(next), 0, 0);
    } else {
        const int caret = GetCaretPos().index;
        const Cy_XString& value = Cy_EditContext::GetValueText();
        const int size = caret < value.GetLength()
                             ? std::min(CyGetWCharRequireSize(value.GetAt(caret)), value.GetLength() - caret)
                             : 0;
        update.pending = 1;
        update.pendingText = next;
        update.overwrittenText = value.Mid(caret, size);
        (void)ReplaceAtCaret(ShownText(next), size, 1);
    }

    if (!IsAttached())
        return;
    if (next.IsEmpty()) {
        composite.ResetComposition(0);
        m_compositionText = Cy_XString();
        return;
    }
    const int length = ShownText(next).GetLength();
    const int end = GetCaretPos().index;
    composite.active = 1;
    composite.length = length;
    m_compositionText = next;
    if (clause) {
        composite.plainLength = 0;
        composite.start = std::max(0, end - length);
        composite.end = end;
        if (change->targetStart >= 0 && change->targetEnd >= 0) {
            composite.targetStart = composite.start + UnitsToBytes(next, change->targetStart);
            composite.targetEnd = composite.start + UnitsToBytes(next, change->targetEnd);
        }
        if (change->cursor >= 0) {
            const int cursor = UnitsToBytes(next, change->cursor);
            composite.cursorOffset = cursor - length;
            SetCaretPos(composite.start + cursor);
        }
    } else {
        composite.plainLength = length;
        composite.start = composite.end = -1;
        composite.targetStart = composite.targetEnd = -1;
        composite.cursorOffset = 0;
    }
}

// --- one character ------------------------------------------------------------------------

int Cy_EditCompCtx::OnChar(Cy_XString& ch, int& full)
{
    const Cy_ObjectPtr keep = KeepAlive();
    Cy_EditCharObject record;
    const int askCan = HasEventHandler(CY_EDITEVENT_CANCHARCHANGE);
    const int askChar = HasEventHandler(CY_EDITEVENT_CHAR);
    if (askCan || askChar) {
        record.charpretext = GetValueText();
        record.charposttext = PreviewCharInput(ch);
        record.chartext = ch;
    }
    if (askCan) {
        const int result = FireEditEvent(CY_EDITEVENT_CANCHARCHANGE, &record);
        if (!IsAttached() || result < 1)
            return 0;
    }
    int accepted = 1;
    if (askChar) {
        accepted = FireEditEvent(CY_EDITEVENT_CHAR, &record) > 0 ? 1 : 0;
        if (!IsAttached())
            return 0;
    }
    if (!accepted) {
        CancelShownInput();
        return 0;
    }

    Cy_XString text = (askCan || askChar) && record.chartext != ch ? FilterInput(record.chartext, m_typedRaw) : ch;
    // A typed CR goes in as CR LF: the maximum length must see both.
    if (text.GetAt(0) == '\r' && text.GetAt(1) != '\n')
        text = Cy_XString("\r\n") + text.Mid(1);
    if (!IsMaskEditKind() && !GetCompositeContext().active) {
        Cy_XString fitted = text;
        int reached = 0;
        if (FitInsertToMaxLength(fitted, &reached) < 0)
            return 0;
    }
    if (text == Cy_XString("\n"))
        return 1;
    if (!IsMaskEditKind() && GetSelectedByteLength() > 0)
        (void)DeleteSelected();
    if (InputTyped(text) == 0)
        full = 1;
    return 1;
}

// Overwrite mode replaces a character only inside a line, and a committed
// composition only the character its overwrite covers; at a line's end,
// for a line break (which takes no character's place) and for any other
// composition the text goes in. The length rule is told so: its overwrite
// allowance is for one character replacing one.
int Cy_EditCompCtx::InputTyped(const Cy_XString& text)
{
    const int insertMode = GetInsertMode();
    const int pending = GetUpdateModeContext().pending;
    const int inLine = text.GetAt(0) != '\r' && !IsAtLineEnd(GetDisplayText(), GetCaretPos().index, 0);
    const int overwriting = !insertMode && (pending || (!GetCompositeContext().active && inLine));
    SetInsertMode(overwriting ? 0 : 1);
    const int room = InputText(text, 1);
    SetInsertMode(insertMode);
    return room;
}

int Cy_EditCompCtx::OnCharChangeEnd(CY_WINMSG_CHARCHANGE_END_ARG*)
{
    const int readOnly = GetPropReadOnly();
    if (!readOnly)
        (void)m_caretObject.HoldCaret(this);
    Cy_CompositeContext& composite = GetCompositeContext();
    if (composite.resume) {
        composite.resume = 0;
        SetCaretPos(GetCaretPos().index);
    }
    if (!readOnly)
        (void)m_caretObject.ReleaseCaret(this);
    return 1;
}

// --- previews -------------------------------------------------------------------------------

// A copy of the mask engine with the edit's selection, in the engine's
// characters; null without an engine. The caller owns it.
Cy_MaskEditLogic* Cy_EditCompCtx::CloneMaskEngineAtSelection() const
{
    const Cy_MaskEditLogic* engine = GetMaskEngine();
    Cy_MaskEditLogic* clone = engine ? engine->Clone() : nullptr;
    if (!clone)
        return nullptr;
    int start = 0, end = 0;
    GetSelect(start, end);
    clone->SetSel(GetCharCountOfPrefix(start, nullptr), GetCharCountOfPrefix(end, nullptr));
    return clone;
}

Cy_XString Cy_EditCompCtx::PreviewCharInput(const Cy_XString& ch)
{
    if (IsTextAreaKind())
        return Cy_XString();
    if (IsMaskEditKind()) {
        const std::unique_ptr<Cy_MaskEditLogic> clone(CloneMaskEngineAtSelection());
        if (!clone)
            return Cy_XString();
        if (!ch.IsEmpty())
            (void)clone->InputChar(CyXChar2WChar(ch.GetString()));
        return clone->GetValue();
    }
    Cy_XString text = ch;
    if (ch == Cy_XString("\r"))
        text = Cy_XString("\r\n");
    else if (ch == Cy_XString("\n"))
        text = Cy_XString();

    const Cy_XString& value = Cy_EditContext::GetValueText();
    const Cy_CompositeContext& composite = GetCompositeContext();
    const Cy_UpdateModeContext& update = GetUpdateModeContext();
    const int shown = composite.active ? composite.length : 0;
    int start = 0, end = 0;
    GetSelect(start, end);
    start = std::clamp(start - shown, 0, value.GetLength());
    end = std::clamp(end - shown, start, value.GetLength());
    if (end > start)
        return Splice(value, start, end - start, text);
    if (update.pending) {
        const int at = std::max(0, start - update.pendingText.GetLength());
        return Splice(value, at, update.overwrittenText.GetLength(), text);
    }
    if (!GetInsertMode() && !IsAtLineEnd(value, start, 0))
        return Splice(value, start, CyGetWCharRequireSize(value.GetAt(start)), text);
    return Splice(value, start, 0, text);
}

Cy_XString Cy_EditCompCtx::PreviewDeleteChar(int backward)
{
    if (IsTextAreaKind())
        return Cy_XString();
    if (IsMaskEditKind()) {
        const std::unique_ptr<Cy_MaskEditLogic> clone(CloneMaskEngineAtSelection());
        if (!clone)
            return Cy_XString();
        (void)clone->DeleteChar(backward, nullptr);
        return clone->GetText();
    }
    const Cy_XString& display = GetDisplayText();
    int start = 0, end = 0;
    GetSelect(start, end);
    if (end > start)
        return Splice(display, start, end - start, Cy_XString());
    const int caret = GetCaretPos().index;
    if (backward) {
        const int from = PrevCharStart(caret);
        return Splice(display, from, caret - from, Cy_XString());
    }
    return Splice(display, caret, NextCharEnd(caret) - caret, Cy_XString());
}

Cy_XString Cy_EditCompCtx::PreviewImeText(const Cy_XString& committed, const Cy_XString& previousComposition,
                                          const Cy_XString& newComposition)
{
    if (IsTextAreaKind())
        return Cy_XString();
    const Cy_XString result = committed.GetAt(0) == '\n' ? Cy_XString() : committed;
    if (IsMaskEditKind()) {
        const std::unique_ptr<Cy_MaskEditLogic> clone(CloneMaskEngineAtSelection());
        if (!clone)
            return Cy_XString();
        if (!result.IsEmpty())
            (void)clone->InputString(result);
        int start = 0, end = 0;
        clone->GetSel(start, end);
        const Cy_XString text = clone->GetText();
        return Splice(text, UnitsToBytes(text, std::min(start, end)), 0, newComposition);
    }
    const Cy_XString inserted = ShownText(result + newComposition);
    const Cy_XString& display = GetDisplayText();
    const Cy_CompositeContext& composite = GetCompositeContext();
    const int caret = GetCaretPos().index;
    int start = 0, end = 0;
    GetSelect(start, end);
    if (composite.active && composite.length > 0) {
        const int stop = std::min(display.GetLength(), caret - std::min(composite.cursorOffset, 0));
        const int from = std::max(0, stop - composite.length);
        return Splice(display, from, stop - from, inserted);
    }
    (void)previousComposition;
    if (end > start)
        return Splice(display, start, end - start, inserted);
    if (!GetInsertMode() && !IsAtLineEnd(display, caret, 0))
        return Splice(display, caret, NextCharEnd(caret) - caret, inserted);
    return Splice(display, caret, 0, inserted);
}

Cy_XString Cy_EditCompCtx::PreviewPasteText(const Cy_XString& text)
{
    if (IsTextAreaKind())
        return Cy_XString();
    if (IsMaskEditKind()) {
        const std::unique_ptr<Cy_MaskEditLogic> clone(CloneMaskEngineAtSelection());
        if (!clone)
            return Cy_XString();
        if (!text.IsEmpty())
            (void)clone->InputString(text);
        else
            (void)clone->DeleteSel(nullptr);
        return clone->GetText();
    }
    Cy_XString fitted = text;
    int reached = 0;
    (void)FitInsertToMaxLength(fitted, &reached);
    int start = 0, end = 0;
    GetSelect(start, end);
    return Splice(GetDisplayText(), start, end - start, ShownText(fitted));
}

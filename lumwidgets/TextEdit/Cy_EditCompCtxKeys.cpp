// The edit component context's keys: the key table, the six caret moves,
// the deletes (one character, the selection, a pasted tab), focus entry
// and the IME operations the owner and the other roads call.
//
// A text change on these roads runs in this order:
//   1. ontextchange with a preview of the text after it (a veto cancels);
//   2. the edit itself, the caret held;
//   3. oncharend (Edit kind), then ontextchanged and the accessibility
//      notice of a value change.
// A handler may destroy the owner; each road stops once the context is
// detached, and keeps the context alive until it returns.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>

namespace {

// Virtual-key codes of the key table.
enum : int32_t {
    kKeyBack = 8,
    kKeyEnter = 13,
    kKeyConvert = 25,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyA = 65,
    kKeyC = 67,
    kKeyV = 86,
    kKeyX = 88,
    kKeyY = 89,
    kKeyZ = 90,
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsMoveKey(int vk)
{
    return vk >= kKeyEnd && vk <= kKeyDown;
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

// --- the key table ------------------------------------------------------------------------

int Cy_EditCompCtx::OnKeyDown(CY_WINMSG_KEY_ARG* key)
{
    ClearChanged();
    if (!key)
        return 1;
    const Cy_ObjectPtr keep = KeepAlive();
    const int ctrl = (key->keys & CY_KEY_CTRL) ? 1 : 0;
    const int shift = (key->keys & CY_KEY_SHIFT) ? 1 : 0;
    const int vk = key->virtualKey;
    // Up and Down keep the x they started from over a run of them.
    if (vk != kKeyUp && vk != kKeyDown)
        m_verticalX = -1;
    // The composition ends at the caret: a key that moves the caret or
    // edits around it completes the composition first, or the commit
    // would land elsewhere.
    if (GetCompositeContext().active && (IsMoveKey(vk) || (ctrl && vk != kKeyC))) {
        CompositeCompleteFire();
        if (!IsAttached())
            return 1;
    }

    switch (vk) {
    case kKeyBack:
    case kKeyDelete:
        (void)OnDeleteChar(vk == kKeyBack ? 1 : 0);
        if (IsAttached())
            ScrollCaretIntoView();
        break;
    case kKeyEnter:
        if (m_commitOnEnter && (IsEditKind() || IsMaskEditKind()))
            (void)UpdateToDataset();
        break;
    case kKeyEnd: MoveCaretEnd(shift, ctrl); break;
    case kKeyHome: MoveCaretHome(shift, ctrl); break;
    case kKeyLeft: MoveCaretLeft(shift, ctrl); break;
    case kKeyRight: MoveCaretRight(shift, ctrl); break;
    case kKeyUp: MoveCaretUp(shift); break;
    case kKeyDown: MoveCaretDown(shift); break;
    case kKeyInsert: ChangeInsertMode(); break;
    case kKeyConvert: SelectForConversion(key->keyReserved); break;
    default:
        if (ctrl)
            OnControlKey(vk);
        break;
    }
    return 1;
}

int Cy_EditCompCtx::OnKeyUp(CY_WINMSG_KEY_ARG*)
{
    return 1;
}

void Cy_EditCompCtx::OnControlKey(int vk)
{
    switch (vk) {
    case kKeyA:
        SetSelect(0, -1);
        (void)FireSelectChanged();
        if (IsAttached())
            ScrollCaretIntoView();
        break;
    case kKeyC: (void)OnCopy(); break;
    case kKeyV: (void)OnPaste(); break;
    case kKeyX: (void)OnCut(); break;
    case kKeyZ:
    case kKeyY: StepHistory(vk == kKeyZ); break;
    default: break;
    }
}

void Cy_EditCompCtx::StepHistory(int undo)
{
    // A read-only edit takes no input, its history included.
    if (GetPropReadOnly())
        return;
    const Cy_XString before = GetDisplayText();
    {
        CaretHold hold(*this);
        (void)(undo ? Undo() : Redo());
    }
    if (!IsAttached() || GetDisplayText() == before)
        return;
    if (IsEditKind())
        FireCharEnd();
    if (IsAttached())
        NotifyValueChange();
}

// The conversion key selects the character at the caret for the IME to
// convert; the next character change resumes a composition over it.
void Cy_EditCompCtx::SelectForConversion(int asked)
{
    // During a composition the input method converts its own text; the
    // caret, where the composition ends, stays.
    if (!asked || GetPropReadOnly() || GetCompositeContext().active)
        return;
    CaretHold hold(*this);
    GetCompositeContext().resume = 1;
    int start = 0, end = 0;
    GetSelectRaw(start, end);
    SetSelect(start, NextCharEnd(end));
}

// --- caret moves ----------------------------------------------------------------------

const Cy_XString& Cy_EditCompCtx::StepText() const
{
    // A password Edit shows a "*" a byte; its characters are the value's.
    const Cy_XString& value = Cy_EditContext::GetValueText();
    if (IsEditKind() && GetPropPassword() && value.GetLength() == GetLength())
        return value;
    return GetDisplayText();
}

int Cy_EditCompCtx::NextCharEnd(int pos) const
{
    const Cy_XString& text = StepText();
    const int length = text.GetLength();
    if (pos >= length)
        return length;
    pos = std::max(pos, 0);
    if (text.GetAt(pos) == '\r' && pos + 1 < length && text.GetAt(pos + 1) == '\n')
        return pos + 2;
    return std::min(length, pos + std::max(1, CyGetWCharRequireSize(text.GetAt(pos))));
}

int Cy_EditCompCtx::PrevCharStart(int pos) const
{
    const Cy_XString& text = StepText();
    pos = std::min(pos, text.GetLength());
    if (pos <= 0)
        return 0;
    if (pos >= 2 && text.GetAt(pos - 1) == '\n' && text.GetAt(pos - 2) == '\r')
        return pos - 2;
    int lead = pos - 1;
    while (lead > 0 && pos - lead < 4 && (static_cast<unsigned char>(text.GetAt(lead)) & 0xC0) == 0x80)
        --lead;
    return lead;
}

// Ctrl+Right: over the rest of the word and the blanks after it; a line
// break is one step of its own.
int Cy_EditCompCtx::NextWordStart(int pos) const
{
    const Cy_XString& text = StepText();
    const int length = text.GetLength();
    if (pos >= length || IsLineBreak(text.GetAt(pos)))
        return NextCharEnd(pos);
    while (pos < length && !IsBlank(text.GetAt(pos)) && !IsLineBreak(text.GetAt(pos)))
        pos = NextCharEnd(pos);
    while (pos < length && IsBlank(text.GetAt(pos)))
        ++pos;
    return pos;
}

// Ctrl+Left: back over blanks, then to the start of the word before them.
int Cy_EditCompCtx::PrevWordStart(int pos) const
{
    const Cy_XString& text = StepText();
    pos = std::min(pos, text.GetLength());
    if (pos <= 0 || IsLineBreak(text.GetAt(pos - 1)))
        return PrevCharStart(pos);
    while (pos > 0 && IsBlank(text.GetAt(pos - 1)))
        --pos;
    while (pos > 0 && !IsBlank(text.GetAt(pos - 1)) && !IsLineBreak(text.GetAt(pos - 1)))
        pos = PrevCharStart(pos);
    return pos;
}

void Cy_EditCompCtx::MoveCaretTo(int index, int shift)
{
    index = std::clamp(index, 0, GetLength());
    if (shift) {
        _CY_TEXT_INDEX anchor, end;
        GetSelectIndexes(anchor, end);
        _CY_TEXT_INDEX moved{index, 0, 0};
        NormalizeIndex(moved);
        SetSelectIndexes(anchor, moved);
        if (GetSelectedByteLength() > 0)
            (void)FireSelectChanged();
    } else {
        SetCaretPos(index);
    }
    if (IsAttached())
        ScrollCaretIntoView();
}

void Cy_EditCompCtx::MoveCaretLeft(int shift, int ctrl)
{
    const int caret = GetCaretPos().index;
    MoveCaretTo(ctrl ? PrevWordStart(caret) : PrevCharStart(caret), shift);
}

void Cy_EditCompCtx::MoveCaretRight(int shift, int ctrl)
{
    const int caret = GetCaretPos().index;
    MoveCaretTo(ctrl ? NextWordStart(caret) : NextCharEnd(caret), shift);
}

void Cy_EditCompCtx::MoveCaretHome(int shift, int ctrl)
{
    MoveCaretTo(ctrl ? 0 : GetLineStart(LineOfOffset(GetCaretPos().index)), shift);
}

void Cy_EditCompCtx::MoveCaretEnd(int shift, int ctrl)
{
    if (ctrl) {
        MoveCaretTo(GetLength(), shift);
        return;
    }
    const int line = LineOfOffset(GetCaretPos().index);
    int end = GetLineStart(line) + GetLineByteLength(line);
    // A single-line kind's line runs to the text's end; a line break
    // inside it (pasted text of a TextArea) ends it before the break.
    const Cy_XString& text = GetDisplayText();
    if (!IsTextAreaKind()) {
        const int start = GetLineStart(line);
        for (int p = start; p < end; ++p) {
            if (IsLineBreak(text.GetAt(p))) {
                end = p;
                break;
            }
        }
    }
    MoveCaretTo(end, shift);
}

void Cy_EditCompCtx::MoveCaretVertically(int delta, int shift)
{
    if (!IsTextAreaKind())
        return;
    const _CY_TEXT_INDEX caret = GetCaretPos();
    const int target = caret.line + delta;
    if (target < 0 || target >= GetLineCount())
        return;
    if (m_verticalX < 0)
        m_verticalX = GetXOfOffset(caret.index, caret.line);
    // The hit test takes a component point: the padding and the vertical
    // alignment come back in, and the line's middle is aimed at.
    int top = 0;
    AddVAlignOffset(GetPropVAlign(), top);
    const Cy_Rect padding = GetPropPadding();
    const Cy_Point point(m_verticalX + padding.left, top + padding.top + GetLineTop(target) + 1);
    const _CY_TEXT_INDEX hit = HitTest(point, 0);
    MoveCaretTo(hit.index, shift);
}

void Cy_EditCompCtx::MoveCaretUp(int shift)
{
    MoveCaretVertically(-1, shift);
}

void Cy_EditCompCtx::MoveCaretDown(int shift)
{
    MoveCaretVertically(1, shift);
}

// --- the shared steps of the text-change roads ----------------------------------------

Cy_XString Cy_EditCompCtx::ChangedPreText() const
{
    return IsTextAreaKind() ? Cy_XString() : GetDisplayText();
}

void Cy_EditCompCtx::FireCharEnd()
{
    if (IsEditKind() && HasEventHandler(CY_EDITEVENT_CHAREND))
        (void)FireEditEvent(CY_EDITEVENT_CHAREND, nullptr);
}

// A screen reader hears of every change, whether or not a script listens
// for it.
void Cy_EditCompCtx::FireTextChanged(Cy_EditCharObject& record, const Cy_XString& old)
{
    if (!IsAttached())
        return;
    if (HasEventHandler(CY_EDITEVENT_TEXTCHANGED)) {
        record.changedpretext = old;
        record.changepretext = GetDisplayText();
        (void)FireEditEvent(CY_EDITEVENT_TEXTCHANGED, &record);
        if (!IsAttached())
            return;
    }
    NotifyValueChange();
}

// ontextchange for a replacement of the selection by text (the paste
// preview): 1 to go on, 0 when a handler refused or let the owner go.
int Cy_EditCompCtx::AskTextChange(const Cy_XString& text)
{
    if (!HasEventHandler(CY_EDITEVENT_TEXTCHANGE))
        return 1;
    Cy_EditCharObject record;
    record.chartext = text;
    record.changeposttext = PreviewPasteText(text);
    record.changepretext = GetDisplayText();
    const int result = FireEditEvent(CY_EDITEVENT_TEXTCHANGE, &record);
    return IsAttached() && result >= 1 ? 1 : 0;
}

// --- deletes ----------------------------------------------------------------------------

int Cy_EditCompCtx::OnDeleteChar(int backward)
{
    m_searchText = Cy_XString("");
    if (GetCompositeContext().active)
        return 1;
    if (GetPropReadOnly())
        return 0;
    const int caret = GetCaretPos().index;
    if (GetSelectedByteLength() == 0 && ((backward && caret <= 0) || (!backward && caret >= GetLength())))
        return 0;

    const Cy_ObjectPtr keep = KeepAlive();
    CaretHold hold(*this);
    Cy_XString before;
    if (HasEventHandler(CY_EDITEVENT_TEXTCHANGE) || HasEventHandler(CY_EDITEVENT_TEXTCHANGED))
        before = GetDisplayText();
    int result = 1;
    if (HasEventHandler(CY_EDITEVENT_TEXTCHANGE)) {
        Cy_EditCharObject record;
        record.changeposttext = PreviewDeleteChar(backward);
        record.changepretext = before;
        result = FireEditEvent(CY_EDITEVENT_TEXTCHANGE, &record);
        if (!IsAttached() || result < 1)
            return 0;
    }
    (void)DeleteCharChecked(backward);
    FireCharEnd();
    Cy_EditCharObject record;
    FireTextChanged(record, before);
    return result;
}

int Cy_EditCompCtx::OnDelete()
{
    if (GetPropReadOnly() || GetSelectedByteLength() == 0)
        return 0;
    const Cy_ObjectPtr keep = KeepAlive();
    CaretHold hold(*this);
    if (!AskTextChange(Cy_XString()))
        return 0;
    const Cy_XString before = ChangedPreText();
    (void)DeleteSelected();
    FireCharEnd();
    Cy_EditCharObject record;
    FireTextChanged(record, before);
    if (!IsAttached())
        return 1;
    (void)UpdateScroll(3, 1);
    ScrollCaretIntoView();
    return 1;
}

// The tab an owner that accepts tabs hands over. Typing moves the focus on
// once the maximum length is reached; so does a tab.
int Cy_EditCompCtx::PasteTab()
{
    if (GetPropReadOnly())
        return 0;
    const Cy_XString tab = FilterInput(NormalizeLineBreaks(Cy_XString("\t")), 0);
    if (tab.IsEmpty())
        return 0;
    const Cy_ObjectPtr keep = KeepAlive();
    int reached = 0;
    {
        CaretHold hold(*this);
        if (!AskTextChange(tab))
            return 0;
        const Cy_XString before = ChangedPreText();
        if (GetSelectedByteLength() > 0)
            (void)DeleteSelected();
        reached = InputTyped(tab) == 0 ? 1 : 0;
        FireCharEnd();
        Cy_EditCharObject record;
        FireTextChanged(record, before);
        if (!IsAttached())
            return 1;
    }
    if (reached && GetPropAutoSkip())
        OperateAutoSkip();
    return 1;
}

// --- focus entry ------------------------------------------------------------------------

int Cy_EditCompCtx::OnSetFocus(CY_WINMSG_FOCUS_ARG*)
{
    const Cy_ObjectPtr keep = KeepAlive();
    if (!HasFocus()) {
        SetHasFocus(1);
        if (!GetPropReadOnly()) {
            if (IsMaskEditKind()) {
                (void)PropSetMask(1);
                int start = 0, end = 0;
                GetSelectRaw(start, end);
                SetSelect(std::clamp(start, 0, GetLength()), std::clamp(end, 0, GetLength()));
            }
            (void)m_caretObject.CreateCaret(this);
            CompositeCancel();
            Cy_Variant value;
            (void)ReadProp(Cy_EditProp::Value, value);
            (void)BackupValue(value);
        }
        if (GetPropAutoSelect()) {
            SetSelect(0, -1);
            if (GetSelectedByteLength() > 0)
                (void)FireSelectChanged();
            m_autoSelected = 1;
        }
    }
    if (IsAttached())
        RequestIme(Cy_EditImeRequest::LoadContext);
    return 1;
}

// --- IME operations -----------------------------------------------------------------------

void Cy_EditCompCtx::AcceptImeEvent(int accept)
{
    m_imeEventsRefused = accept ? 0 : 1;
}

void Cy_EditCompCtx::BackupImeCharInfo()
{
    RequestIme(Cy_EditImeRequest::BackupCharInfo);
}

void Cy_EditCompCtx::RestoreImeCharInfo()
{
    RequestIme(Cy_EditImeRequest::RestoreCharInfo);
}

void Cy_EditCompCtx::CancelImeCharInfo()
{
    if (GetCompositeContext().active)
        RequestIme(Cy_EditImeRequest::CancelCharInfo);
}

// The composition text leaves the display text; what it took the place of
// (a selection, an overwritten character) comes back.
void Cy_EditCompCtx::RemoveComposition()
{
    Cy_CompositeContext& composite = GetCompositeContext();
    CaretToCompositionEnd();
    if (composite.backup || GetUpdateModeContext().pending)
        CancelShownInput();
    else if (composite.length > 0)
        (void)ReplaceAtCaret(Cy_XString(), composite.length, 0);
    GetUpdateModeContext().pending = 0;
    composite.ResetComposition(1);
    m_compositionText = Cy_XString();
}

// The composition ends at the caret less the IME cursor's offset: the
// caret goes to its end, where the roads that take it back start.
void Cy_EditCompCtx::CaretToCompositionEnd()
{
    Cy_CompositeContext& composite = GetCompositeContext();
    if (composite.active && composite.cursorOffset < 0 && GetSelectedByteLength() == 0)
        SetCaretPos(std::min(GetCaretPos().index - composite.cursorOffset, GetLength()));
    composite.cursorOffset = 0;
}

// What an uncommitted composition or overwrite showed is taken back. An
// overwritten character goes back while the overwrite still counts as
// shown: until then the display's positions are taken as they are, which a
// password Edit (whose "*"s cannot tell where a character ends) needs.
void Cy_EditCompCtx::CancelShownInput()
{
    Cy_UpdateModeContext& update = GetUpdateModeContext();
    Cy_CompositeContext& composite = GetCompositeContext();
    CaretToCompositionEnd();
    if (!update.pending || composite.backup || IsMaskEditKind()) {
        CancelInput();
        return;
    }
    const Cy_XString overwritten = update.overwrittenText;
    const int shown = composite.active ? composite.length : ShownText(update.pendingText).GetLength();
    (void)ReplaceAtCaret(ShownText(overwritten), shown, 0);
    update.pending = 0;
    composite.ResetComposition(0);
    SetCaretPos(std::max(0, GetCaretPos().index - overwritten.GetLength()));
}

void Cy_EditCompCtx::CompositeCancel()
{
    if (!GetCompositeContext().active)
        return;
    RequestIme(Cy_EditImeRequest::ClearComposite);
    CaretHold hold(*this);
    RemoveComposition();
}

void Cy_EditCompCtx::CompositeCompleteFire()
{
    if (!GetCompositeContext().active)
        return;
    const Cy_ObjectPtr keep = KeepAlive();
    // The input controller delivers the composed text as a character
    // message, which commits it with all its events.
    RequestIme(Cy_EditImeRequest::EndComposite);
    if (!IsAttached())
        return;
    // A window without an IME delivers nothing: the composition is then
    // committed silently, so that the value text never lacks what the
    // display shows.
    if (GetCompositeContext().active)
        CompositeCompleteNoFire();
}

void Cy_EditCompCtx::CompositeCompleteNoFire()
{
    Cy_CompositeContext& composite = GetCompositeContext();
    if (!composite.active)
        return;
    RequestIme(Cy_EditImeRequest::ClearComposite);
    if (IsMaskEditKind()) {
        composite.ResetComposition(1);
        m_compositionText = Cy_XString();
        return;
    }
    CaretHold hold(*this);
    // The commit road of typed text replaces the shown composition by its
    // text in the display text and writes it into the value text with one
    // undo record (over an overwritten character or a selection's backup
    // when there is one). The text is the one the IME composed: a
    // password Edit shows only "*"s.
    const Cy_XString composed = m_compositionText;
    if (composed.IsEmpty()) {
        RemoveComposition();
        return;
    }
    (void)InputText(composed, 1);
    composite.ResetComposition(1);
    GetUpdateModeContext().pending = 0;
    m_compositionText = Cy_XString();
}

void Cy_EditCompCtx::ChangeInsertMode()
{
    CompositeCompleteFire();
    if (IsAttached())
        SetInsertMode(GetInsertMode() ? 0 : 1);
}

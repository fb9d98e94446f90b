// The edit component context's value: what GetValue answers, the
// programmatic sets, and the commit that turns the edited text into the
// component's value at focus loss, on Enter, or at once for a change made
// while the edit has no focus.
//
// The backup and the commit:
// 1. A value is backed up (value, value text, display text) on focus
//    entry, after every successful commit and after every programmatic set.
// 2. While the value text equals the backed-up value text, GetValue
//    answers the backed-up value itself, so a number or a null survives an
//    edit that changed nothing; after a change it answers text.
// 3. At focus loss a changed text is offered to canchange (which may
//    refuse: the backup's text comes back), then to the binding (which may
//    refuse: the backup comes back in text and value); an unchanged text
//    still tells the binding the backed-up value.
// 4. A canchange handler may destroy the owner, which detaches this
//    context; the commit then stops, the context kept alive (counted) until
//    the handler road is over.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/value/Cy_Variant.h"

#include <algorithm>

namespace {

// The text a value shows: empty for an empty or null value.
Cy_XString TextOfValue(const Cy_Variant& value)
{
    Cy_XString text;
    if (!value.IsEmptyOrNull())
        value.ToString(text);
    return text;
}

}  // namespace

// --- the owner's value ----------------------------------------------------------------------

int Cy_EditCompCtx::GetComponentValue(Cy_Variant& out) const
{
    if (GetOwner())
        return ReadProp(Cy_EditProp::Value, out);
    const Cy_Component* component = GetComponent();
    if (!component)
        return 0;
    out = Cy_Variant(component->text);
    return 1;
}

void Cy_EditCompCtx::SetComponentValue(const Cy_Variant& value)
{
    if (Cy_EditOwner* owner = GetOwner())
        (void)owner->SetEditValue(value);
    else if (Cy_Component* component = GetComponent())
        component->text = TextOfValue(value);
}

void Cy_EditCompCtx::ShowValueText(const Cy_XString& text)
{
    if (IsMaskEditKind() && GetMaskEngine())
        ApplyMaskValue(text);
    else
        (void)ApplyTextUnfiltered(text, 0);
}

int Cy_EditCompCtx::AskBinding(const Cy_Variant& value)
{
    Cy_Component* component = GetComponent();
    if (!component)
        return 1;
    // The bind handlers may rewrite the value they are given; the context
    // keeps its own.
    Cy_Variant offered(value);
    return component->ChangePropertyValue(Cy_XString("value"), offered) < 0 ? 0 : 1;
}

// --- reading --------------------------------------------------------------------------------

Cy_XString Cy_EditCompCtx::GetValueText() const
{
    if (IsMaskEditKind() && GetMaskEngine())
        return GetMaskEngine()->GetValue();
    return Cy_EditContext::GetValueText();
}

Cy_XString Cy_EditCompCtx::GetText() const
{
    return GetDisplayText();
}

int Cy_EditCompCtx::BackupValue(const Cy_Variant& value)
{
    // value may be the backup itself.
    const Cy_Variant copy(value);
    m_backupValue.Set(copy);
    m_backupValueText = GetValueText();
    m_backupText = GetDisplayText();
    return 1;
}

Cy_Variant Cy_EditCompCtx::GetValue() const
{
    const Cy_XString text = GetValueText();
    if (text == m_backupValueText)
        return m_backupValue;
    // An emptied number mask has no value; every other text is one.
    if (IsMaskEditKind() && GetMaskType() == CY_MASKEDIT_NUMBER && text.IsEmpty())
        return Cy_Variant();
    return Cy_Variant(text);
}

// --- writing ----------------------------------------------------------------------------------

int Cy_EditCompCtx::UpdateToDataset(const Cy_Variant& value)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    const Cy_Variant copy(value);
    if (!AskBinding(copy))
        return 0;
    SetComponentValue(copy);
    ShowValueText(TextOfValue(copy));
    (void)BackupValue(copy);
    return 1;
}

int Cy_EditCompCtx::UpdateToDataset()
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    const Cy_XString text = GetValueText();
    if (text == m_backupValueText) {
        // Nothing changed; the binding still hears the value it holds.
        return AskBinding(m_backupValue);
    }
    const Cy_Variant changed(text);
    if (!AskBinding(changed)) {
        const Cy_Variant backup(m_backupValue);
        SetComponentValue(backup);
        ShowValueText(TextOfValue(backup));
        (void)BackupValue(backup);
        return 0;
    }
    SetComponentValue(changed);
    (void)BackupValue(changed);
    (void)FireChangedEvent(0, 0);
    return 1;
}

int Cy_EditCompCtx::SetValue(const Cy_Variant& value, int fire)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    const Cy_Variant copy(value);
    CompositeCompleteNoFire();
    if (fire && GetPropUpdateBindingValue() == 0) {
        const int result = UpdateToDataset(copy);
        if (result) {
            ClearRedoList();
            ClearUndoList();
        }
        return result;
    }
    ShowValueText(TextOfValue(copy));
    // "nosetvalue" shows the value without taking it as the backup.
    if (!fire)
        (void)BackupValue(copy);
    ClearRedoList();
    ClearUndoList();
    return 1;
}

int Cy_EditCompCtx::SetValue(const Cy_XString& text)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    CompositeCompleteNoFire();
    int result = 1;
    if (HasFocus())
        ShowValueText(text);
    else
        result = UpdateToDataset(Cy_Variant(text));
    if (result) {
        ClearRedoList();
        ClearUndoList();
    }
    return result;
}

int Cy_EditCompCtx::SetText(const Cy_XString& text)
{
    CompositeCompleteNoFire();
    Cy_XString filtered = NormalizeLineBreaks(text);
    (void)Assist_PropSetInputType(filtered, filtered);
    (void)Assist_PropSetInputFilter(filtered, filtered);
    (void)Assist_PropSetInputMode(filtered, filtered);
    (void)TruncateToMaxLength(filtered);
    return SetValue(filtered);
}

void Cy_EditCompCtx::FromObject(const Cy_Object* other)
{
    if (other && other->IsInstanceOf(_TypeCode()))
        Cy_EditContext::FromObject(other);
}

// --- the commit -------------------------------------------------------------------------------

void Cy_EditCompCtx::ShowMaskDisplay()
{
    if (!IsMaskEditKind() || !GetMaskEngine())
        return;
    int start = 0, end = 0;
    GetSelectRaw(start, end);
    (void)PropSetMask(1);
    const int length = GetLength();
    if (length > 0)
        SetSelect(std::clamp(start, 0, length), std::clamp(end, 0, length));
}

int Cy_EditCompCtx::CommitToOwner()
{
    const Cy_Variant committed = GetValue();
    const int result = UpdateToDataset();
    // A handler or the binding may have changed the owner's value: show
    // what it holds now.
    Cy_Variant held;
    if (GetComponentValue(held)) {
        const Cy_XString heldText = TextOfValue(held);
        if (heldText != TextOfValue(committed)) {
            // Backed up too: the next focus loss sees no change it did
            // not make.
            ShowValueText(heldText);
            (void)BackupValue(held);
        } else {
            const Cy_Variant value = GetValue();
            SetComponentValue(value);
            (void)BackupValue(value);
        }
    }
    return result;
}

// The canvas's focus change commits a running composition through the
// input method while this edit still has the focus. One still running here
// has slipped past that (the controller no longer knew of it), and what the
// input method committed now would reach the canvas that takes the focus:
// it is committed into this text directly instead.
bool Cy_EditCompCtx::FocusHasMovedOn()
{
    Cy_Component* component = GetComponent();
    Cy_Canvas* focused = component ? component->GetFocus() : nullptr;
    return focused && focused != component->GetComponentCanvas();
}

int Cy_EditCompCtx::OnKillFocus(CY_WINMSG_FOCUS_ARG*)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    if (FocusHasMovedOn())
        CompositeCompleteNoFire();
    else
        CompositeCompleteFire();
    // The completed composition's handlers may have let the owner go.
    if (!IsAttached())
        return 0;
    int result = 1;
    if (HasFocus()) {
        SetHasFocus(0);
        m_mouseSelecting = 0;
        if (!GetPropReadOnly())
            (void)m_caretObject.DestroyCaret(this);
        ShowMaskDisplay();
    }

    bool refused = false;
    if (GetValueText() != m_backupValueText && HasEventHandler(CY_EDITEVENT_CANCHANGE)) {
        auto* info = new Cy_ChangeEventInfo;
        if (info) {
            info->SetTexts(m_backupText, GetDisplayText());
            info->SetValues(m_backupValue, GetValue());
        }
        const int answer = FireCanChange(info);
        // A handler that destroyed or unbound the owner ends the commit.
        if (!IsAttached())
            return 0;
        if (answer < 1) {
            ShowValueText(TextOfValue(m_backupValue));
            ClearRedoList();
            ClearUndoList();
            result = 0;
            refused = true;
        }
    }
    if (!refused)
        result = CommitToOwner();

    if (Cy_SystemUtil::IsMobileDevice() && GetPropPassword())
        (void)ApplyText(GetValueText());
    RequestIme(Cy_EditImeRequest::SaveContext);
    m_autoSelected = 0;
    m_mouseHeld = 0;
    return result;
}

// The edit component context's life cycle, its binding, the firing of its
// owner's events and its part as the caret's owner (see Cy_EditCompCtx.h
// for where the other members live).
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/Edit/Cy_SelectEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharObject.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"

#include <algorithm>

CY_IMPLEMENT_TYPE(Cy_EditCompCtx, Cy_EditContext, "EditCompCtx")

namespace {

// The accessibility event of a changed value.
constexpr uint32_t kValueChangeEvent = 0x800E;

bool IsOwnKind(uint32_t kind)
{
    return kind >= CY_EDITKIND_EDIT && kind <= CY_EDITKIND_TEXTAREA;
}

bool IsMouseEvent(int id)
{
    switch (id) {
    case CY_EDITEVENT_LBUTTONDOWN:
    case CY_EDITEVENT_LBUTTONUP:
    case CY_EDITEVENT_DBLCLICK:
    case CY_EDITEVENT_RBUTTONDOWN:
    case CY_EDITEVENT_RBUTTONUP:
    case CY_EDITEVENT_CLICK:
    case CY_EDITEVENT_MOUSEENTER:
    case CY_EDITEVENT_MOUSEMOVE:
    case CY_EDITEVENT_MOUSELEAVE: return true;
    default: return false;
    }
}

// The events the context knows by number, for the kinds that have them.
bool IsKnownEvent(int id, uint32_t kind)
{
    switch (id) {
    case CY_EDITEVENT_CHAREND: return kind == CY_EDITKIND_EDIT;
    case CY_EDITEVENT_SIZE:
    case CY_EDITEVENT_KEYDOWN:
    case CY_EDITEVENT_KEYUP:
    case CY_EDITEVENT_CHAR:
    case CY_EDITEVENT_TEXTCHANGE:
    case CY_EDITEVENT_CANCHANGE:
    case CY_EDITEVENT_CANCHARCHANGE:
    case CY_EDITEVENT_TEXTCHANGED:
    case CY_EDITEVENT_DRAG:
    case CY_EDITEVENT_SELECTCHANGED:
    case CY_EDITEVENT_CHANGED: return true;
    default: return IsMouseEvent(id);
    }
}

}  // namespace

Cy_EditCompCtx::Cy_EditCompCtx()
{
    m_searchText = Cy_XString("");
}

Cy_EditCompCtx::~Cy_EditCompCtx()
{
    if (m_caretObject.IsEqualEditComp(this))
        (void)m_caretObject.DestroyCaret(this);
    delete m_nullTextContext;
    m_nullTextContext = nullptr;
}

const char* Cy_EditCompCtx::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_EditCompCtx::SetCompProp(Cy_Component* component, uint32_t kind, int nullTextMode)
{
    SetHasFocus(0);
    m_mouseSelecting = m_autoSelected = m_mouseHeld = 0;
    const int32_t result = Cy_EditContext::SetCompProp(component, kind, nullTextMode);
    // The edit context shows a MaskEdit's value as it is; bound, the mask
    // engine takes it and shows its own form of it.
    if (IsMaskEditKind() && nullTextMode == 0 && GetMaskEngine()) {
        Cy_Variant value;
        (void)ReadProp(Cy_EditProp::Value, value);
        Cy_XString text;
        if (!value.IsEmptyOrNull())
            value.ToString(text);
        ApplyMaskValue(text);
        (void)BackupValue(value);
        ClearSelect();
    }
    return result;
}

// --- the caret held, the context kept -----------------------------------------------

Cy_EditCompCtx::CaretHold::CaretHold(Cy_EditCompCtx& context) : m_context(&context)
{
    (void)context.m_caretObject.HoldCaret(&context);
}

Cy_EditCompCtx::CaretHold::~CaretHold()
{
    Release();
}

void Cy_EditCompCtx::CaretHold::Release()
{
    if (m_context)
        (void)m_context->m_caretObject.ReleaseCaret(m_context);
    m_context = nullptr;
}

Cy_ObjectPtr Cy_EditCompCtx::KeepAlive()
{
    return Cy_ObjectPtr(GetRefCount() > 0 ? this : nullptr);
}

// --- events ---------------------------------------------------------------------------

Cy_EventObject* Cy_EditCompCtx::FindEventObject(int eventId) const
{
    if (!IsOwnKind(GetKind()) || !IsKnownEvent(eventId, GetKind()) || !GetOwner())
        return nullptr;
    return GetOwner()->GetEditEvent(eventId);
}

int Cy_EditCompCtx::HasEventHandler(int eventId)
{
    const Cy_Component* component = GetComponent();
    if (!component || component->enableEvent == 0)
        return 0;
    const Cy_EventObject* event = FindEventObject(eventId);
    return event && event->GetHandlerCount() > 0 ? 1 : 0;
}

namespace {

// Fires event with info, the owner as sender; the event and the info are
// held for the firing (a handler may let the owner, and with it its event
// objects, go).
int FireHeld(Cy_EventObject* event, Cy_Component* sender, Cy_EventInfo* info, int stopOnFalse)
{
    const Cy_ObjectPtrT<Cy_EventObject> keepEvent(event);
    const Cy_ObjectPtr keepSender(sender && sender->GetRefCount() > 0 ? sender : nullptr);
    const Cy_ObjectPtrT<Cy_EventInfo> keepInfo(info);
    return keepEvent->FireEvent(sender, info, stopOnFalse);
}

}  // namespace

int Cy_EditCompCtx::FireEditEvent(int eventId, Cy_EditCharObject* record)
{
    Cy_EventObject* event = FindEventObject(eventId);
    if (!event)
        return eventId == CY_EDITEVENT_TEXTCHANGED || eventId == CY_EDITEVENT_CHAREND ? 0 : 1;
    if (eventId == CY_EDITEVENT_CHAREND)
        return FireHeld(event, GetComponent(), new Cy_EventInfo, 0);
    if (!record)
        return 1;

    // The infos read the owner's text record; each event shows its own
    // pair of texts as pretext and posttext.
    Cy_CharObject texts;
    texts.chartext = record->chartext;
    texts.preimetext = record->preimetext;
    texts.postimetext = record->postimetext;
    Cy_EventInfo* info = nullptr;
    int stopOnFalse = 1;
    switch (eventId) {
    case CY_EDITEVENT_CHAR:
        texts.pretext = record->charpretext;
        texts.posttext = record->charposttext;
        info = new Cy_CharEventInfo(nullptr, &texts);
        break;
    case CY_EDITEVENT_CANCHARCHANGE:
        texts.pretext = record->charpretext;
        texts.posttext = record->charposttext;
        info = new Cy_CanCharEventInfo(nullptr, &texts);
        break;
    case CY_EDITEVENT_TEXTCHANGE:
        texts.pretext = record->changepretext;
        texts.posttext = record->changeposttext;
        info = new Cy_TextChangeEventInfo(nullptr, &texts);
        break;
    case CY_EDITEVENT_TEXTCHANGED:
        texts.pretext = record->changedpretext;
        texts.posttext = record->changepretext;
        info = new Cy_TextChangedEventInfo(nullptr, &texts);
        stopOnFalse = 0;
        break;
    default: return 1;
    }
    if (!info)
        return 1;
    const int result = FireHeld(event, GetComponent(), info, stopOnFalse);
    // What a handler may write: the character text, the composition text.
    record->chartext = texts.chartext;
    record->postimetext = texts.postimetext;
    return result;
}

int Cy_EditCompCtx::FireCanChange(Cy_ChangeEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_EventInfo> keepInfo(info);
    Cy_EventObject* event = FindEventObject(CY_EDITEVENT_CANCHANGE);
    if (!event || !info)
        return 1;
    return FireHeld(event, GetComponent(), info, 1);
}

namespace {

// A hook's info fired on the event object of id, stop-on-false clear.
int FireInfo(Cy_EventObject* event, Cy_Component* sender, const Cy_ObjectPtrT<Cy_EventInfo>& info)
{
    if (!event || !info)
        return 0;
    return FireHeld(event, sender, info.Get(), 0);
}

}  // namespace

int Cy_EditCompCtx::FireKeyEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info)
{
    if (eventId != CY_EDITEVENT_KEYDOWN && eventId != CY_EDITEVENT_KEYUP)
        return 0;
    return FireInfo(FindEventObject(eventId), GetComponent(), info);
}

int Cy_EditCompCtx::FireSizeEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info)
{
    if (eventId != CY_EDITEVENT_SIZE)
        return 0;
    return FireInfo(FindEventObject(eventId), GetComponent(), info);
}

int Cy_EditCompCtx::FireMouseEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info)
{
    if (!IsMouseEvent(eventId))
        return 0;
    return FireInfo(FindEventObject(eventId), GetComponent(), info);
}

int Cy_EditCompCtx::FireEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info)
{
    // The edit operations fire their text-change events here; ontextchange
    // may veto (stop on false), ontextchanged only hears.
    if (eventId == CY_EDITEVENT_TEXTCHANGE || eventId == CY_EDITEVENT_TEXTCHANGED) {
        Cy_EventObject* event = FindEventObject(eventId);
        if (!event || !info)
            return eventId == CY_EDITEVENT_TEXTCHANGE ? 1 : 0;
        return FireHeld(event, GetComponent(), info.Get(), eventId == CY_EDITEVENT_TEXTCHANGE);
    }
    return FireMouseEvent(eventId, info);
}

int Cy_EditCompCtx::FireSelectChanged(int, Cy_ObjectPtrT<Cy_EventInfo>)
{
    return FireSelectChanged();
}

int Cy_EditCompCtx::FireSelectChanged()
{
    Cy_EventObject* event = FindEventObject(CY_EDITEVENT_SELECTCHANGED);
    if (!event || !HasEventHandler(CY_EDITEVENT_SELECTCHANGED))
        return 0;
    auto* info = new Cy_SelectEventInfo;
    if (!info)
        return 0;
    int start = 0, end = 0;
    GetSelect(start, end);
    info->begin = Assist_Method_ToScriptPos(start);
    info->end = Assist_Method_ToScriptPos(end);
    info->caret = Method_GetCaretPos();
    return FireHeld(event, GetComponent(), info, 0);
}

int Cy_EditCompCtx::FireChangedEvent(int, int)
{
    Cy_EventObject* event = FindEventObject(CY_EDITEVENT_CHANGED);
    if (!event || !HasEventHandler(CY_EDITEVENT_CHANGED))
        return 0;
    auto* info = new Cy_SelectEventInfo;
    if (!info)
        return 0;
    int start = 0, end = 0;
    GetSelect(start, end);
    info->begin = Assist_Method_ToScriptPos(start);
    info->end = Assist_Method_ToScriptPos(end);
    info->caret = Method_GetCaretPos();
    (void)GetSelected(info->value);
    return FireHeld(event, GetComponent(), info, 0);
}

void Cy_EditCompCtx::NotifyValueChange()
{
    if (Cy_Component* component = GetComponent())
        component->NotifyEvent(kValueChangeEvent, 0, 1);
}

void Cy_EditCompCtx::OperateAutoSkip()
{
    Cy_Component* component = GetComponent();
    if (!component)
        return;
    if (Cy_Component* parent = component->GetParentComponent())
        (void)parent->OperateAutoSkip(component, 1);
}

void Cy_EditCompCtx::RequestIme(Cy_EditImeRequest request)
{
    if (Cy_EditOwner* owner = GetOwner())
        owner->EditImeRequest(request);
}

// --- the caret's owner --------------------------------------------------------------------

HWND Cy_EditCompCtx::GetCaretWindow()
{
    const Cy_Component* component = GetComponent();
    const Cy_Window* window = component ? component->GetWindow() : nullptr;
    return window ? window->GetWindowHandle() : nullptr;
}

void Cy_EditCompCtx::RedrawCaret()
{
    if (Cy_Component* component = GetComponent())
        component->Redraw(2);
}

Cy_CaretImeInput Cy_EditCompCtx::GetCaretImeInput()
{
    Cy_CaretImeInput input;
    switch (GetKind()) {
    case CY_EDITKIND_EDIT:
        input.kind = Cy_CaretImeInput::kEdit;
        input.inputType = static_cast<int32_t>(GetPropInputType());
        input.password = GetPropPassword();
        break;
    case CY_EDITKIND_TEXTAREA:
        input.kind = Cy_CaretImeInput::kTextArea;
        input.inputType = static_cast<int32_t>(GetPropInputType());
        break;
    case CY_EDITKIND_MASKEDIT:
        input.kind = Cy_CaretImeInput::kMaskEdit;
        input.numberMask = GetMaskType() == CY_MASKEDIT_NUMBER ? 1 : 0;
        break;
    default: break;
    }
    return input;
}

// ==========================================================================================
// Minimal bodies of the mouse, clipboard, value, script-method and paint
// members; their full roads go to Cy_EditCompCtxMouse.cpp,
// Cy_EditCompCtxValue.cpp and Cy_EditCompCtxPaint.cpp.
// ==========================================================================================

// --- painting and scrolling --------------------------------------------------------------

int Cy_EditCompCtx::ApplyFontToRender(Cy_StaticFontRender* render)
{
    return Cy_EditContext::ApplyFontToRender(render);
}

int Cy_EditCompCtx::ApplyStyleToPaint(int flag)
{
    return Cy_EditContext::ApplyStyleToPaint(flag);
}

int Cy_EditCompCtx::ApplyStyleToPaint(Cy_Painter*)
{
    return 0;
}

int Cy_EditCompCtx::UpdateScroll(int, int)
{
    if (Cy_Component* component = GetComponent())
        (void)component->RecalcLayout(4);
    return 1;
}

int Cy_EditCompCtx::CheckHScroll(const Cy_Rect& rect, Cy_ScrollEventInfo* info, int keepPos)
{
    return Cy_EditContext::CheckHScroll(rect, info, keepPos);
}

int Cy_EditCompCtx::CheckVScroll(const Cy_Rect& rect, Cy_ScrollEventInfo* info, int keepPos)
{
    return Cy_EditContext::CheckVScroll(rect, info, keepPos);
}

int Cy_EditCompCtx::CheckNScroll(Cy_Rect&, Cy_EventInfo*, Cy_EventInfo*, int)
{
    return 1;
}

int Cy_EditCompCtx::GetCharRunWidth(Cy_StaticFontRender* render, const char* chars, int bytes)
{
    return Cy_EditContext::GetCharRunWidth(render, chars, bytes);
}

int Cy_EditCompCtx::GetTextWidth(Cy_StaticFontRender* render, const Cy_XString& text)
{
    return Cy_EditContext::GetTextWidth(render, text);
}

int Cy_EditCompCtx::GetCharRunExtent(Cy_StaticFontRender* render, const char* chars, int bytes, Cy_Rect& out)
{
    return Cy_EditContext::GetCharRunExtent(render, chars, bytes, out);
}

int Cy_EditCompCtx::GetTextExtent(Cy_StaticFontRender* render, const Cy_XString& text, Cy_Rect& out)
{
    return Cy_EditContext::GetTextExtent(render, text, out);
}

int Cy_EditCompCtx::GetCharRunWidth(Cy_Painter* painter, const char* chars, int bytes)
{
    return Cy_EditContext::GetCharRunWidth(painter, chars, bytes);
}

int Cy_EditCompCtx::GetTextWidth(Cy_Painter* painter, const Cy_XString& text)
{
    return Cy_EditContext::GetTextWidth(painter, text);
}

int Cy_EditCompCtx::GetCharRunExtent(Cy_Painter* painter, const char* chars, int bytes, Cy_Rect& out)
{
    return Cy_EditContext::GetCharRunExtent(painter, chars, bytes, out);
}

int Cy_EditCompCtx::GetTextExtent(Cy_Painter* painter, const Cy_XString& text, Cy_Rect& out)
{
    return Cy_EditContext::GetTextExtent(painter, text, out);
}

int Cy_EditCompCtx::GetLineMetrics(Cy_StaticFontRender* render, int& height, int& ascent, int& descent)
{
    return Cy_EditContext::GetLineMetrics(render, height, ascent, descent);
}

int Cy_EditCompCtx::GetLineHeight(Cy_StaticFontRender* render)
{
    return Cy_EditContext::GetLineHeight(render);
}

int Cy_EditCompCtx::GetLineMetrics(Cy_Painter* painter, int& height, int& ascent, int& descent)
{
    return Cy_EditContext::GetLineMetrics(painter, height, ascent, descent);
}

int Cy_EditCompCtx::GetLineHeight(Cy_Painter* painter)
{
    return Cy_EditContext::GetLineHeight(painter);
}

void Cy_EditCompCtx::PaintText(Cy_Painter*, const Cy_Rect&) {}
void Cy_EditCompCtx::PaintNullText(Cy_Painter*, const Cy_Rect&) {}
void Cy_EditCompCtx::PaintCaret(Cy_Painter*) {}
void Cy_EditCompCtx::PaintTextForSearchCombo(Cy_Painter*, const Cy_Rect&) {}

void Cy_EditCompCtx::SetSearchText(Cy_XString text)
{
    m_searchText = text;
}

int Cy_EditCompCtx::GetCompCaretPos(int& x, int& y)
{
    x = y = 0;
    return 1;
}

int Cy_EditCompCtx::GetCompCaretChar(Cy_XString* out)
{
    if (out)
        *out = Cy_XString();
    return 0;
}

void Cy_EditCompCtx::UpdateLineSpace() {}

int Cy_EditCompCtx::OnResize(Cy_Rect rect)
{
    return ResizeTextRect(rect.left, rect.top, rect.right, rect.bottom, 1);
}

int Cy_EditCompCtx::OnHScroll(const Cy_Object*, Cy_EventInfo*)
{
    return 1;
}

int Cy_EditCompCtx::OnVScroll(const Cy_Object*, Cy_EventInfo*)
{
    return 1;
}

void Cy_EditCompCtx::OnReDraw() {}
void Cy_EditCompCtx::OnReDrawNCControl() {}

// --- mouse and clipboard ---------------------------------------------------------------

int Cy_EditCompCtx::OnLButtonDown(CY_WINMSG_MOUSE_ARG*, const Cy_Point&, int)
{
    return 1;
}

int Cy_EditCompCtx::OnMouseMove(CY_WINMSG_MOUSE_ARG*, const Cy_Point&, int& selectionMoved)
{
    selectionMoved = 0;
    return 1;
}

int Cy_EditCompCtx::OnMouseLeave(CY_WINMSG_MOUSE_ARG*, const Cy_Point&)
{
    return 1;
}

int Cy_EditCompCtx::OnDrag(CY_WINMSG_MOUSE_ARG*, const Cy_Point&, int state)
{
    m_dragState = state;
    return state ? 0 : 1;
}

int Cy_EditCompCtx::OnLButtonUp(CY_WINMSG_MOUSE_ARG*, const Cy_Point&, int*, int*)
{
    m_autoSelected = 0;
    return 1;
}

int Cy_EditCompCtx::OnLButtonDblClk(CY_WINMSG_MOUSE_ARG*, const Cy_Point&)
{
    return 1;
}

int Cy_EditCompCtx::OnLButtonClick(CY_WINMSG_MOUSE_ARG*, const Cy_Point&)
{
    return 1;
}

int Cy_EditCompCtx::OnRButtonDown(CY_WINMSG_MOUSE_ARG*, const Cy_Point&)
{
    return 1;
}

int Cy_EditCompCtx::OnRButtonUp(CY_WINMSG_MOUSE_ARG*, const Cy_Point&)
{
    return 1;
}

int Cy_EditCompCtx::OnRButtonClick(CY_WINMSG_MOUSE_ARG*, const Cy_Point&)
{
    return 1;
}

int Cy_EditCompCtx::OnRButtonDblClk(CY_WINMSG_MOUSE_ARG*, const Cy_Point&)
{
    return 1;
}

void Cy_EditCompCtx::SetCaretPosFromComponentPoint(const Cy_Point&) {}

int Cy_EditCompCtx::Method_IsAboveSelected()
{
    return 0;
}

int Cy_EditCompCtx::OnCopy()
{
    Cy_XString selected;
    if (GetSelected(selected) <= 0)
        return 0;
    (void)Cy_Window::CySetClipBoardData(13, &selected);
    return 1;
}

int Cy_EditCompCtx::OnCut()
{
    (void)OnCopy();
    return OnDelete();
}

int Cy_EditCompCtx::OnPaste()
{
    return 0;
}

// --- value and commit ---------------------------------------------------------------------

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
    m_backupValue.Set(value);
    m_backupValueText = GetValueText();
    m_backupText = GetDisplayText();
    return 1;
}

Cy_Variant Cy_EditCompCtx::GetValue() const
{
    if (GetValueText() == m_backupValueText)
        return m_backupValue;
    return Cy_Variant(GetValueText());
}

int Cy_EditCompCtx::SetValue(const Cy_Variant& value, int)
{
    CompositeCompleteNoFire();
    Cy_XString text;
    if (!value.IsEmptyOrNull())
        value.ToString(text);
    (void)ApplyTextUnfiltered(text, 0);
    (void)BackupValue(value);
    ClearRedoList();
    ClearUndoList();
    return 1;
}

int Cy_EditCompCtx::SetValue(const Cy_XString& text)
{
    CompositeCompleteNoFire();
    (void)ApplyTextUnfiltered(text, 0);
    ClearRedoList();
    ClearUndoList();
    return 1;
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

int Cy_EditCompCtx::UpdateToDataset(const Cy_Variant& value)
{
    return SetValue(value, 0);
}

int Cy_EditCompCtx::UpdateToDataset()
{
    return 1;
}

int Cy_EditCompCtx::OnKillFocus(CY_WINMSG_FOCUS_ARG*)
{
    CompositeCompleteFire();
    SetHasFocus(0);
    m_mouseSelecting = 0;
    if (!GetPropReadOnly())
        (void)m_caretObject.DestroyCaret(this);
    m_autoSelected = m_mouseHeld = 0;
    return 1;
}

void Cy_EditCompCtx::FromObject(const Cy_Object* other)
{
    if (other && other->IsInstanceOf(_TypeCode()))
        Cy_EditContext::FromObject(other);
}

// --- script methods ----------------------------------------------------------------------

int Cy_EditCompCtx::Assist_Method_ToScriptPos(int bytes)
{
    return bytes == -1 ? -1 : GetCharCountOfPrefix(bytes, nullptr);
}

int Cy_EditCompCtx::Assist_Method_ToXPos(int chars)
{
    if (chars < 0 || chars > GetLength())
        return GetLength();
    return std::max(0, CharIndexToByteOffset(chars, nullptr));
}

int Cy_EditCompCtx::Method_GetCaretPos()
{
    if (GetPropReadOnly() || !HasFocus())
        return -1;
    int caret = 0;
    GetCaretPos(caret);
    return Assist_Method_ToScriptPos(caret);
}

int32_t Cy_EditCompCtx::Method_SetCaretPos(int32_t)
{
    return -1;
}

void Cy_EditCompCtx::Method_GetSelect(int32_t& start, int32_t& end)
{
    int from = 0, to = 0;
    GetSelect(from, to);
    start = Assist_Method_ToScriptPos(from);
    end = Assist_Method_ToScriptPos(to);
}

int32_t Cy_EditCompCtx::Method_SetSelect(int32_t, int32_t)
{
    return -1;
}

Cy_XString Cy_EditCompCtx::Method_GetSelectedText()
{
    Cy_XString selected;
    (void)GetSelected(selected);
    return selected;
}

void Cy_EditCompCtx::Method_SetSelectedText(const Cy_XString&, Cy_XString* old)
{
    if (old)
        *old = Cy_XString();
}

int32_t Cy_EditCompCtx::Method_Find(const Cy_XString&, int32_t)
{
    return -1;
}

Cy_XString Cy_EditCompCtx::Method_Replace(const Cy_XString&, const Cy_XString&)
{
    return GetDisplayText();
}

int32_t Cy_EditCompCtx::Method_InsetText(const Cy_XString&, int32_t)
{
    return -1;
}

int32_t Cy_EditCompCtx::Method_DeleteText(int32_t, int32_t)
{
    return -1;
}

int32_t Cy_EditCompCtx::Method_GetLength(const Cy_XString&)
{
    return GetLengthW();
}

// The edit component context's mouse and clipboard: placing the caret and
// selecting with the left button, double-click word selection, the drag
// of a selection, and copy, cut and paste through the system clipboard.
//
// A left-button selection:
// 1. The press hit-tests the text point (the component point plus the
//    scroll offsets) and places the caret there (with Shift: extends the
//    selection); mouse selection starts. A press inside the selection of
//    an edit with an "ondrag" handler keeps the selection for the drag.
// 2. Moves with the left button alone down extend the selection to the
//    hit, unless a TextArea scrolls by dragging.
// 3. The release ends mouse selection and reports a non-empty selection.
//    A press that gave the focus to an autoselecting edit does nothing, so
//    the whole text stays selected until the next press.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The cursors of a drag-enabled edit: the arrow over the selection, the
// component's own elsewhere.
constexpr int kArrowCursor = 32512;
constexpr int kDefaultCursor = -9;
// The clipboard's UTF-16 text.
constexpr unsigned kUnicodeText = 13;

int HasShift(const CY_WINMSG_MOUSE_ARG* mouse)
{
    return mouse && (mouse->keys & CY_KEY_SHIFT) ? 1 : 0;
}

int LeftButtonDown(const CY_WINMSG_MOUSE_ARG* mouse)
{
    return mouse && (mouse->buttons & CY_MOUSE_LBUTTON) ? 1 : 0;
}

// The application's "imepastemode": a number, or one of its keywords;
// after-and-complete without an application.
int ReadPasteMode(Cy_Component* component)
{
    constexpr int kDefault = Cy_EditCompositeContext::PasteAfterComplete;
    Cy_AppSettings* settings = component ? Cy_AppSettingsOf(component->GetPlatformGlobal()) : nullptr;
    Cy_Variant value;
    if (!settings || settings->ReadApplicationSetting("imepastemode", value) != 0 || value.IsEmptyOrNull())
        return kDefault;
    const Cy_XString text = value.ToString();
    static const char* const kModes[] = {"deny", "front,keep", "rear,keep", "front,complete", "rear,complete"};
    for (int i = 0; i < 5; ++i)
        if (text == kModes[i])
            return i + 1;
    const int number = value.ToInt32();
    return number >= 1 && number <= 5 ? number : kDefault;
}

}  // namespace

// --- shared helpers ---------------------------------------------------------------------------

Cy_Point Cy_EditCompCtx::TextPoint(const Cy_Point& point) const
{
    int x = 0, y = 0;
    GetScrollOffsets(x, y);
    return Cy_Point(point.x + x, point.y + y);
}

int Cy_EditCompCtx::DragScrolls() const
{
    if (!IsTextAreaKind())
        return 0;
    auto* container = dynamic_cast<Cy_ContainerNcComponent*>(GetComponent());
    return container && container->IsScrollMode() ? 1 : 0;
}

void Cy_EditCompCtx::ExtendSelection(const _CY_TEXT_INDEX& hit)
{
    _CY_TEXT_INDEX anchor, end;
    GetSelectIndexes(anchor, end);
    SetSelectIndexes(anchor, hit);
}

int Cy_EditCompCtx::IsCanvasFocused() const
{
    Cy_Component* component = GetComponent();
    Cy_Object* canvas = component ? component->GetCanvas() : nullptr;
    if (!canvas)
        return HasFocus();
    return component->GetFocus() == canvas ? 1 : 0;
}

// --- the left button ----------------------------------------------------------------------------

int Cy_EditCompCtx::OnLButtonDown(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point, int focusClick)
{
    if (m_autoSelected && focusClick)
        return 1;
    CompositeCompleteFire();
    const Cy_Point text = TextPoint(point);
    m_pressX = text.x;
    m_pressY = text.y;
    const _CY_TEXT_INDEX hit = HitTest(text, 1);
    if (HasEventHandler(CY_EDITEVENT_DRAG) && IsInSelection(hit.index))
        return 1;
    m_mouseSelecting = 1;
    if (HasShift(mouse))
        ExtendSelection(hit);
    else
        SetCaretIndex(hit);
    ScrollCaretIntoView();
    return 1;
}

int Cy_EditCompCtx::OnMouseMove(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point, int& selectionMoved)
{
    selectionMoved = 0;
    const Cy_Point text = TextPoint(point);
    if (HasEventHandler(CY_EDITEVENT_DRAG)) {
        const _CY_TEXT_INDEX over = HitTest(text, 0);
        if (Cy_Component* component = GetComponent())
            component->SetMouseCursor(IsInSelection(over.index) ? kArrowCursor : kDefaultCursor, nullptr);
    }
    const bool leftAlone = mouse && mouse->buttons == CY_MOUSE_LBUTTON;
    if (!leftAlone || !m_mouseSelecting || DragScrolls())
        return 1;
    ExtendSelection(HitTest(text, 1));
    ScrollCaretIntoView();
    selectionMoved = 1;
    return 1;
}

int Cy_EditCompCtx::OnMouseLeave(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point)
{
    if (!LeftButtonDown(mouse) || !m_mouseSelecting || DragScrolls())
        return 1;
    // The point held to the text rectangle, so the selection runs to the
    // edge the pointer left by.
    const Cy_Rect& area = GetTextRect();
    const Cy_Point held(std::clamp(point.x, 0, std::max(0, area.right - area.left)),
                        std::clamp(point.y, 0, std::max(0, area.bottom - area.top)));
    ExtendSelection(HitTest(TextPoint(held), 1));
    ScrollCaretIntoView();
    return 1;
}

int Cy_EditCompCtx::OnDrag(CY_WINMSG_MOUSE_ARG* mouse, const Cy_Point& point, int state)
{
    m_dragState = state;
    if (state) {
        m_mouseSelecting = 0;
        return 0;
    }
    if (DragScrolls())
        return 1;
    const _CY_TEXT_INDEX hit = HitTest(TextPoint(point), 1);
    if (HasShift(mouse) || m_mouseSelecting)
        ExtendSelection(hit);
    else
        SetCaretIndex(hit);
    m_mouseSelecting = 1;
    ScrollCaretIntoView();
    return 1;
}

int Cy_EditCompCtx::OnLButtonUp(CY_WINMSG_MOUSE_ARG*, const Cy_Point& point, int* clicked, int* caretPos)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    const Cy_Point text = TextPoint(point);
    const _CY_TEXT_INDEX hit = HitTest(text, 1);
    if (GetSelectedByteLength() > 0)
        (void)FireSelectChanged();
    if (m_mouseSelecting) {
        m_mouseSelecting = 0;
    } else if (!m_autoSelected && text.x == m_pressX && text.y == m_pressY && GetSelectedByteLength() > 0) {
        // A press kept the selection for a drag that never came. The
        // release of the press that autoselected is no such press: its
        // down stored no press point.
        SetCaretIndex(hit);
    }
    if (clicked)
        *clicked = GetSelectedByteLength() == 0 ? 1 : 0;
    if (caretPos)
        *caretPos = Method_GetCaretPos();
    m_autoSelected = 0;
    return 1;
}

int Cy_EditCompCtx::OnLButtonDblClk(CY_WINMSG_MOUSE_ARG*, const Cy_Point& point)
{
    const Cy_ObjectPtr keepAlive = KeepAlive();
    const _CY_TEXT_INDEX hit = HitTest(TextPoint(point), 1);
    CompositeCompleteFire();
    int start = 0, end = 0;
    GetWordBounds(hit.index, start, end);
    SetSelect(start, end);
    (void)FireSelectChanged();
    ScrollCaretIntoView();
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

void Cy_EditCompCtx::SetCaretPosFromComponentPoint(const Cy_Point& point)
{
    SetCaretIndex(HitTest(TextPoint(point), 1));
    ScrollCaretIntoView();
}

int Cy_EditCompCtx::Method_IsAboveSelected()
{
    Cy_Component* component = GetComponent();
    Cy_Point screen;
    if (GetSelectedByteLength() == 0 || !component || !Cy_Window::CyGetCurrentMousePoint(&screen))
        return 0;
    const _CY_TEXT_INDEX hit = HitTest(TextPoint(component->Screen2Component(screen)), 0);
    return IsInSelection(hit.index);
}

// --- the clipboard --------------------------------------------------------------------------------

int Cy_EditCompCtx::OnCopy()
{
    Cy_XString selected;
    const int bytes = GetSelected(selected);
    if (bytes <= 0)
        return 0;
    // A password edit gives its stars, whatever its display shows
    // meanwhile (a composition, the last character of a mobile edit).
    if (GetPropPassword()) {
        const std::string stars(static_cast<size_t>(bytes), '*');
        selected.Set(stars.data(), bytes);
    }
    // 0 when the clipboard could not be set (another program holds it).
    return Cy_Window::CySetClipBoardData(kUnicodeText, &selected) ? 1 : 0;
}

int Cy_EditCompCtx::OnCut()
{
    // The text goes only once it is safe on the clipboard.
    if (!OnCopy())
        return 0;
    return OnDelete();
}

int Cy_EditCompCtx::OnPaste()
{
    if (GetPropReadOnly())
        return 0;
    Cy_CompositeContext& composite = GetCompositeContext();
    composite.pasteMode = ReadPasteMode(GetComponent());
    if (composite.active && (composite.pasteMode == 1 || IsMaskEditKind()))
        return 0;

    const Cy_ObjectPtr keepAlive = KeepAlive();
    CaretHold hold(*this);
    Cy_XString text;
    if (!Cy_Window::CyGetClipBoardData(kUnicodeText, &text) || text.IsEmpty())
        return 0;
    text = NormalizeLineBreaks(text);
    if (GetPropInputFilter() != 0 || GetPropInputType() != 0 || GetPropInputMode() != 0)
        text = FilterInput(text, 0);

    if (!AskTextChange(text))
        return 0;
    const Cy_XString before = ChangedPreText();
    (void)DeleteSelected();
    const bool focused = IsCanvasFocused() != 0;
    if (IsMaskEditKind() && !focused) {
        int start = 0, end = 0;
        GetSelectRaw(start, end);
        if (Cy_MaskEditLogic* engine = GetMaskEngine()) {
            Cy_Variant mask;
            if (ReadProp(Cy_EditProp::Mask, mask))
                engine->SetPropW(Cy_XString("mask"), mask);
        }
        SetSelect(start, end);
    }
    const int reached = InsertTextLimited(text);
    if (!focused) {
        ShowMaskDisplay();
        (void)CommitToOwner();
        if (!IsAttached())
            return 1;
    }
    FireCharEnd();
    Cy_EditCharObject record;
    FireTextChanged(record, before);
    hold.Release();
    if (reached && GetPropAutoSkip())
        OperateAutoSkip();
    return 1;
}

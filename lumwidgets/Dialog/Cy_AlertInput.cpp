// The alert box's input: Tab between its inner components before they see
// the key, a press on the box's body that hands the focus to its focus
// target (the OK button), the window's hit test that lets the title strip
// move the window, and what screen readers read of the box.
#include "lumwidgets/Dialog/Cy_Alert.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include <string>

namespace {

using namespace cy_widget_events;

constexpr int kHitClient = 1;
constexpr int kHitCaption = 2;
constexpr int kHitBorder = 18;

// Whether Shift is held with the key: the record's own state, else the
// keyboard's.
bool ShiftHeld(Cy_Component& component, const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (record && record->size >= sizeof(CY_WINMSG_KEY_ARG) &&
        (static_cast<const CY_WINMSG_KEY_ARG*>(record)->keys & CY_KEY_SHIFT))
        return true;
    return component.CheckKeyStatus(VK_SHIFT, 1) != 0;
}

}  // namespace

int Cy_Alert::ProcessPreTranslateMsg(void* message)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (!record || record->code != CYWM_KEYDOWN || VirtualKeyOf(record) != VK_TAB)
        return 0;
    // The object the focused canvas belongs to: an inner control's canvas
    // answers GetComponent with its owner, the box.
    Cy_Object* attached = record->target ? record->target->GetAttachedObject() : nullptr;
    auto* focused = attached && attached->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(attached)
                                                                                   : nullptr;
    if (!focused)
        return 0;
    Cy_Component* next = GetNextInnerComp(focused, ShiftHeld(*this, record) ? 0 : 1);
    if (!next || !next->SetFocus())
        return 0;
    return 1;
}

Cy_Component* Cy_Alert::GetNextInnerComp(Cy_Component*, int)
{
    return nullptr;
}

int Cy_Alert::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int32_t fired = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (target && target == canvas.Get() && mouse && (mouse->buttons & CY_MOUSE_LBUTTON))
        (void)SetFocusCapture(1, 1);
    return fired;
}

int Cy_Alert::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const int32_t fired = Fire<Cy_MouseEventInfo>(*this, onlbuttonup, RecordOf(info));
    Cy_Window* window = GetWindow();
    if (canvas && window && window->GetCapture() == canvas.Get())
        (void)canvas->ReleaseCapture();
    return fired;
}

int Cy_Alert::OnNcHittest(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !canvas)
        return 0;
    Cy_Rect outer;
    (void)GetClientRect(outer, CY_COORD_CLIENT);
    int left = 0, top = 0, right = 0, bottom = 0;
    (void)GetNCSize(left, top, right, bottom);
    // Client coordinates start inside the border: the outer rectangle
    // takes it back.
    outer = Cy_Rect(outer.left - left, outer.top - top, outer.right + right, outer.bottom + bottom);
    const Cy_Rect inner(outer.left + left, outer.top + top, outer.right - right, outer.bottom - bottom);
    const int title = StyleNumber(titleheight, "titleheight", kDefaultTitleHeight);
    const Cy_Point screen(int16_t(uint16_t(record->lParam & 0xFFFF)), int16_t(uint16_t((record->lParam >> 16) & 0xFFFF)));
    const Cy_Point at = Screen2Component(screen);
    // Every bound counts as inside.
    auto within = [&at](const Cy_Rect& r) {
        return at.x >= r.left && at.x <= r.right && at.y >= r.top && at.y <= r.bottom;
    };
    if (within(inner))
        record->result = at.y <= inner.top + title ? kHitCaption : kHitClient;
    else if (within(outer))
        record->result = kHitBorder;
    return 1;
}

Cy_XString Cy_Alert::GetAccessibleText(int child)
{
    Cy_XString own = Cy_VisualObject::GetAccessibleText(child);
    if (!own.IsEmpty())
        return own;
    POINT cursor{};
    Cy_Point pointer(-1, -1);
    if (::GetCursorPos(&cursor))
        pointer = Screen2Component(Cy_Point(cursor.x, cursor.y));
    const Cy_Size fit = FittedSize(nullptr);
    const int title = StyleNumber(titleheight, "titleheight", kDefaultTitleHeight);
    if (pointer.x >= 0 && pointer.x < fit.cx && pointer.y >= title && pointer.y < fit.cy)
        return GetMessage();
    const Cy_Text* caption = StyleOf<Cy_Text>(titletext, "titletext");
    if (!caption)
        return Cy_XString("");
    return Cy_XString((std::string(caption->GetText().GetString() ? caption->GetText().GetString() : "") +
                       (GetMessage().GetString() ? GetMessage().GetString() : ""))
                          .c_str());
}

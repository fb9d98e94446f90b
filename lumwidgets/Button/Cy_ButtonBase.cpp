// The code the push button, the check box and the radio group share: the
// canvas, the hover pair, the pointer and capture tests, the click events
// and the style and readonly slots.
#include "lumwidgets/Button/Cy_ButtonBase.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Common/Cy_WidgetReadonly.h"
#include "lumwidgets/Common/Cy_WidgetStyleSlots.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace {

using namespace cy_widget_events;

// The code of a click that no pointer message carried.
constexpr uint32_t kCodeSyntheticClick = 1043;

}  // namespace

Cy_ButtonBase::Cy_ButtonBase(const Cy_ButtonRules& rules)
    : pushStatus(rules.released), previousPushStatus(rules.released), m_rules(rules)
{
}

Cy_Canvas* Cy_ButtonBase::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Marked);
}

// --- hover ------------------------------------------------------------------------------------

int Cy_ButtonBase::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info && m_rules.hoverNeedsMessage)
        return 0;
    const Cy_ObjectPtrT<Cy_ButtonBase> keep(this);
    const int result = Cy_Component::OnMouseEnter(target, info);
    Change(hoverStatus, previousHoverStatus, kHoverInside);
    onchange_mouseover(info);
    return result;
}

int Cy_ButtonBase::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info && m_rules.hoverNeedsMessage)
        return 0;
    const Cy_ObjectPtrT<Cy_ButtonBase> keep(this);
    const int result = Cy_Component::OnMouseLeave(target, info);
    Change(hoverStatus, previousHoverStatus, kHoverOutside);
    onchange_mouseover(info);
    return result;
}

void Cy_ButtonBase::FollowPressAcross(int inside, int showPushed)
{
    if (pushStatus == m_rules.pressed && !inside) {
        Change(pushStatus, previousPushStatus, kPressedOutside);
        onchange_push(nullptr);
    } else if (pushStatus == kPressedOutside && inside) {
        Change(pushStatus, previousPushStatus, m_rules.pressed);
        onchange_push(nullptr);
        if (showPushed)
            ApplyPseudoClass(kPseudoPushed);
    }
}

// --- pointer, capture and clicks ----------------------------------------------------------------

int Cy_ButtonBase::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse && CheckRegion(Cy_Point(mouse->x, mouse->y), 0) ? 1 : 0;
}

int Cy_ButtonBase::HoldsCapture()
{
    Cy_Window* window = GetWindow();
    return canvas && window && window->GetCapture() == canvas.Get() ? 1 : 0;
}

int32_t Cy_ButtonBase::FireClick(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return Fire<Cy_ClickEventInfo>(*this, onclick, record);
}

int32_t Cy_ButtonBase::FireClickWithoutPointer(Cy_WinMsgEventInfo* info)
{
    if (!CanFire(*this, onclick))
        return 0;
    CY_WINMSG_MOUSE_ARG record;
    CY_WINDOW_MESSAGE_ARGUMENT* given = RecordOf(info);
    record.size = sizeof(CY_WINMSG_MOUSE_ARG);
    record.code = kCodeSyntheticClick;
    record.target = given && given->target ? given->target : GetComponentCanvas();
    record.window = given ? given->window : nullptr;
    record.x = record.y = -1;
    record.buttons = record.keys = 0;
    return FireClick(&record);
}

// --- style values, the face's look and the stored flags -----------------------------------------------

Cy_ButtonLook Cy_ButtonBase::FaceLook()
{
    return {CyStyleValueOf<Cy_Padding>(*this, padding, "padding"),
            CyStyleValueOf<Cy_Color>(*this, color, "color"),
            CyStyleValueOf<Cy_BackGround>(*this, background, "background"),
            CyStyleValueOf<Cy_Align>(*this, align, "align"),
            CyStyleValueOf<Cy_Font>(*this, font, "font"),
            CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation")};
}

Cy_Object* Cy_ButtonBase::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    return holder.InitNewObject(this, MakeStyleValue(slot));
}

int32_t Cy_ButtonBase::ReadStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    out.SetObject(HeldStyleValue(holder, slot), 0);
    return 0;
}

int32_t Cy_ButtonBase::WriteStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    CyWriteStyleValue(holder, value, [&] { return HeldStyleValue(holder, slot); });
    if (m_rules.styleRedrawsWhileInit || !IsInit())
        Redraw(1);
    return 0;
}

int32_t Cy_ButtonBase::get_readonly(Cy_Variant& out)
{
    out.SetBoolean(IsReadonlyFlag());
    return 0;
}

int32_t Cy_ButtonBase::set_readonly(const Cy_Variant& value)
{
    if (CyWriteReadonly(*this, m_readonly, value) && !IsInit())
        Redraw(1);
    return 0;
}

// --- helpers ----------------------------------------------------------------------------------------

void Cy_ButtonBase::Change(int16_t& current, int16_t& previous, int value)
{
    previous = current;
    current = static_cast<int16_t>(value);
}

int Cy_ButtonBase::IsDisabled() const
{
    return canvas ? !IsEnabled() : enable == 0;
}

// The file download's input and painting. A press takes the focus and the
// capture as the label's does; the release decides (the push states are
// the label's, 70 released, 71 pressed, 72 pressed with the pointer
// outside):
//
//   70 → 71   pushed look
//   71 → 70   over the component: onclick (a handler answering false
//             ends it), then the download; elsewhere the focused look
//   72 → 70   the focused look; over the component: onclick, whose
//             answer 0 ends it, or without handlers the download
//   72 → 71   pushed look
//
// The text is drawn in one call in the client rectangle, with the font,
// colour and alignment of the look (disabled, mouse-over, focused or
// normal; black without a colour) and the label's word wrap.
#include "lumwidgets/File/Cy_FileDownload.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

namespace {

using namespace cy_widget_events;

constexpr int kVirtualLeftButton = 1;

enum : int {
    kPseudoFocused = 12,
    kPseudoPushed = 15,
    kPseudoMouseOver = 17,
};

}  // namespace

int Cy_FileDownload::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_FileDownload> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (canvas && target == canvas.Get() && mouse && (mouse->buttons & CY_MOUSE_LBUTTON) &&
        CheckKeyStatus(kVirtualLeftButton, 0)) {
        (void)SetFocusCapture(1, 1);
        Change(pushStatus, previousPushStatus, kPressed);
        (void)OnPushStateChange(info);
    }
    return result;
}

int32_t Cy_FileDownload::OnPushStateChange(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (!mouse) {
        Redraw(1);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_FileDownload> keep(this);
    const bool inside = CheckRegion(Cy_Point(mouse->x, mouse->y), 0) != 0;
    // The click's answer: -1 when nothing was fired.
    auto click = [&](int stopOnFalse) {
        if (!CanFire(*this, onclick))
            return -1;
        const Cy_ObjectPtrT<Cy_EventObject> event(onclick);
        const Cy_ObjectPtrT<Cy_ClickEventInfo> clicked(new Cy_ClickEventInfo(record));
        const Cy_KeptAfterFiring<Cy_ClickEventInfo> kept(clicked.Get());
        return clicked ? event->FireEvent(this, clicked.Get(), stopOnFalse) : -1;
    };
    Cy_Variant ignored;
    if (previousPushStatus == kReleased && pushStatus == kPressed) {
        ApplyPseudoClass(kPseudoPushed);
    } else if (previousPushStatus == kPressed && pushStatus == kReleased) {
        ApplyPseudoClass(inside ? kPseudoMouseOver : kPseudoFocused);
        if (inside && click(1) != 0)
            (void)method_download(nullptr, 0, ignored);
    } else if (previousPushStatus == kPressedOutside && pushStatus == kReleased) {
        ApplyPseudoClass(kPseudoFocused);
        if (inside && click(0) != 0)
            (void)method_download(nullptr, 0, ignored);
    } else if (previousPushStatus == kPressedOutside && pushStatus != kPressedOutside) {
        ApplyPseudoClass(kPseudoPushed);
    }
    Redraw(1);
    return 0;
}

int32_t Cy_FileDownload::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter || IsInit())
        return -1;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    Cy_Font* textFont = CyStyleValueOf<Cy_Font>(*this, font, "font");
    Cy_Color* colour = CyStyleValueOf<Cy_Color>(*this, color, "color");
    Cy_Align* textAlign = CyStyleValueOf<Cy_Align>(*this, align, "align");
    (void)DrawBackGround(painter, client, back, gradient);
    (void)DrawBackGroundImage(painter, client, back, 0);
    if (textFont && text.GetLength() > 0) {
        const int h = textAlign ? textAlign->GetHAlign(4) : 4;
        const int v = textAlign ? textAlign->GetVAlign(1) : 1;
        painter->CyDrawText(textFont->GetFontInfo(), cy_widget_draw::TextColourOf(colour), client, text,
                            unsigned(h | v),
                            GetTextWordWrap(), 0);
    }
    return 0;
}

// Drawing the edit: the background and its image over the client area,
// then the text, selection and caret as the edit context paints them,
// clipped to the text rectangle (the client area less the padding, one
// pixel wider on every side so a caret at either end stays visible). The
// layout hands the context that rectangle; accessibility clients read the
// role, the state and the value here.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include <string>

namespace {

constexpr int kRoleEditableText = 42;
constexpr int kStateReadonly = 0x40;
constexpr int kStateProtected = 0x20000000;

}  // namespace

int32_t Cy_Edit::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter)
        return -1;
    (void)RequestRefStyleChildCtrl();
    Cy_Border* frame = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    if (!frame && !inset && !(back && gradient))
        return -1;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    (void)DrawBackGround(painter, client, back, gradient);
    (void)DrawBackGroundImage(painter, client, back, 0);
    if (!m_context)
        return 0;
    Cy_Rect text = client;
    (void)GetRectDeflatePadding(text, inset, 1);
    text = Cy_Rect(text.left - 1, text.top - 1, text.right + 2, text.bottom + 2);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    painter->BeginClipping();
    painter->SetClippingRect(text);
    context->PaintTextForSearchCombo(painter, text);
    context->PaintText(painter, text);
    // The caret is drawn over the text it stands in.
    (void)OnDrawCaret(painter);
    painter->EndClipping();
    return 0;
}

int32_t Cy_Edit::OnDrawCaret(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter || !m_context)
        return -1;
    m_context->PaintCaret(painter);
    return 0;
}

int32_t Cy_Edit::OnRecalcClient()
{
    if (!m_context)
        return 0;
    Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    Cy_Rect text = client;
    (void)GetRectDeflatePadding(text, inset, 1);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    (void)context->OnResize(text);
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> horizontal(new Cy_ScrollEventInfo);
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> vertical(new Cy_ScrollEventInfo);
    if (horizontal && vertical)
        (void)context->CheckNScroll(client, horizontal.Get(), vertical.Get(), 1);
    Redraw(1);
    return 0;
}

int Cy_Edit::GetAccessibleRole(int)
{
    return kRoleEditableText;
}

int Cy_Edit::GetAccessibleState(int child)
{
    int state = Cy_Component::GetAccessibleState(child);
    if (FlagOf(m_readonly))
        state |= kStateReadonly;
    if (m_password)
        state |= kStateProtected;
    return state;
}

Cy_XString Cy_Edit::GetAccessibleValue(int)
{
    // A password is announced as one "*" a character of what was typed,
    // never as itself (the display already holds one "*" a byte).
    if (!m_password || !m_context)
        return GetText();
    return Cy_XString(std::string(size_t(m_context->GetValueText().GetLengthW()), '*').c_str());
}

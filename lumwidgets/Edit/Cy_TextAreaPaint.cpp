// Drawing the text area, its layout and its bars, and what accessibility
// clients read of it.
//
// Every layout pass hands the edit context the text rectangle (the client
// area less the padding), then the container decides the bars: the ones
// the scroll type fixes, and the automatic ones by asking the context
// whether its lines, laid out for the rectangle left, need scrolling.
// The context's scroll state is in pixels: a range of content extent less
// view extent, a line step of the line height, a page of the view; the
// bars take its positions, and a bar moved by the user hands its position
// back. The text is painted over the container's background, clipped to
// the text rectangle; the caret last, over the text it stands in.
#include "lumwidgets/Edit/Cy_TextArea.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <algorithm>
#include <string>
#include <strings.h>

namespace {

constexpr int kStateReadonly = 0x40;

std::string Std(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

Cy_XString Text(const std::string& text)
{
    return Cy_XString(text.data(), int(text.size()));
}

// The bar's "onscroll" event object, made when missing.
Cy_EventObject* ScrollEventOf(Cy_ScrollBar* bar)
{
    if (!bar)
        return nullptr;
    Cy_Variant value;
    (void)bar->GetProperty(Cy_XString("onscroll"), value);
    return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
}

}  // namespace

// --- the bars' events ------------------------------------------------------------------------------

int32_t Cy_TextArea::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    const int32_t result = Cy_ContainerNcComponent::OnCreateCanvas(made, parent);
    if (Cy_EventObject* event = ScrollEventOf(hscrollbar.Get()))
        (void)event->SetHandler(this, CyEventHandler(&Cy_TextArea::OnHScroll));
    if (Cy_EventObject* event = ScrollEventOf(vscrollbar.Get()))
        (void)event->SetHandler(this, CyEventHandler(&Cy_TextArea::OnVScroll));
    return result;
}

int32_t Cy_TextArea::OnDestroyCanvas(Cy_Object* made)
{
    for (Cy_ScrollBar* bar : {hscrollbar.Get(), vscrollbar.Get()})
        if (Cy_EventObject* event = ScrollEventOf(bar))
            event->RemoveHandler(this);
    return Cy_ContainerNcComponent::OnDestroyCanvas(made);
}

// --- drawing -----------------------------------------------------------------------------------

int32_t Cy_TextArea::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter)
        return -1;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    // The container's background under the text.
    (void)Cy_ContainerNcComponent::OnDrawClient(object);
    if (!m_context)
        return 0;
    Cy_Rect text = client;
    (void)GetRectDeflatePadding(text, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"), 1);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    ApplyBoundExpression(*context);
    painter->BeginClipping();
    painter->SetClippingRect(text);
    context->PaintText(painter, text);
    (void)OnDrawCaret(painter);
    painter->EndClipping();
    return 0;
}

// --- layout and the bars -----------------------------------------------------------------------

int32_t Cy_TextArea::OnRecalcNcControls()
{
    if (m_context) {
        Cy_Rect text;
        GetClientCoord(text, CY_COORD_CLIENT);
        (void)GetRectDeflatePadding(text, CyStyleValueOf<Cy_Padding>(*this, padding, "padding"), 1);
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->OnResize(text);
    }
    const int32_t result = Cy_ContainerNcComponent::OnRecalcNcControls();
    Redraw(1);
    return result;
}

int32_t Cy_TextArea::GetScrollType()
{
    // A keyword not in the table leaves no current one: every bar shows.
    return scrollType ? scrollType->GetCurValue() : 0;
}

namespace {

// The container measures in canvas coordinates, the context in client
// ones: the same size, placed where the client area starts.
Cy_Rect ClientRectOfSize(Cy_Component& component, const Cy_Rect& asked)
{
    Cy_Rect client;
    component.GetClientCoord(client, CY_COORD_CLIENT);
    return Cy_Rect(client.left, client.top, client.left + asked.Width(), client.top + asked.Height());
}

}  // namespace

int32_t Cy_TextArea::CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal)
{
    if (!m_context)
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    return context->CheckHScroll(ClientRectOfSize(*this, client), &horizontal, 1);
}

int32_t Cy_TextArea::CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& vertical)
{
    if (!m_context)
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    return context->CheckVScroll(ClientRectOfSize(*this, client), &vertical, 1);
}

int32_t Cy_TextArea::CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal, Cy_ScrollEventInfo& vertical)
{
    if (!m_context)
        return 0;
    Cy_Rect asked = ClientRectOfSize(*this, client);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    return context->CheckNScroll(asked, &horizontal, &vertical, 1);
}

void Cy_TextArea::ShowBarPosition(Cy_ScrollBar* bar, int position)
{
    if (!bar)
        return;
    Cy_ScrollEventInfo info;
    (void)bar->GetScrollInfo(info);
    if (info.pos == position)
        return;
    info.pos = position;
    (void)bar->SetScrollInfo(info);
    (void)bar->ResetTrackBar();
}

void Cy_TextArea::SetEditScrollInfo(int vertical, const Cy_ScrollEventInfo& state)
{
    ShowBarPosition(vertical ? vscrollbar.Get() : hscrollbar.Get(), state.pos);
}

// --- accessibility -----------------------------------------------------------------------------

int Cy_TextArea::GetAccessibleRole(int)
{
    return m_keyNavigation ? kRoleStaticText : kRoleText;
}

int Cy_TextArea::GetAccessibleState(int child)
{
    int state = Cy_ContainerNcComponent::GetAccessibleState(child);
    if (FlagOf(m_readonly))
        state |= kStateReadonly;
    return state;
}

Cy_XString Cy_TextArea::KeyAnnouncement()
{
    const int start0 = m_selectBeforeKey[0], end0 = m_selectBeforeKey[1];
    int32_t start1 = 0, end1 = 0;
    m_context->Method_GetSelect(start1, end1);
    if (start1 < start0 && end1 == end0)
        return Text(Std(CharacterAt(start1)) + " select");
    if (end0 < end1 && start1 == start0)
        return Text(Std(CharacterAt(end0)) + " select");
    if (start0 < start1 && end1 == end0)
        return Text(Std(CharacterAt(start0)) + " unselect");
    if (end1 < end0 && start1 == start0)
        return Text(Std(CharacterAt(end1)) + " unselect");
    if (m_lineMoved)
        return Text(Std(m_context->GetLineString(std::max(m_lineAfterKey, 0))) + " ");
    m_lineBeforeKey = m_lineAfterKey = -1;
    return Text(Std(CharacterAt(m_context->Assist_Method_ToScriptPos(m_context->GetCaretPos().index))) + " ");
}

Cy_XString Cy_TextArea::GetAccessibleName(int child)
{
    const int mode = AccessibilityMode();
    if (mode == 1 && m_context && m_caretBeforeKey >= 0 && RequestOperationChildCtrl(this, 0) == 0) {
        const Cy_XString told = KeyAnnouncement();
        if (!told.IsEmpty())
            return told;
    }
    // The name the "accessibility" style gives, and with accessibility on
    // the text after it.
    const Cy_XString own = Cy_ContainerNcComponent::GetAccessibleName(child);
    if (mode != 1 || !m_context)
        return own;
    return Text(Std(own) + " " + Std(GetText()));
}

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
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kStateReadonly = 0x40;
constexpr int kStateProtected = 0x20000000;

std::string Std(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace

namespace cy_edit_paint {

// Whether the edit fills its client rectangle: only with a border, a
// padding or a background with a gradation is there a box to fill.
bool IsBoxed(const Cy_Border* frame, const Cy_Padding* inset, const Cy_BackGround* back,
             const Cy_Gradations* gradient)
{
    return frame || inset || (back && gradient);
}

}  // namespace cy_edit_paint

int Cy_Edit::GetSkipRegion(Cy_Rect& rect)
{
    const bool boxed = cy_edit_paint::IsBoxed(CyStyleValueOf<Cy_Border>(*this, border, "border"),
                               CyStyleValueOf<Cy_Padding>(*this, padding, "padding"),
                               CyStyleValueOf<Cy_BackGround>(*this, background, "background"),
                               CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation"));
    return boxed ? Cy_TextInputBase<Cy_Component>::GetSkipRegion(rect) : 0;
}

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
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    // Without a box the text is still the edit's to show: an edit styled
    // only by its colour and font would otherwise show nothing.
    const bool boxed = cy_edit_paint::IsBoxed(frame, inset, back, gradient);
    if (boxed) {
        (void)DrawBackGround(painter, client, back, gradient);
        (void)DrawBackGroundImage(painter, client, back, 0);
    }
    if (!m_context)
        return boxed ? 0 : -1;
    Cy_Rect text = client;
    (void)GetRectDeflatePadding(text, inset, 1);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    // The text is laid out in the rectangle it is painted in: a padding or
    // a size that came after the last layout (a style applied later, as
    // the designer applies one) would place an aligned text off its box.
    if (context->GetTextRect() != text)
        (void)context->OnResize(text);
    text = Cy_Rect(text.left - 1, text.top - 1, text.right + 2, text.bottom + 2);
    ApplyBoundExpression(*context);
    painter->BeginClipping();
    painter->SetClippingRect(text);
    context->PaintTextForSearchCombo(painter, text);
    context->PaintText(painter, text);
    // The caret is drawn over the text it stands in.
    (void)OnDrawCaret(painter);
    painter->EndClipping();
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

// The parent's answers to the child-control requests: 0 while it takes
// part in the key announcements, 1 while the edit reads as static text,
// 2 while the edit is the text part of a combo box.
int Cy_Edit::GetAccessibleRole(int)
{
    if (RequestOperationChildCtrl(this, 2))
        return kRoleComboBox;
    return !m_keyNavigation && !RequestOperationChildCtrl(this, 1) ? kRoleText : kRoleStaticText;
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
    if (RequestOperationChildCtrl(this, 2))
        return Cy_XString();
    return SpokenText();
}

Cy_XString Cy_Edit::GetAccessibleName(int child)
{
    const int mode = AccessibilityMode();
    if (mode == 1 && m_caretBeforeKey >= 0 && m_context && RequestOperationChildCtrl(this, 0)) {
        const Cy_XString told = KeyAnnouncement();
        if (!told.IsEmpty())
            return told;
    }
    const Cy_XString own = Cy_Component::GetAccessibleName(child);
    if (mode != 1)
        return own;
    std::string name = Std(GetParentAccessibleName());
    for (const Cy_XString& part : {own, SpokenText()}) {
        if (part.IsEmpty())
            continue;
        if (!name.empty())
            name += ' ';
        name += Std(part);
    }
    return Cy_XString(name.data(), int(name.size()));
}

Cy_XString Cy_Edit::SpokenText()
{
    // A password is spoken as one "*" a character typed, never as itself
    // (the display already holds one "*" a byte).
    if (!m_password || !m_context)
        return GetText();
    return Cy_XString(std::string(size_t(m_context->GetValueText().GetLengthW()), '*').c_str());
}

Cy_XString Cy_Edit::KeyAnnouncement()
{
    const int start0 = m_selectBeforeKey[0], end0 = m_selectBeforeKey[1];
    int32_t start1 = 0, end1 = 0;
    m_context->Method_GetSelect(start1, end1);
    Cy_XString character;
    const char* what = " ";
    if (start1 < start0 && end1 == end0) {
        character = CharacterAt(start1);
        what = " select";
    } else if (end0 < end1 && start1 == start0) {
        character = CharacterAt(end0);
        what = " select";
    } else if (start0 < start1 && end1 == end0) {
        character = CharacterAt(start0);
        what = " unselect";
    } else if (end1 < end0 && start1 == start0) {
        character = CharacterAt(end1);
        what = " unselect";
    } else {
        character = CharacterAt(m_context->Assist_Method_ToScriptPos(m_context->GetCaretPos().index));
    }
    const std::string told = Std(character) + what;
    return Cy_XString(told.data(), int(told.size()));
}

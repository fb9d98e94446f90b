// Painting the label's client area: the background (colour or gradation,
// then its image) over the client rectangle, then the text inside the
// client rectangle less the padding, painted by the text context. The
// context shows the expression's value while "expr" holds one, read again
// at every paint so the label follows it, and the label's own text once
// the expression is cleared. The border is the component's, in the
// non-client area.
#include "lumwidgets/Display/Cy_Static.h"

#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

int32_t Cy_Static::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (IsInit() || !painter)
        return -1;
    Cy_Padding* padding = CyStyleValueOf<Cy_Padding>(*this, this->padding, "padding");
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");

    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    Cy_Rect textRect = client;
    (void)GetClientRectPadding(textRect, padding);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    (void)DrawBackGround(painter, client, back, gradient);
    (void)DrawBackGroundImage(painter, client, back, 0);

    const bool hasExpr = expr && !expr->ChkDefault();
    if (!m_textContext || (!hasExpr && text.GetLength() == 0 && !m_exprShown))
        return 0;
    if (hasExpr) {
        m_exprShown = 1;
        m_textContext->SetString(expr->GetValueExec(), IsUseDecorate());
    } else if (m_exprShown) {
        m_exprShown = 0;
        m_textContext->SetString(text, IsUseDecorate());
    }
    // Lines laid out in a rectangle of another width (a padding that
    // changed, a canvas that came after the binding) wrap wrongly: they are
    // laid out again in this one first.
    if (m_textContext->GetCanvasWidth() != double(textRect.Width()))
        m_textContext->RebuildLineInfo();
    m_textContext->PaintText(painter, textRect);
    return 0;
}

int32_t Cy_Static::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

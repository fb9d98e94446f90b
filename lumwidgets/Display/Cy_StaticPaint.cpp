// Painting the label's client area: the background (colour or gradation,
// then its image) over the client rectangle, then the text inside the
// client rectangle less the padding, painted by the text context. The
// context shows the expression's value while "expr" holds one, read again
// at every paint so the label follows it, and the label's own text once
// the expression is cleared. The border is the component's, in the
// non-client area.
#include "lumwidgets/Display/Cy_Static.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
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
    // The expression is script: it may change the label, even destroy it,
    // while it runs. The label and its context stay for this paint.
    const Cy_ObjectPtrT<Cy_Static> keep(this);
    const Cy_ObjectPtrT<Cy_TextCompCtx> context(m_textContext);
    if (hasExpr) {
        m_exprShown = 1;
        const Cy_XString shown = expr->GetValueExec();
        context->SetString(shown, IsUseDecorate());
    } else if (m_exprShown) {
        m_exprShown = 0;
        context->SetString(text, IsUseDecorate());
    }
    if (context.Get() != m_textContext.Get() || !context->GetOwnerComponent())
        return 0;
    // Lines laid out in a rectangle of another width (a padding that
    // changed, a canvas that came after the binding) wrap wrongly: they are
    // laid out again in this one first.
    if (context->GetCanvasWidth() != double(textRect.Width()))
        context->RebuildLineInfo();
    context->PaintText(painter, textRect);
    return 0;
}

int32_t Cy_Static::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawNC(painter);
    return 0;
}

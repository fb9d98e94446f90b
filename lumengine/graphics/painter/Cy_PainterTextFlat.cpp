// The flat text entry points over the painter's rectangle text forms.
#include "lumengine/graphics/painter/Cy_PainterTextFlat.h"

#include "lumengine/graphics/painter/Cy_Painter.h"

namespace lumrt {

int CyPainterDrawText(Cy_Painter* p, const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_Rect& rect,
                      const Cy_XString& text, unsigned align, unsigned flags, int lineSpacing, int tabSize)
{
    if (p)
        p->CyDrawText(font, colour, rect, text.GetString(), text.GetLength(), align, flags, lineSpacing, tabSize);
    return 0;
}

int CyPainterDrawTextForSelectBox(Cy_Painter* p, const Cy_VGFontInfo& font, const Cy_Colorref& colour,
                                  const Cy_Rect& rect, const Cy_XString& text, int selStart, int selEnd,
                                  const Cy_Colorref& selectedText, const Cy_Colorref& selection, unsigned align,
                                  unsigned flags, int lineSpacing, int tabSize)
{
    if (p)
        p->CyDrawTextForSelectBox(font, colour, rect, text.GetString(), text.GetLength(), align, selStart, selEnd,
                                  selectedText, selection, flags, lineSpacing, tabSize);
    return 0;
}

}  // namespace lumrt

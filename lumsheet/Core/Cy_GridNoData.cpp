// The grid's stand-alone services: the placeholder drawn where a grid has
// no rows (nodataimage and nodatatext), the reserved question whether the
// current cell's drop-down is open, new size entries for the tools, and
// the grid's formats written into a form's XML.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

namespace {

constexpr int kCentreMiddle = 5;
constexpr unsigned kNoDataTextFlags = 32;

}  // namespace

int32_t Cy_Grid::DrawNoData(Cy_Painter* painter, Cy_Rect rect, Cy_GridStyleInfo& style)
{
    if (!painter)
        return 0;
    const Cy_VGFontInfo font = style.font.IsUnset() ? Cy_VGFontInfo() : style.font.value->GetFontInfo();
    const Cy_Colorref colour = style.color.IsUnset() ? Cy_Colorref(0, 0, 0, 255) : style.color.value->GetColorref();
    const int align = style.align.value.Get() ? style.align.value->GetValue(4, 1) : kCentreMiddle;
    (void)GetClientRectPadding(rect, style.padding.IsUnset() ? nullptr : style.padding.value.Get());
    // One pixel more to the right and below, so text on the last pixel
    // row and column is not cut.
    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(rect.left, rect.top, rect.right + 1, rect.bottom + 1));
    if (void* image = cy_widget_draw::DecodedImage(m_pNoDataImage.Get()))
        painter->DrawImage(rect, image, 0, static_cast<uint32_t>(align), 0);
    if (!m_strNoDataText.IsEmpty())
        painter->CyDrawText(font, colour, rect, m_strNoDataText, static_cast<unsigned>(align), kNoDataTextFlags, 0);
    painter->EndClipping();
    return 0;
}

// The cell editor is not part of this grid yet: no drop-down is ever open,
// so code 1 answers 1 with none (0) in *out.
int32_t Cy_Grid::ReservedMethod(int code, void*, int, void* out)
{
    if (code != 1)
        return 0;
    if (out)
        *static_cast<int32_t*>(out) = 0;
    return 1;
}

Cy_CellSize* Cy_Grid::NewCellSize(int32_t kind, int32_t band, int32_t fix, int32_t size)
{
    Cy_CellSize* entry = kind == 1 ? static_cast<Cy_CellSize*>(new Cy_CellSizeRow)
                         : kind == 2 ? static_cast<Cy_CellSize*>(new Cy_CellSizeCol)
                                     : nullptr;
    if (!entry)
        return nullptr;
    entry->SetBand(band);
    entry->SetFix(fix);
    entry->SetSize(size);
    return entry;
}

int32_t Cy_Grid::SerializeXML_Contents(Cy_XmlNode* node)
{
    if (!node || node->IsNull())
        return -1;
    const Cy_XmlNode root = GetFormatRoot();
    if (root.IsNull())
        return 0;
    for (_xmlNode* child = root.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode source(child);
        if (!source.GetName())
            continue;
        Cy_XmlNode copy(node->AppendChild(source.GetName()));
        if (!copy.IsNull())
            (void)source.CopyAllTo(&copy);
    }
    return 0;
}

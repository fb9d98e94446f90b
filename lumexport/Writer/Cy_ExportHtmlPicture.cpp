// The content of an image cell: the image's address, an embedded link, or
// the picture itself as a VML shape placed inside the cell by its
// alignment, with line breaks that make the row tall enough for it.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumexport/Writer/Cy_ExportGridWork.h"

#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumsheet/Core/Cy_Grid.h"

#include <algorithm>

namespace ev = Cy_ExportValues;

namespace {

// A row of the sheet holds one line of text per 16.25 px.
constexpr double kLineHeight = 16.25;
constexpr int32_t kMaxPictureSide = 2048;

// Where a picture of size inside a cell of room starts: 0 at the near
// edge, room - size at the far one, half of it centred.
int32_t Offset(int32_t room, int32_t size, bool farEdge, bool centred)
{
    int32_t offset = 0;
    if (centred)
        offset = (room - size) / 2;
    else if (farEdge)
        offset = room - size;
    return offset < 1 ? 0 : offset;
}

}  // namespace

Cy_XString Cy_ExportObjectAsync::PictureMarkup(const Cy_XString& url, int32_t x, int32_t y, int32_t width,
                                               int32_t height, int32_t fileMode, int32_t appVersion)
{
    Cy_XString shape;
    shape.Format("<v:shape id='s' type='#_x0000_t75' style='margin-left:%dpx;margin-top:%dpx;width:%dpx;height:%dpx;'>"
                 "<v:imagedata src='",
                 x, y, width, height);
    shape += url;
    shape += "'/></v:shape>";
    Cy_XString image("<img src='");
    image += url;
    image += "'>";
    Cy_XString out;
    if (fileMode) {
        out = "<![if vml]>";
        out += shape;
        out += "<![endif]><![if !vml]>";
        out += image;
        out += "<![endif]>";
    } else {
        // The application reads the shape from version 9 on.
        out = appVersion > 8 ? shape : image;
    }
    for (double remaining = height; remaining > kLineHeight; remaining -= kLineHeight)
        out += "<br>";
    return out;
}

Cy_XString Cy_ExportObjectAsync::ImageContent(Cy_ExportGridWork& work, Cy_Cell& cell, Cy_Cell* parentCell,
                                              const Cy_XString& text, int32_t recordRow, int32_t pivot)
{
    switch (m_imageMode) {
    case ev::kImageUrl: return ResolveImageUrl(text);
    case ev::kImageEmbedded: {
        Cy_XString link("<IMG src='");
        link += ResolveImageUrl(text);
        link += "'>";
        return link;
    }
    case ev::kImage: break;
    default: return Cy_XString();
    }
    Cy_Grid* grid = work.grid;
    Cy_ObjectPtrT<Cy_Picture> picture(new Cy_Picture(grid));
    int32_t width = 0, height = 0;
    if (picture) {
        picture->SetSync(1);
        picture->SetRedraw(0);
        (void)picture->Load(text, Cy_XString());
        if (Cy_ImagePtr image = picture->GetImageObject()) {
            width = image->Width();
            height = image->Height();
        }
    }
    width = std::clamp(width, 0, kMaxPictureSide);
    height = std::clamp(height, 0, kMaxPictureSide);

    Cy_Rect rect;
    Cy_RawCell* outer = parentCell ? static_cast<Cy_RawCell*>(parentCell) : &cell;
    (void)grid->GetCellRect(rect, outer, parentCell ? &cell : nullptr, grid->GetBand(recordRow), recordRow, pivot, 0,
                            1);
    const bool alignExcepted = (m_exceptStyle & ev::kExceptAlign) != 0;
    const int32_t align = alignExcepted ? 0 : std::max(grid->GetCellAlign(&cell, recordRow, pivot, 0, 0, nullptr, nullptr), 0);
    const int32_t x = Offset(rect.right - rect.left, width, (align & 0x8) != 0, alignExcepted || (align & 0x4));
    const int32_t y = Offset(rect.bottom - rect.top, height, (align & 0x2) != 0, alignExcepted || (align & 0x1));
    return PictureMarkup(ResolveImageUrl(text), x, y, width, height, m_fileMode, m_appVersion);
}

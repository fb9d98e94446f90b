// The font gallery's items: the sections AddFontItems makes from an
// injected listing (Arial and Tahoma also under "Recently Used Fonts",
// the later one first, exact names only) and from the desktop's, and an
// item drawn on the selected ground in its own face.
#include "lumdesignkit/controls/caption/CTiToolbarItemFontFace.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace CTiToolbarItemFontFaceTest {

using CFontDesc = CTiToolbarItemFontFace::CFontDesc;

struct Gallery {
    Gallery() : items(CXTPControlGalleryItems::CreateItems(nullptr, 25180)) {}
    ~Gallery() { items->InternalRelease(); }
    // Each item as its caption, labels in brackets.
    std::vector<std::u16string> Captions() const
    {
        std::vector<std::u16string> out;
        for (int i = 0; i < items->GetItemCount(); ++i) {
            CXTPControlGalleryItem* item = items->GetItem(i);
            const std::u16string caption(item->GetCaption().GetString());
            out.push_back(item->IsLabel() ? u"[" + caption + u"]" : caption);
        }
        return out;
    }
    CXTPControlGalleryItems* items;
};

TEST(CTiFontGallery, RecentlyUsedTakesArialAndTahomaInReverseOrder)
{
    std::vector<std::unique_ptr<CFontDesc>> descs;
    CArray<CFontDesc*, CFontDesc*> listing;
    for (const char16_t* face : {u"Tahoma", u"arial", u"Courier", u"Arial"}) {
        descs.push_back(std::make_unique<CFontDesc>());
        descs.back()->m_strFaceName = face;
        listing.Add(descs.back().get());
    }
    Gallery gallery;
    CTiToolbarItemFontFace::AddFontItems(gallery.items, listing);
    const std::vector<std::u16string> expected = {
        u"[Recently Used Fonts]", u"Arial", u"Tahoma", u"[All Fonts]", u"Tahoma", u"arial", u"Courier", u"Arial",
    };
    EXPECT_EQ(expected, gallery.Captions());
    // Each face's item carries its description, in both sections.
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(descs[3].get()), gallery.items->GetItem(1)->GetData());
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(descs[3].get()), gallery.items->GetItem(7)->GetData());
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(descs[0].get()), gallery.items->GetItem(4)->GetData());
    ASSERT_NE(nullptr, dynamic_cast<CTiToolbarItemFontFace*>(gallery.items->GetItem(5)));
    EXPECT_EQ(CString(u"arial"), static_cast<CTiToolbarItemFontFace*>(gallery.items->GetItem(5))->GetFaceName());
}

TEST(CTiFontGallery, TheDesktopsFacesComeThroughTheHolder)
{
    Gallery gallery;
    CTiToolbarItemFontFace::AddFontItems(gallery.items);
    const auto& fonts = CXTPControlFontComboBoxList::CFontDescHolder::GetInstance()->m_arrayFonts;
    ASSERT_GT(fonts.GetSize(), 0);
    // The bundled set has neither Arial nor Tahoma: nothing recent.
    ASSERT_EQ(fonts.GetSize() + 2, gallery.items->GetItemCount());
    EXPECT_TRUE(gallery.items->GetItem(1)->IsLabel());
    for (INT_PTR i = 0; i < fonts.GetSize(); ++i)
        EXPECT_EQ(reinterpret_cast<DWORD_PTR>(fonts[i]), gallery.items->GetItem(int(i) + 2)->GetData());
}

TEST(CTiFontGallery, AnItemDrawsOnTheSelectedGroundInItsFace)
{
    CXTPControlGallery gallery;
    CXTPPaintManager* paint = gallery.GetPaintManager();
    ASSERT_NE(nullptr, paint);
    CTiToolbarItemFontFace item(u"DejaVu Serif");
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&dc, 200, 30));
    CBitmap* previous = dc.SelectObject(&picture);
    item.Draw(&dc, &gallery, CRect(0, 0, 200, 30), TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(paint->m_clrHotFrame, dc.GetPixel(0, 0));
    EXPECT_EQ(paint->m_clrHotFill, dc.GetPixel(2, 15));
    // The ink: in the hot text colour, from 4 pixels in, taller than the
    // menus' 8-point text.
    int left = 200, top = 30, bottom = -1;
    for (int y = 1; y < 29; ++y)
        for (int x = 1; x < 199; ++x)
            if (dc.GetPixel(x, y) != paint->m_clrHotFill) {
                left = std::min(left, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(left, 4);
    EXPECT_LT(left, 10);
    EXPECT_GT(bottom - top, 12);
    dc.SelectObject(previous);
}

}  // namespace CTiToolbarItemFontFaceTest

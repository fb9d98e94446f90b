// The form view's rules that need no window: the zoom bar's scale, where
// the zoom controls sit for a strip width and page, and the title and
// project-tree texts.
#include "lumide/formdesigner/view/FormViewTitle.h"
#include "lumide/formdesigner/view/FormViewWindows.h"

#include <gtest/gtest.h>

namespace form_view_rules_test {

using namespace lumide::formview;

TEST(FormViewZoom, ScaleOfPercentages)
{
    const std::pair<int, int> cases[] = {{20, 0}, {50, 45}, {75, 82}, {100, 120}, {150, 140},
                                         {200, 160}, {300, 200}, {400, 240}};
    for (const auto& [percent, position] : cases)
        EXPECT_EQ(ZoomBarPosition(percent), position) << percent;
}

TEST(FormViewZoom, ControlsOnTheStrip)
{
    // A strip at (0, 0) of the given width, 300 high: band 281..298, right
    // edge 5 in from the strip's right.
    struct Case {
        int width;
        int page;
        CRect bar;
        CRect button;
    };
    const Case cases[] = {
        {500, kDesignPage, CRect(345, 281, 495, 298), CRect(265, 281, 345, 298)},
        {401, kDesignPage, CRect(246, 281, 396, 298), CRect(166, 281, 246, 298)},
        {400, kDesignPage, CRect(), CRect(315, 281, 395, 298)},
        {300, kDesignPage, CRect(), CRect(215, 281, 295, 298)},
        {241, kDesignPage, CRect(), CRect(156, 281, 236, 298)},
        {240, kDesignPage, CRect(), CRect()},
        {200, kDesignPage, CRect(), CRect()},
        {900, kSourcePage, CRect(), CRect()},
        {900, kScriptPage, CRect(), CRect()},
    };
    for (const Case& c : cases) {
        const ZoomControlPlacement place = PlaceZoomControls(CRect(0, 0, c.width, 300), c.page);
        EXPECT_EQ(place.bar, c.bar) << c.width << " page " << c.page;
        EXPECT_EQ(place.button, c.button) << c.width << " page " << c.page;
    }
}

TEST(FormViewTitleText, TitlesAndTreeTexts)
{
    struct Case {
        const char16_t* path;
        const char16_t* title;
        bool showTitle;
        bool modified;
        const char16_t* decorated;
        const char16_t* tree;
    };
    const Case cases[] = {
        {u"C:\\p\\forms\\a.jfdl", u"Orders", true, true, u"a.jfdl - Orders *", u"a * - Orders"},
        {u"/p/forms/a.jfdl", u"Orders", false, true, u"a.jfdl *", u"a *"},
        {u"/p/forms/a.jfdl", u"Orders", true, false, u"a.jfdl - Orders", u"a - Orders"},
        {u"/p/forms/a.jfdl", u"", true, false, u"a.jfdl", u"a"},
        {u"", u"", false, false, u"  ", u""},
        {u"x", u"", false, false, u" x ", u"x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatViewTitle(c.path, c.title, c.showTitle, c.modified, true), CString(c.decorated))
            << CString(c.path).ToUtf8();
        EXPECT_EQ(FormatTreeItemText(c.path, c.title, c.showTitle, c.modified), CString(c.tree))
            << CString(c.path).ToUtf8();
    }
    // Undecorated: no mark, no frame.
    EXPECT_EQ(FormatViewTitle(u"/p/a.jfdl", u"Orders", true, true, false), CString(u"a.jfdl - Orders"));
    EXPECT_EQ(FormatViewTitle(u"", u"", false, false, false), CString());
}

} // namespace form_view_rules_test

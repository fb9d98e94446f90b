// The form view's rules that need no window: the zoom bar's scale, where
// the zoom controls sit for a strip width and page, and the title and
// project-tree texts, the layout tab position, the shown-layout test and
// the composite component id.
#include "lumide/formdesigner/view/FormViewState.h"
#include "lumide/formdesigner/view/FormViewTitle.h"
#include "lumide/formdesigner/view/FormViewWindows.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/window/WinControls.h"

#include <gtest/gtest.h>

#include <string>

namespace form_view_rules_test {

using namespace lumide::formview;

TEST(FormViewZoom, ScaleOfPercentages)
{
    // The scale has two slopes that meet at 100 percent. Below it a percent is worth 1.5 positions
    // counted from 20, so 75 gives 55 * 1.5 = 82.5, held as 82. Above it a percent is worth 0.4,
    // so 150 gives 120 + 50 * 0.4 = 140.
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
        // An empty rectangle in either field means that the control is not placed.
        CRect bar;
        CRect button;
    };
    // The bar is 150 wide with the 80 wide button touching its left side. The widths step over
    // both limits: at 401 the bar still fits, at 400 it goes and the button takes its place at the
    // right edge (400 - 5 = 395), and at 240 the button goes too. The other pages get neither
    // control, however wide the strip.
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
    // The modified mark ends the view title but follows the name directly in the tree text, which
    // also drops the extension. An empty title leaves out the separator even when showTitle is
    // set. The last two rows hold the frame, one space on each side, so an empty path gives two
    // spaces.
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
    // The same empty input gives two spaces when decorated, so this shows that the spaces come
    // from the decoration alone.
    EXPECT_EQ(FormatViewTitle(u"", u"", false, false, false), CString());
}

TEST(FormViewState, LayoutTabPositions)
{
    const DWORD base = DWORD(WS_CHILD) | DWORD(TCS_MULTILINE);
    // Bit 0 of the position selects TCS_VERTICAL and bit 1 TCS_BOTTOM, so position 3 sets both,
    // which a tab control shows as tabs on the right.
    const std::pair<int, DWORD> cases[] = {
        {0, base}, {1, base | TCS_VERTICAL}, {2, base | TCS_BOTTOM}, {3, base | TCS_BOTTOM | TCS_VERTICAL}};
    // Starting from every combination proves that the old placement bits are cleared before the
    // new ones are set, and that the other style bits survive.
    for (const auto& [position, expected] : cases)
        for (DWORD from : {base, base | TCS_BOTTOM, base | TCS_VERTICAL, base | TCS_BOTTOM | TCS_VERTICAL})
            EXPECT_EQ(LayoutTabStyle(from, position), expected) << position << " from " << from;
    // A position outside 0 to 3 leaves the style alone. Starting with TCS_BOTTOM set tells this
    // apart from a fall back to position 0, which would clear it.
    for (int position : {-1, 4, 5})
        EXPECT_EQ(LayoutTabStyle(base | TCS_BOTTOM, position), base | TCS_BOTTOM) << position;
}

TEST(FormViewState, NonDefaultLayoutShown)
{
    struct Case {
        ShownLayout shown;
        bool expected;
    };
    // While a sub layout is edited its name alone decides: both tab flags are true in the
    // "default" row and false in the two after it, without effect.
    const Case cases[] = {
        {{false, Cy_XString(), true, false}, false},           // first layout tab
        {{false, Cy_XString(), true, true}, true},             // second layout tab
        {{false, Cy_XString(), false, true}, false},           // bar not shown
        {{true, Cy_XString("default"), true, true}, false},    // sub layout "default" edited
        {{true, Cy_XString("Default"), false, false}, true},   // the name is compared with case
        {{true, Cy_XString(), false, false}, true},            // an empty name differs
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNonDefaultLayoutShown(c.shown), c.expected) << c.shown.subLayoutName.GetString();
}

TEST(FormViewState, CompositeIdOfTheFirstMatchingComponent)
{
    // Each neighbour fails for one reason: Other has another module, Plain has another type, and
    // Second matches as well but comes later in the document.
    const std::string text =
        "<TypeDefinition><Components>"
        "<Component id=\"Other\" type=\"Composite\" module=\"svc::other.jfdl\"/>"
        "<Component id=\"Plain\" type=\"JavaScript\" module=\"svc::a.jfdl\"/>"
        "<Component id=\"First\" type=\"Composite\" module=\"svc::a.jfdl\"/>"
        "<Component id=\"Second\" type=\"Composite\" module=\"svc::A.JFDL\"/>"
        "</Components></TypeDefinition>";
    Cy_XmlDoc doc;
    ASSERT_TRUE(doc.LoadXML(text.c_str(), int(text.size())));
    const Cy_XmlNode root(doc.GetRootNode());
    // Maps "svc::a.jfdl" to "/p/forms/a.jfdl" and passes other names through unchanged, so the
    // lookup compares resolved paths, not the module text.
    const ModuleResolver resolve = [](const char* module) {
        std::string path = module;
        if (path.rfind("svc::", 0) == 0)
            path = "/p/forms/" + path.substr(5);
        return Cy_XString(path.c_str());
    };
    // The path differs in case from the resolved module, so the match must ignore case.
    EXPECT_STREQ(FindCompositeComponentId(root, resolve, Cy_XString("/P/Forms/a.jfdl")).GetString(), "First");
    // No match gives an empty string rather than null, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(FindCompositeComponentId(root, resolve, Cy_XString("/p/forms/b.jfdl")).GetString(), "");
    EXPECT_STREQ(FindCompositeComponentId(Cy_XmlNode(), resolve, Cy_XString("/p/forms/a.jfdl")).GetString(), "");
}

} // namespace form_view_rules_test

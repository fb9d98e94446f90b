// The rectangle a cell's tooltip is placed against, on a grid a form shows:
// the cell's visible rectangle moved by where the grid's client lies; and
// the tooltip the grid shows for the cell under the pointer, its text and
// its placement, through an application popup that notes what it is
// asked. It sits with the painting scenes: loading the libraries by name
// is what they share, and it comes after the tests of the bare classes.
#include "GridScene.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

class GridTooltipScene : public grid_scene::GridScene {};

// The application's tooltip popup: notes each request, in which form.
class TooltipHost : public Cy_PlatformWndHost {
public:
    struct Shown {
        bool inRect;
        int x, y, type;
        Cy_Rect rect;
        std::string text;
    };
    int HasApplicationObject() override { return 1; }
    int ShowTooltipPopup(Cy_Object*, int x, int y, int type, const Cy_XString& text) override
    {
        shown.push_back({false, x, y, type, Cy_Rect(), grid_scene::Str(text)});
        return 1;
    }
    int ShowTooltipPopupInRect(Cy_Object*, int x, int y, const Cy_Rect& rect, int type,
                               const Cy_XString& text) override
    {
        shown.push_back({true, x, y, type, rect, grid_scene::Str(text)});
        return 1;
    }
    std::vector<Shown> shown;
};

class GridTooltipPaint : public grid_scene::GridScene {
protected:
    void TearDown() override
    {
        if (m_global)  // null when skipped without a display
            m_global->SetPlatformWndHost(nullptr);
        grid_scene::GridScene::TearDown();
    }
};

}  // namespace

TEST_F(GridTooltipScene, CellRectangleMovedOntoTheScreen)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="40"/><Col size="90"/></Columns><Rows><Row band="head" size="24"/><Row size="22"/></Rows>
<Band id="head"><Cell text="id"/><Cell col="1" text="name"/></Band>
<Band id="body"><Cell text="bind:id"/><Cell col="1" text="bind:name"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}}, {{"1", "Anna"}, {"2", "Bert"}});
    Cy_Cell* name = grid->GetBodyBand()->Get(1);

    // Where the grid's client lies on the screen, as the canvas converts it.
    Cy_Rect client, origin;
    (void)grid->GetClientRect(client, CY_COORD_ROOTWINDOW);
    (void)grid->canvas->ConvertRootWindowRect(client, &origin, CY_CONVERT_TO_SCREEN);
    const Cy_Rect r = grid->GetCellTooltipRect(name, 1, 0);
    EXPECT_EQ(r.left - origin.left, 40);
    EXPECT_EQ(r.top - origin.top, 24 + 22);
    EXPECT_EQ(r.Width(), 90);
    EXPECT_EQ(r.Height(), 22);
    const Cy_Rect head = grid->GetCellTooltipRect(grid->GetHeadBand()->Get(0), -1, 0);
    EXPECT_EQ(head.left - origin.left, 0);
    EXPECT_EQ(head.top - origin.top, 0);
    EXPECT_EQ(head.Height(), 24);
}

namespace {

// Head row 24, body rows 22, columns 40 and 90; the grid's client at the
// window's (10, 10). %C is the body's second cell's tooltip attributes,
// %B the body band's.
std::string TooltipFormats(const std::string& cell, const std::string& band)
{
    return R"(<Formats><Format id="default"><Columns><Col size="40"/><Col size="90"/></Columns>
<Rows><Row band="head" size="24"/><Row size="22"/></Rows>
<Band id="head"><Cell text="id"/><Cell col="1" text="name"/></Band>
<Band id="body" )" + band + R"(><Cell text="bind:id"/><Cell col="1" text="bind:name" )" + cell + R"(/></Band>
</Format></Formats>)";
}

struct TooltipCase {
    const char* what;
    std::string cell, band;
    const char* gridText;
    const char* gridType;
    int x, y;  // the pointer, in the grid's client
    int shown;
    bool inRect;
    int type;
    const char* text;
    char anchor;  // 'p' the pointer, 'b' 16 pixels below it, 'c' the canvas corner
};

}  // namespace

// The pointer rests over row 1's second cell, or elsewhere; the grid asks
// the popup with the first text found (cell, band, grid) and the cell's
// rectangle for a cell or band type, else at its own placement.
TEST_F(GridTooltipPaint, HoveredCellPicksTextAndPlacement)
{
    TooltipHost host;
    m_global->SetPlatformWndHost(&host);
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"/>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    const int bottom = 2 | 256 | 32;  // "bottom": below, following the pointer
    const TooltipCase table[] = {
        {"the cell's own", R"(tooltiptype="bottom" tooltiptext="cell tip")", R"(tooltiptext="band tip")", "grid tip",
         "default", 60, 50, 1, true, bottom, "cell tip", 'p'},
        {"an empty cell text falls back to the band's", R"(tooltiptype="bottom")", R"(tooltiptext="band tip")",
         "grid tip", "default", 60, 50, 1, true, bottom, "band tip", 'p'},
        {"then to the grid's", R"(tooltiptype="bottom")", "", "grid tip", "default", 60, 50, 1, true, bottom,
         "grid tip", 'p'},
        {"the band's type", "", R"(tooltiptype="bottom" tooltiptext="band tip")", "", "default", 60, 50, 1, true,
         bottom, "band tip", 'p'},
        {"a cell text under the grid's own type", R"(tooltiptext="cell tip")", "", "grid tip", "default", 60, 50, 1,
         false, 0, "cell tip", 'b'},
        {"the grid's own: below the pointer", "", "", "grid tip", "default", 60, 50, 1, false, 0, "grid tip", 'b'},
        {"the grid's own in place: at the corner", "", "", "grid tip", "inplace", 60, 50, 1, false, 128, "grid tip",
         'c'},
        {"off every cell: the grid's own", R"(tooltiptype="bottom" tooltiptext="cell tip")", "", "grid tip", "default",
         180, 100, 1, false, 0, "grid tip", 'b'},
        {"no text anywhere", R"(tooltiptype="bottom")", "", "", "default", 60, 50, 0, false, 0, "", 'p'},
        {"outside the grid", R"(tooltiptype="bottom" tooltiptext="cell tip")", "", "grid tip", "default", 230, 125, 0,
         false, 0, "", 'p'},
    };
    for (const TooltipCase& c : table) {
        SCOPED_TRACE(c.what);
        const std::string formats = TooltipFormats(c.cell, c.band);
        ASSERT_EQ(grid->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(formats.c_str()))), 0);
        Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}}, {{"1", "Anna"}, {"2", "Bert"}});
        ASSERT_EQ(grid->SetProperty(Cy_XString("tooltiptext"), Cy_Variant(Cy_XString(c.gridText))), 0);
        ASSERT_EQ(grid->SetProperty(Cy_XString("tooltiptype"), Cy_Variant(Cy_XString(c.gridType))), 0);
        // The pointer comes onto the point anew, over the new format.
        plat::headless::MouseMove(235, 135);
        Pump();
        plat::headless::MouseMove(10 + c.x, 10 + c.y);
        Pump();
        host.shown.clear();
        Cy_Point pointer;  // given on the screen
        (void)grid->canvas->ConvertRootWindowCoord(10 + c.x, 10 + c.y, &pointer.x, &pointer.y,
                                                   CY_CONVERT_TO_SCREEN);
        EXPECT_EQ(grid->ShowTooltip(pointer, 1), c.shown);
        ASSERT_EQ(host.shown.size(), size_t(c.shown));
        if (!c.shown)
            continue;
        const TooltipHost::Shown& s = host.shown[0];
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.inRect, c.inRect);
        EXPECT_EQ(s.type, c.type);
        Cy_Rect corner;
        (void)grid->GetCanvasRect(corner, CY_COORD_SCREEN);
        const Cy_Point at = c.anchor == 'c' ? Cy_Point(corner.left, corner.top)
                                            : Cy_Point(pointer.x, pointer.y + (c.anchor == 'b' ? 16 : 0));
        EXPECT_EQ(s.x, at.x);
        EXPECT_EQ(s.y, at.y);
        if (c.inRect) {
            const Cy_Rect cell = grid->GetCellTooltipRect(grid->GetBodyBand()->Get(1), 1, 0);
            EXPECT_EQ(s.rect.left, cell.left);
            EXPECT_EQ(s.rect.top, cell.top);
            EXPECT_EQ(s.rect.Width(), 90);
            EXPECT_EQ(s.rect.Height(), 22);
        }
    }
    // Without an application object nothing shows.
    m_global->SetPlatformWndHost(nullptr);
    EXPECT_EQ(grid->ShowTooltip(Cy_Point(560, 350), 1), 0);
}

// The window's hover: the pointer resting on a cell asks for its tooltip,
// anchored where the canvas puts the pointer on the screen.
TEST_F(GridTooltipPaint, RestingPointerShowsTheCellsTooltip)
{
    TooltipHost host;
    m_global->SetPlatformWndHost(&host);
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120">)" +
                        TooltipFormats(R"(tooltiptype="bottom" tooltiptext="cell tip")", "") + "</Grid>");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}}, {{"1", "Anna"}, {"2", "Bert"}});
    plat::headless::MouseMove(70, 60);
    Pump();
    // The hover timer: on the headless clock at once, on the GTK back end
    // in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (host.shown.empty() && std::chrono::steady_clock::now() < deadline) {
        plat::headless::AdvanceClock(100);
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "cell tip");
    EXPECT_TRUE(host.shown[0].inRect);
    Cy_Point screen;
    (void)grid->canvas->ConvertRootWindowCoord(70, 60, &screen.x, &screen.y, CY_CONVERT_TO_SCREEN);
    EXPECT_EQ(host.shown[0].x, screen.x);
    EXPECT_EQ(host.shown[0].y, screen.y);
}

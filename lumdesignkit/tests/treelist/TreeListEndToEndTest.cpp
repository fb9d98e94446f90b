// A user's road through two tree-list controls in one dialog: a
// three-level tree is built, a column is widened and another moved in
// the header, two cells are edited with Tab between them, a parent is
// ticked, and two items are dragged from the first control onto an item
// of the second. The parent's log of notifications is compared with the
// expected one and pictures are kept at four points; the road runs with
// injected headless input and, on a display, on the GTK back end with
// real X input (xdotool), with the same log and the same pictures.
#include "TiTreeListScene.h"

#include "lumdesignkit/controls/treelist/CTreeListHeaderCtrl.h"

#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/TiScenes.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

namespace TreeListEndToEndTest {

namespace tls = ti_treelist_scene;
using ti_treelist_scene::Heard;
using ti_treelist_scene::Scene;
using ti_treelist_scene::TiTreeListTest;

constexpr DWORD kStyle = TLC_TREE | TLC_LINES | TLC_BUTTONS | TLC_CHECKBOXES | TLC_HEADER | TLC_HEADER_DRAG |
                         TLC_MULTI_SELECT | TLC_GRID_H | TLC_GRID_V | TLC_DRAG | TLC_DROP | TLC_DROP_SELF;

// How the road's steps reach the controls.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void Click(HWND hwnd, CPoint client, bool ctrl) = 0;
    virtual void Drag(HWND from, CPoint start, HWND to, CPoint end) = 0;
    virtual void Key(UINT vk, const char* name) = 0;
    virtual void Type(const char* text) = 0;
    virtual void Settle() {}
};

CPoint ToScreen(HWND hwnd, CPoint client)
{
    POINT at = client;
    ::ClientToScreen(hwnd, &at);
    return CPoint(at);
}

class HeadlessDriver : public Driver {
public:
    void Click(HWND hwnd, CPoint client, bool ctrl) override
    {
        tls::ClickAt(hwnd, client, ctrl ? MK_CONTROL : 0);
    }
    void Drag(HWND from, CPoint start, HWND to, CPoint end) override
    {
        const CPoint a = ToScreen(from, start);
        const CPoint b = ToScreen(to, end);
        plat::headless::MouseDown(a.x, a.y);
        tls::Pump();
        plat::headless::MouseMove(a.x + 12, a.y);
        tls::Pump();
        plat::headless::MouseMove(b.x - 1, b.y);
        tls::Pump();
        plat::headless::MouseMove(b.x, b.y);
        tls::Pump();
        plat::headless::MouseUp(b.x, b.y);
        tls::Pump();
        plat::headless::AdvanceClock(1000);
        tls::Pump();
    }
    void Key(UINT vk, const char*) override { tls::Press(vk); }
    void Settle() override { tls::Pump(); }
    void Type(const char* text) override
    {
        std::u16string wide;
        for (const char* c = text; *c; ++c)
            wide += static_cast<char16_t>(*c);
        tls::Type(wide);
    }
};

using TiScenes::PumpFor;

class XDriver : public Driver {
public:
    explicit XDriver(HWND pump) : m_pump(pump) {}
    void Click(HWND hwnd, CPoint client, bool ctrl) override
    {
        const CPoint at = ToScreen(hwnd, client);
        const std::string move = "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y);
        Run(ctrl ? "xdotool keydown ctrl && " + move + " click 1 && xdotool keyup ctrl" : move + " click 1", 500);
    }
    void Drag(HWND from, CPoint start, HWND to, CPoint end) override
    {
        const CPoint a = ToScreen(from, start);
        const CPoint b = ToScreen(to, end);
        const auto move = [](int x, int y) {
            return "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " && sleep 0.15 && ";
        };
        Run(move(a.x, a.y) + "xdotool mousedown 1 && sleep 0.15 && " + move(a.x + 12, a.y) + move(b.x - 1, b.y) +
                move(b.x, b.y) + "xdotool mouseup 1",
            1500);
    }
    void Key(UINT, const char* name) override { Run(std::string("xdotool key ") + name, 300); }
    void Type(const char* text) override { Run(std::string("xdotool type ") + text, 400); }
    void Settle() override { PumpFor(m_pump, 300); }

private:
    void Run(const std::string& step, UINT settle)
    {
        std::thread driver([step] { (void)std::system(step.c_str()); });
        PumpFor(m_pump, settle);
        driver.join();
        PumpFor(m_pump, 80);
    }
    HWND m_pump;
};

// The road; the log as "code item column" lines, a drag's repeated
// drag-over entries folded into one.
std::vector<std::string> Road(Scene& scene, Driver& driver)
{
    CTreeListCtrl& left = scene.List();
    CTreeListCtrl& right = scene.Other();
    std::map<CTreeListItem*, std::string> names;
    const auto add = [&](CTreeListCtrl& list, const char16_t* text, CTreeListItem* parent) {
        CTreeListItem* item = list.InsertItem(text, parent ? parent : TLI_ROOT);
        names[item] = CString(text).ToUtf8();
        return item;
    };
    for (CTreeListCtrl* list : {&left, &right}) {
        list->InsertColumn(u"Name", 0x00104144, 120);
        list->InsertColumn(u"Value", 0x00104144, 70);
        list->InsertColumn(u"Note", 0x00104144, 60);
        list->SetColumnModify(1, 1);
        list->SetColumnModify(2, 1);
    }
    CTreeListItem* orders = add(left, u"Orders", nullptr);
    CTreeListItem* year = add(left, u"2026", orders);
    CTreeListItem* jan = add(left, u"Jan", year);
    CTreeListItem* feb = add(left, u"Feb", year);
    CTreeListItem* customers = add(left, u"Customers", nullptr);
    add(left, u"Acme", add(left, u"North", customers));
    add(right, u"Archive", nullptr);
    CTreeListItem* inbox = add(right, u"Inbox", nullptr);
    for (CTreeListItem* item : {orders, year, customers, left.GetChildItem(customers)})
        left.Expand(item, TLE_EXPAND);
    driver.Settle();
    tls::ExpectTreeListPicture("e2e-built", scene.Owner());
    scene.heard.clear();

    // The header: Name widened by 30, Note moved before Value.
    const HWND header = left.GetHeaderCtrl()->m_hWnd;
    driver.Drag(header, CPoint(120, 6), header, CPoint(150, 6));
    driver.Drag(header, CPoint(150 + 70 + 30, 6), header, CPoint(150 + 2, 6));
    driver.Settle();
    tls::ExpectTreeListPicture("e2e-columns", scene.Owner());

    // Two cells of Jan, Tab between them (Note now comes before Value).
    driver.Click(left.m_hWnd, scene.CellPoint(left, jan, 2), false);
    driver.Key(VK_RETURN, "Return");
    driver.Type("x");
    driver.Key(VK_TAB, "Tab");
    driver.Type("31");
    driver.Key(VK_RETURN, "Return");
    // Orders ticked by its box.
    CRect row;
    left.GetItemRect(orders, &row);
    driver.Click(left.m_hWnd, CPoint(row.left + 2 + 16 + 8, row.top + row.Height() / 2), false);
    driver.Settle();
    tls::ExpectTreeListPicture("e2e-edited", scene.Owner());

    // Jan and Feb dragged onto Inbox.
    driver.Click(left.m_hWnd, scene.CellPoint(left, jan, 0), false);
    driver.Click(left.m_hWnd, scene.CellPoint(left, feb, 0), true);
    driver.Drag(left.m_hWnd, scene.CellPoint(left, feb, 0), right.m_hWnd, scene.CellPoint(right, inbox, 0));
    driver.Settle();
    tls::ExpectTreeListPicture("e2e-dropped", scene.Owner());

    std::vector<std::string> log;
    for (const Heard& h : scene.heard) {
        const std::string side = h.from == left.m_hWnd ? "L" : "R";
        const auto name = names.find(h.item);
        std::string line = side + " " + std::to_string(h.code) + " " + (name != names.end() ? name->second : "-");
        if (h.source)
            line += h.source == &left ? " from L" : " from R";
        else
            line += " " + std::to_string(h.column);
        if (!log.empty() && log.back() == line && h.code == TLN_DRAG_OVER)
            continue;
        log.push_back(line);
    }
    EXPECT_EQ(CString(left.GetItemText(jan, 1)), CString(u"31"));
    EXPECT_EQ(CString(left.GetItemText(jan, 2)), CString(u"x"));
    EXPECT_EQ(left.GetCheck(orders), 1);
    EXPECT_EQ(left.GetCheck(feb), 1);
    EXPECT_EQ(left.GetColumnWidth(0), 150);
    EXPECT_EQ(left.GetColumnOrder(), (std::vector<int>{0, 2, 1}));
    return log;
}

const std::vector<std::string> kExpected = {
    // The two header drags send nothing. Jan's Note cell: a click (which
    // may begin a drag, ended on the clicked item), the editor, Tab to
    // Value committing Note, Enter committing the item.
    "L -450 Jan 2", "L -451 Jan 2", "L -456 - from L", "L -424 - from L", "L -459 Jan 2", "L -460 Jan 2",
    "L -420 Jan 2", "L -459 Jan 1", "L -460 Jan 1", "L -420 Jan 1", "L -421 Jan 0", "L -422 Jan 0",
    // Orders ticked; Jan made active (no selection change), Feb added.
    "L -427 Orders 0", "L -456 - from L", "L -424 - from L", "L -450 Feb 0", "L -451 Feb 0", "L -456 - from L",
    "L -424 - from L",
    // The drag: over its own control first, then onto Inbox.
    "L -456 - from L", "L -423 - from L", "L -424 - from L", "R -423 - from L", "R -425 Inbox from L",
    "R -424 - from L", "R -426 Inbox from L",
};

class TreeListEndToEnd : public TiTreeListTest {};

TEST_F(TreeListEndToEnd, AUserBuildsEditsTicksAndDragsBetweenTwoControls)
{
    Scene scene(kStyle, 300, 180, true);
    HeadlessDriver driver;
    EXPECT_EQ(Road(scene, driver), kExpected);
}

TEST(TreeListDisplay, TheSameRoadWithXInput)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    Scene scene(kStyle, 300, 180, true);
    XDriver driver(scene.Owner());
    PumpFor(scene.Owner(), 600);  // mapped and placed
    EXPECT_EQ(Road(scene, driver), kExpected);
}

// The drawn scroll bar with real X input: ten thousand rows, the thumb
// dragged to the middle of its shaft shows the rows about 5,000 (within a
// page), and each click on an arrow moves one row.
TEST(TreeListDisplay, TheThumbAndTheArrowsWithXInput)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    Scene scene(TLC_HEADER, 300, 401);
    CTreeListCtrl& list = scene.List();
    tls::FillRows(list, 10000, 200);
    XDriver driver(scene.Owner());
    PumpFor(scene.Owner(), 600);  // mapped and placed
    const int page = tls::VerticalPage(list);
    const CRect shaft = list.ScrollShaft(SB_VERT);
    const CRect thumb = list.ScrollThumb(SB_VERT);
    ASSERT_FALSE(thumb.IsRectEmpty());
    const int grab = thumb.Height() / 2;
    const int room = shaft.Height() - thumb.Height();
    driver.Drag(list.m_hWnd, CPoint(thumb.CenterPoint().x, thumb.top + grab), list.m_hWnd,
                CPoint(thumb.CenterPoint().x, shaft.top + room / 2 + grab));
    // A pixel of thumb is worth about 29 rows: the middle pixel lies
    // within a page of row 5,000 when the shaft has one.
    EXPECT_NEAR(list.GetTopIndex(), 5000, room % 2 ? page + (10000 - page) / room : page);
    const int top = list.GetTopIndex();
    driver.Click(list.m_hWnd, list.ScrollArrow(SB_VERT, true).CenterPoint(), false);
    EXPECT_EQ(list.GetTopIndex(), top + 1);
    driver.Click(list.m_hWnd, list.ScrollArrow(SB_VERT, true).CenterPoint(), false);
    EXPECT_EQ(list.GetTopIndex(), top + 2);
    driver.Click(list.m_hWnd, list.ScrollArrow(SB_VERT, false).CenterPoint(), false);
    EXPECT_EQ(list.GetTopIndex(), top + 1);
}

}  // namespace TreeListEndToEndTest

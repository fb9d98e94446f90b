// The tree-list tests' scene (see the header).
#include "TiTreeListScene.h"

#include "tests/TiHostWindow.h"
#include "tests/TiScenes.h"

#include "lumdesignkit/controls/treelist/TreeListPaint.h"

#include "lummfc/window/CPaintDC.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"


namespace ti_treelist_scene {

// Builds the window setting for tree-list tests and reads back what the controls did. A Scene
// places one or two lists in an owner window, whose WindowProc turns each WM_NOTIFY into a logged
// entry and returns the hook's answer, or 0 without one. This function decides which record layout
// that entry is read from. The helpers below simulate input, mostly pumping afterwards so that
// effects have arrived before a test checks them, and read pixels from composed pictures.
bool IsDropCode(int code)
{
    return code == TLN_DRAG_ENTER || code == TLN_DRAG_LEAVE || code == TLN_DRAG_OVER || code == TLN_DROP ||
           code == TLN_BEGIN_DRAG;
}

LRESULT Scene::OwnerWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        Heard heard;
        heard.from = header->hwndFrom;
        heard.code = static_cast<int>(header->code);
        if (IsDropCode(heard.code)) {
            const auto* record = reinterpret_cast<const NMTREELISTDROP*>(lParam);
            heard.item = record->pItem;
            heard.source = record->pSource;
        } else {
            // The two record types differ, so each branch fills only its own fields: drop entries
            // keep column 0, and the others keep a null source.
            const auto* record = reinterpret_cast<const NMTREELIST*>(lParam);
            heard.item = record->pItem;
            heard.column = record->iCol;
        }
        // The log gets a copy and the hook gets the local entry, so a hook may clear the log
        // without losing what it was handed.
        m_scene->heard.push_back(heard);
        return m_scene->answer ? m_scene->answer(heard) : 0;
    }
    if (message == WM_PAINT) {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        // A plain fill gives pictures a defined background around the lists.
        dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

Scene::Scene(DWORD style, int width, int height, bool second, DWORD windowStyle)
{
    // Margins and gap are 10 pixels each: two lists 300 wide need 10 + 300 + 10 + 300 + 10 = 630,
    // and the second starts at x = 320.
    const int ownerWidth = second ? 2 * width + 30 : width + 20;
    m_ownerWindow.CreateEx(0, nullptr, u"owner", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, ownerWidth, height + 20),
                           nullptr, 0);
    m_list = std::make_unique<CTreeListCtrl>();
    m_list->Create(windowStyle, CRect(10, 10, 10 + width, 10 + height), &m_ownerWindow, 1001);
    m_list->SetStyle(style);
    if (second) {
        m_other = std::make_unique<CTreeListCtrl>();
        m_other->Create(windowStyle, CRect(20 + width, 10, 20 + 2 * width, 10 + height), &m_ownerWindow, 1002);
        m_other->SetStyle(style);
    }
    Pump();
}

Scene::~Scene()
{
    // Both lists are destroyed while their parent window still exists; resetting m_other does
    // nothing when there was no second list.
    m_list.reset();
    m_other.reset();
    m_ownerWindow.DestroyWindow();
    Pump();
}

std::string Scene::Codes() const
{
    std::string out;
    for (const Heard& h : heard) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(h.code);
    }
    return out;
}

void Scene::AddColumns(CTreeListCtrl& list)
{
    list.InsertColumn(u"Name", 0x00104144, 120);
    list.InsertColumn(u"Value", 0x00104144, 100);
    list.SetColumnModify(0, 1);
    list.SetColumnModify(1, 1);
}

CPoint Scene::CellPoint(CTreeListCtrl& list, CTreeListItem* item, int column)
{
    CRect rect;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_TRUE(list.GetItemRect(item, column, &rect, TRUE));
    // At most 10 pixels in from the left, or half the width of a narrow cell: 120 wide gives 10,
    // 12 wide gives 6.
    return CPoint(rect.left + std::min(10, rect.Width() / 2), rect.top + rect.Height() / 2);
}

void FillRows(CTreeListCtrl& list, int count, int columnWidth)
{
    list.InsertColumn(u"A", 0x00104144, columnWidth);
    // Holding redraw also holds the layout, so thousands of rows cost one layout at the release
    // instead of one per insertion.
    list.CWnd::SetRedraw(FALSE);
    for (int i = 0; i < count; ++i)
        list.InsertItem(u"row");
    list.CWnd::SetRedraw(TRUE);
}

int VerticalPage(CTreeListCtrl& list)
{
    SCROLLINFO v{};
    // GetScrollInfo needs the size set beforehand; the zeroed record makes the page 0 if the call
    // fills nothing in.
    v.cbSize = sizeof v;
    v.fMask = SIF_ALL;
    ::GetScrollInfo(list.m_hWnd, SB_VERT, &v);
    return static_cast<int>(v.nPage);
}

void Pump()
{
    TiPumpMessages();
}

void ClickAt(HWND hwnd, CPoint client, UINT modifiers)
{
    TiScenes::ClickAt(hwnd, client, modifiers);
    Pump();
}

void DoubleClickAt(HWND hwnd, CPoint client)
{
    TiScenes::DoubleClickAt(hwnd, client);
    Pump();
}

void MoveTo(HWND hwnd, CPoint client)
{
    // The simulated mouse takes screen coordinates, while callers pass client ones.
    POINT at = client;
    ::ClientToScreen(hwnd, &at);
    plat::headless::MouseMove(at.x, at.y);
    Pump();
}

void Press(UINT key, UINT modifiers)
{
    TiScenes::Press(key, modifiers);
}

void Type(const std::u16string& text)
{
    TiScenes::Type(text);
}

plat::headless::Image Picture(HWND window, std::initializer_list<HWND> popups)
{
    return TiScenes::ComposeWithPopups(window, popups);
}

COLORREF PixelAt(const plat::headless::Image& image, HWND window, HWND of, int x, int y)
{
    POINT at{x, y};
    ::MapWindowPoints(of, window, &at, 1);
    // A point outside the picture gives CLR_INVALID, which no RGB value equals, instead of reading
    // past the buffer.
    if (at.x < 0 || at.y < 0 || at.x >= image.width || at.y >= image.height)
        return CLR_INVALID;
    // Four bytes a pixel, rows from the top without padding: in a picture 320 wide, (15, 13) is
    // pixel 13 * 320 + 15 = 4175, at byte 16700. The bytes are stored blue, green, red, so RGB
    // takes them in reverse.
    const uint8_t* px = &image.bgra[(static_cast<size_t>(at.y) * static_cast<size_t>(image.width) + at.x) * 4];
    return RGB(px[2], px[1], px[0]);
}

void ExpectTreeListPicture(const std::string& name, HWND window, std::initializer_list<HWND> popups)
{
    TiScenes::ExpectPictureIn(Picture(window, popups), std::string(LUM_DESIGNKIT_SCENES) + "/treelist",
                              "lumdesignkit-treelist-", name);
}

void TiTreeListTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
    // This switch is set apart from the two resets, and TearDown sets it again, so a test that
    // turns it off does not affect the next.
    SetTreeListLayeredAvailable(true);
}

void TiTreeListTest::TearDown()
{
    SetTreeListLayeredAvailable(true);
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace ti_treelist_scene

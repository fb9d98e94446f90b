// The commands page: categories gathered from menus, and the commands of
// the chosen category.
#include "lumuikit/commandbars/CXTPCustomizeCommandsPage.h"

#include "commandbars/CustomizeTables_p.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControlButton.h"
#include "lumuikit/commandbars/CXTPCustomizeSheet.h"
#include "lumuikit/resources/KitResources.h"
#include "lummfc/controls/CMenu.h"

#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdlib>

// Gathers named categories of commands from menus, shows them in two linked lists and turns a
// command dragged out of the second into a button on a bar. The Insert methods fill m_categories
// before the dialog exists; OnInitDialog lists the names, and choosing one refills the second list
// through FillCommands. A row carries its command id as item data, which a drop reads back. The
// command list only tracks the mouse: a release after a drag passes the screen point to the page,
// which finds the bar and offers it the button.
LUM_IMPLEMENT_DYNAMIC(CXTPCustomizeCommandsPage, CXTPPropertyPage)

// ---- the commands list ----

LUM_BEGIN_MESSAGE_MAP(CXTPCustomizeCommandList, CListBox)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_CAPTURECHANGED()
LUM_END_MESSAGE_MAP()

namespace {

// How far the pointer moves with the button down before a drag begins.
constexpr int kDragDistance = 4;

}  // namespace

void CXTPCustomizeCommandList::OnLButtonDown(UINT, CPoint point)
{
    // The list selects and takes the capture first.
    Default();
    // Set after the default handling, so nothing the list does while taking the press can clear
    // the new state through OnCaptureChanged.
    m_bPressed = true;
    m_bDragging = false;
    m_ptPress = point;
}

void CXTPCustomizeCommandList::OnMouseMove(UINT, CPoint point)
{
    // The distance has to be exceeded on one axis: from a press at (10, 10), a move to (14, 14) is
    // still a click, while (15, 10) starts a drag.
    if (m_bPressed && !m_bDragging &&
        (std::abs(point.x - m_ptPress.x) > kDragDistance || std::abs(point.y - m_ptPress.y) > kDragDistance))
        m_bDragging = true;
    // While dragging the selection stays on the command being dragged.
    if (!m_bDragging)
        Default();
}

void CXTPCustomizeCommandList::OnLButtonUp(UINT, CPoint point)
{
    // Read before Default, because the list gives up its capture there and the WM_CAPTURECHANGED
    // that follows runs OnCaptureChanged, which clears m_bDragging. Testing the member afterwards
    // would lose the drop.
    const bool dropped = m_bDragging;
    m_bPressed = false;
    m_bDragging = false;
    Default();
    if (dropped && m_pPage != nullptr) {
        ClientToScreen(&point);
        m_pPage->DropSelectedCommand(point);
    }
}

void CXTPCustomizeCommandList::OnCaptureChanged(CWnd*)
{
    // Losing the capture ends a drag with no drop.
    m_bPressed = false;
    m_bDragging = false;
    Default();
}

// ---- the page ----

LUM_BEGIN_MESSAGE_MAP(CXTPCustomizeCommandsPage, CXTPPropertyPage)
    LUM_ON_CONTROL(LBN_SELCHANGE, lumuikit::kIdCategoryList, OnCategoryChanged)
LUM_END_MESSAGE_MAP()

namespace {

// A menu caption as the lists show it: no mnemonic marks ("&&" stays one
// "&"), nothing from the accelerator's tab on.
CString PlainCaption(const CString& caption)
{
    // "&Save\tCtrl+S" gives "Save" and "R&&D" gives "R&D"; a lone "&" at the end is dropped.
    CString plain;
    const int length = caption.GetLength();
    for (int i = 0; i < length; ++i) {
        const char16_t c = caption[i];
        if (c == u'\t')
            break;
        if (c == u'&') {
            if (i + 1 < length && caption[i + 1] == u'&') {
                plain += u'&';
                ++i;
            }
            continue;
        }
        plain += c;
    }
    return plain;
}

CString ItemCaption(const CMenu& menu, int nPos)
{
    CString caption;
    menu.GetMenuString(static_cast<UINT>(nPos), caption, MF_BYPOSITION);
    return PlainCaption(caption);
}

// Every command of the menu and its popups, in menu order.
void CollectCommands(const CMenu& menu, std::vector<CXTPCustomizeCategory::Command>& out, int depth = 0)
{
    // Menus are outside tables; a popup nested past any sane depth stops.
    constexpr int kMaxDepth = 16;
    // The first menu passed in counts as depth 0, so depths 0 to 16 are read and anything deeper
    // is left out without an error.
    if (depth > kMaxDepth)
        return;
    const int count = static_cast<int>(menu.GetMenuItemCount());
    for (int pos = 0; pos < count; ++pos) {
        if (CMenu* sub = menu.GetSubMenu(pos)) {
            CollectCommands(*sub, out, depth + 1);
            continue;
        }
        // A separator reports id 0, and -1 stands for an item with no command id of its own;
        // neither is listed.
        const UINT id = menu.GetMenuItemID(pos);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;
        out.push_back({id, ItemCaption(menu, pos)});
    }
}

bool Listed(const std::vector<CXTPCustomizeCategory::Command>& commands, UINT id)
{
    return std::any_of(commands.begin(), commands.end(), [id](const auto& c) { return c.nID == id; });
}

}  // namespace

CXTPCustomizeCommandsPage::CXTPCustomizeCommandsPage(CXTPCustomizeSheet* pSheet)
    : CXTPPropertyPage(lumuikit::kIdCommandsPage), m_pSheet(pSheet)
{
    lumuikit::RegisterCustomizeTable(lumuikit::kIdCommandsPage);
    m_lstCommands.m_pPage = this;
}

CXTPCustomizeCommandsPage::~CXTPCustomizeCommandsPage() = default;

void CXTPCustomizeCommandsPage::DoDataExchange(CDataExchange* pDX)
{
    CXTPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, lumuikit::kIdCategoryList, m_lstCategories);
    DDX_Control(pDX, lumuikit::kIdCommandList, m_lstCommands);
}

BOOL CXTPCustomizeCommandsPage::OnInitDialog()
{
    CXTPPropertyPage::OnInitDialog();
    // Extra width is split 40 to 60: if the page grows by 100 pixels, the categories list gains
    // 40, and the commands list moves right by 40 and gains 60.
    SetResize(lumuikit::kIdCategoryList, CXTPResizePoint(0, 0), CXTPResizePoint(0.4f, 1));
    SetResize(lumuikit::kIdCommandList, CXTPResizePoint(0.4f, 0), CXTPResizePoint(1, 1));
    // A row's position is later used as an index into m_categories, so the list has to keep the
    // names in the order they are added.
    for (const CXTPCustomizeCategory& category : m_categories)
        m_lstCategories.AddString(category.strName);
    if (!m_categories.empty()) {
        // SetCurSel sends no LBN_SELCHANGE, so the commands of the first category are filled in
        // directly.
        m_lstCategories.SetCurSel(0);
        FillCommands(0);
    }
    return TRUE;
}

const CXTPCustomizeCategory* CXTPCustomizeCommandsPage::GetCategory(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCategoryCount() ? &m_categories[static_cast<size_t>(nIndex)] : nullptr;
}

int CXTPCustomizeCommandsPage::FindCategory(LPCWSTR lpszName) const
{
    for (int i = 0; i < GetCategoryCount(); ++i)
        if (lpszName != nullptr && m_categories[static_cast<size_t>(i)].strName == lpszName)
            return i;
    return -1;
}

// Finds the category or appends an empty one. The reference points into m_categories, and a later
// call can move that vector's storage, so callers finish with it before asking for another
// category.
CXTPCustomizeCategory& CXTPCustomizeCommandsPage::CategoryNamed(const CString& name)
{
    const int at = FindCategory(name);
    if (at >= 0)
        return m_categories[static_cast<size_t>(at)];
    m_categories.push_back({name, {}});
    return m_categories.back();
}

BOOL CXTPCustomizeCommandsPage::InsertCategories(UINT nIDResource)
{
    CMenu menu;
    if (!menu.LoadMenu(nIDResource))
        return FALSE;
    const int count = static_cast<int>(menu.GetMenuItemCount());
    for (int pos = 0; pos < count; ++pos) {
        CMenu* popup = menu.GetSubMenu(pos);
        if (popup == nullptr)
            continue;
        std::vector<CXTPCustomizeCategory::Command> commands;
        CollectCommands(*popup, commands);
        CXTPCustomizeCategory& category = CategoryNamed(ItemCaption(menu, pos));
        // Ids are checked against the category as it grows, so one repeated within the same popup
        // is dropped too, and the caption met first is kept.
        for (auto& command : commands)
            if (!Listed(category.commands, command.nID))
                category.commands.push_back(std::move(command));
    }
    menu.DestroyMenu();
    return TRUE;
}

BOOL CXTPCustomizeCommandsPage::InsertAllCommandsCategory(UINT nIDCategory)
{
    // Built apart from m_categories, since CategoryNamed may append to that vector and must not do
    // so during the walk. Entries with id 0 name menus and stay out. From {1 Open, 2 Save} and {2
    // Save, 3 Copy} the result is Copy, Open, Save.
    std::vector<CXTPCustomizeCategory::Command> all;
    for (const CXTPCustomizeCategory& category : m_categories)
        for (const auto& command : category.commands)
            if (command.nID != 0 && !Listed(all, command.nID))
                all.push_back(command);
    std::stable_sort(all.begin(), all.end(),
                     [](const auto& a, const auto& b) { return a.strCaption.Compare(b.strCaption) < 0; });
    // The contents are replaced, not extended, so a second call also picks up categories inserted
    // since the first.
    CategoryNamed(lumuikit::LoadKitString(nIDCategory)).commands = std::move(all);
    return TRUE;
}

BOOL CXTPCustomizeCommandsPage::InsertBuiltInMenus(UINT nIDResource, UINT nIDCategory)
{
    CMenu menu;
    if (!menu.LoadMenu(nIDResource))
        return FALSE;
    CXTPCustomizeCategory& category = CategoryNamed(lumuikit::LoadKitString(nIDCategory));
    const int count = static_cast<int>(menu.GetMenuItemCount());
    for (int pos = 0; pos < count; ++pos)
        if (menu.GetSubMenu(pos) != nullptr)
            category.commands.push_back({0, ItemCaption(menu, pos)});
    menu.DestroyMenu();
    return TRUE;
}

BOOL CXTPCustomizeCommandsPage::InsertNewMenuCategory(UINT nIDCategory)
{
    const CString name = lumuikit::LoadKitString(nIDCategory);
    CXTPCustomizeCategory& category = CategoryNamed(name);
    if (category.commands.empty())
        category.commands.push_back({0, name});
    return TRUE;
}

void CXTPCustomizeCommandsPage::FillCommands(int nCategory)
{
    m_lstCommands.ResetContent();
    if (const CXTPCustomizeCategory* category = GetCategory(nCategory))
        for (const auto& command : category->commands) {
            // AddString returns the row the text landed in, so the id stays with its caption even
            // in a list that sorts.
            const int item = m_lstCommands.AddString(command.strCaption);
            m_lstCommands.SetItemData(item, command.nID);
        }
}

void CXTPCustomizeCommandsPage::OnCategoryChanged()
{
    FillCommands(m_lstCategories.GetCurSel());
}

CXTPCommandBar* CXTPCustomizeCommandsPage::CommandBarFromPoint(CPoint ptScreen) const
{
    CXTPCommandBars* bars = m_pSheet != nullptr ? m_pSheet->GetCommandBars() : nullptr;
    if (bars == nullptr)
        return nullptr;
    // Where bars overlap, the first one in list order wins.
    for (int i = 0; i < bars->GetCount(); ++i) {
        CXTPCommandBar* bar = bars->GetAt(i);
        CRect place;
        if (bar == nullptr || bar->GetSafeHwnd() == nullptr || !bar->IsWindowVisible())
            continue;
        bar->GetWindowRect(&place);
        if (place.PtInRect(ptScreen))
            return bar;
    }
    return nullptr;
}

BOOL CXTPCustomizeCommandsPage::DropCommand(UINT nID, LPCWSTR lpszCaption, CPoint ptScreen)
{
    CXTPCommandBar* bar = CommandBarFromPoint(ptScreen);
    if (nID == 0 || bar == nullptr || !bar->IsCustomizable())
        return FALSE;
    auto* button = new CXTPControlButton;
    button->SetID(static_cast<int>(nID));
    button->SetCaption(lpszCaption);
    CPoint ptBar = ptScreen;
    bar->ScreenToClient(&ptBar);
    DWORD effect = 0;
    bar->OnCustomizeDrop(button, effect, ptBar, ptBar);
    // Gives back the reference the button was created with, whether or not the bar took it. From
    // here the button lives only through references held elsewhere, so it is not touched again.
    button->InternalRelease();
    if (effect == 0)
        return FALSE;
    bar->DelayLayout();
    // m_pSheet needs no test here: CommandBarFromPoint returns a bar only when the sheet and its
    // command bars exist.
    m_pSheet->GetCommandBars()->RecalcFrameLayout();
    return TRUE;
}

void CXTPCustomizeCommandsPage::DropSelectedCommand(CPoint ptScreen)
{
    const int item = m_lstCommands.GetCurSel();
    if (item < 0)
        return;
    CString caption;
    m_lstCommands.GetText(item, caption);
    DropCommand(static_cast<UINT>(m_lstCommands.GetItemData(item)), caption, ptScreen);
}

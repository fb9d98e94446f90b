// The pane table, the factory registry, the empty pane and the manager's
// arrangements.
#include "lumide/panes/CQDPaneManager.h"

#include "lumide/resources/IdeResources.h"
#include "lumuikit/docking/CXTPDockingPane.h"
#include "lumuikit/docking/CXTPDockingPaneContainers.h"
#include "lumuikit/docking/CXTPDockingPaneLayout.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace lumide {

namespace {

constexpr int kLeft = xtpPaneDockLeft;
constexpr int kRight = xtpPaneDockRight;
constexpr int kBottom = xtpPaneDockBottom;

// The map is built on the first call, so a factory can be registered from another file's static
// initialiser whatever the initialisation order.
std::map<UINT, PaneFactory>& Factories()
{
    static std::map<UINT, PaneFactory> factories;
    return factories;
}

// The bottom group; the others are the left and right rows of the table.
const UINT kBottomGroup[] = {3903, 3910, 3906, 3907, 3905, 3908, 3909, 3912, 3911, 3920};
// The panes the hide-all toggle folds away (3914 has no pane: skipped).
const int kHideAllList[] = {3901, 3902, 3903, 3906, 3907, 3910, 3904, 3905,
                            3908, 3909, 3911, 3912, 3914, 3915, 3919, 3920};

}  // namespace

// The order of the left and right rows is the order in which SetupPanes creates those panes; the
// bottom ones follow kBottomGroup instead. The id is the key: 3906 and 3907 share template 145 and
// one class name, so neither of those can identify a pane.
const std::vector<PaneInfo>& PaneTable()
{
    static const std::vector<PaneInfo> table = {
        {3901, u"Project Explorer", 133, "CBarProject", kLeft},
        {3916, u"Image Preview", 314, "CBarImageView", kLeft},
        {3904, u"Toolbox", 111, "CQDCompToolBox", kRight},
        {3902, u"Properties", 134, "CBarProperty", kRight},
        {3915, u"Style Property Editor", 1059, "CBarStyleProperty", kRight},
        {3917, u"Animation Editor", 374, "CBarAnimation", kRight},
        {3919, u"Query Editor", 413, "CBarQuery", kRight},
        {3918, u"Dataset Contents Editor", 1761, "CBarDataset", kRight},
        {3903, u"Output", 135, "CBarMessage", kBottom},
        {3910, u"Global Bookmark", 1025, "CBarBookmark", kBottom},
        {3906, u"Find Results 1", 145, "CBarFindResult", kBottom},
        {3907, u"Find Results 2", 145, "CBarFindResult", kBottom},
        {3905, u"Debug", 144, "CBarDebug", kBottom},
        {3908, u"Variables", 147, "CBarDebugVariable", kBottom},
        {3909, u"Watch", 148, "CBarDebugWatch", kBottom},
        {3912, u"Call Stack", 1053, "CBarCallStack", kBottom},
        {3911, u"Breakpoints", 1052, "CBarBreakpoint", kBottom},
        {3920, u"Query Result", 414, "CBarQueryResult", kBottom},
    };
    return table;
}

const PaneInfo* FindPaneInfo(UINT id)
{
    for (const PaneInfo& info : PaneTable())
        if (info.id == id)
            return &info;
    return nullptr;
}

// A second registration for an id replaces the first. It affects only windows still to be made,
// since AttachPaneWindow reuses a window it already holds.
void RegisterPaneFactory(UINT id, PaneFactory factory)
{
    Factories()[id] = std::move(factory);
}

// Windows the factory has already made stay; a pane whose window is still to be made gets the
// empty pane instead.
void RemovePaneFactory(UINT id)
{
    Factories().erase(id);
}

bool HasPaneFactory(UINT id)
{
    return Factories().count(id) != 0;
}

}  // namespace lumide

using lumide::PaneInfo;

LUM_IMPLEMENT_DYNAMIC(CQDEmptyPane, CQDPane)

CQDEmptyPane::CQDEmptyPane(const PaneInfo& info)
    : CQDPane(info.templateId, nullptr), m_nPaneID(info.id), m_strCaption(info.caption),
      m_strClassName(CString::FromUtf8(info.className))
{
}

CQDEmptyPane::~CQDEmptyPane() = default;

// The dialog template is built in memory and has no controls, so the placeholder does not depend
// on the dialog resource named in the pane table.
BOOL CQDEmptyPane::CreateEmpty(CWnd* parent)
{
    DialogTemplate face;
    face.caption = m_strCaption.str();
    face.style = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL;
    face.cx = 100;
    face.cy = 100;
    return CreateIndirect(&face, parent);
}

CQDPaneManager::CQDPaneManager() = default;

CQDPaneManager::~CQDPaneManager()
{
    // The windows go before the manager's panes that show them.
    for (Made& made : m_windows)
        if (made.window && ::IsWindow(made.window->GetSafeHwnd()))
            made.window->DestroyWindow();
}

// The panes' 16-pixel icons from PNG 130, one a pane in this order; the
// picture must hold exactly 19, or no pane gets one.
void CQDPaneManager::SetPaneIcons()
{
    // Icons are matched by position. 3921 has no row in the pane table but holds its place:
    // without it 3916 would take the wrong picture, and the expected width would drop from 304 to
    // 288 pixels.
    static constexpr UINT kIconPanes[] = {3901, 3902, 3903, 3905, 3906, 3907, 3910, 3908, 3909, 3904,
                                          3911, 3912, 3917, 3915, 3918, 3919, 3920, 3921, 3916};
    constexpr int kCount = static_cast<int>(std::size(kIconPanes));
    // The resources must be registered before the lookup below, which searches the registered
    // modules.
    lumide::RegisterIdeResources();
    const lummfc::ResourceBlock* block =
        lummfc::FindResourceBlockInModules(u"PNG", MAKEINTRESOURCEW(lumide::kIdPaneIcons));
    CBitmap icons;
    if (block == nullptr || !icons.LoadFromMemory(block->data, block->size) || icons.GetWidth() != 16 * kCount ||
        icons.GetHeight() != 16)
        return;
    GetImageManager()->SetIcons(icons, kIconPanes, kCount, CSize(16, 16));
}

// Panes are created before LoadLayout because the built-in arrangement only moves panes that exist
// and skips missing ids. The animation editor is destroyed last, after LoadLayout has had the
// chance to make its window; that window stays in m_windows for OnShowPane to reuse.
void CQDPaneManager::SetupPanes()
{
    SetPaneIcons();
    // Left and right rows, then the bottom group, each stopping at its
    // first failure.
    for (const PaneInfo& info : lumide::PaneTable())
        if (info.side != xtpPaneDockBottom && !CreatePaneIfMissing(static_cast<int>(info.id), info.side, 0))
            break;
    for (UINT id : lumide::kBottomGroup)
        if (!CreatePaneIfMissing(static_cast<int>(id), xtpPaneDockBottom, 0))
            break;
    LoadLayout(m_nLayout);
    // The animation editor has no place in any arrangement.
    DestroyPane(3917);
}

// An existing pane counts as success and is not moved or retitled. A neighbour id without a pane,
// such as the 0 passed by the callers here, is handed on as null. A new pane whose id is not in
// the table is still created, but gets no title here.
BOOL CQDPaneManager::CreatePaneIfMissing(int id, int side, int neighbour)
{
    if (FindPane(id) != nullptr)
        return TRUE;
    CXTPDockingPane* pane = CreatePane(static_cast<UINT>(id), CRect(0, 0, 200, 200), side, FindPane(neighbour));
    if (pane == nullptr)
        return FALSE;
    if (const PaneInfo* info = lumide::FindPaneInfo(static_cast<UINT>(id)))
        pane->SetTitle(CString(info->caption));
    return TRUE;
}

// The pointer is borrowed: m_windows owns the window. Null means that none has been made for this
// id yet.
CWnd* CQDPaneManager::GetPaneWindow(UINT id) const
{
    for (const Made& made : m_windows)
        if (made.id == id)
            return made.window.get();
    return nullptr;
}

// The window comes from the first source that has one: the windows already made, the registered
// factory, then an empty placeholder. The result tells whether a window exists, not whether it was
// attached, so TRUE is also returned when the pane itself is missing.
BOOL CQDPaneManager::AttachPaneWindow(int id)
{
    const PaneInfo* info = lumide::FindPaneInfo(static_cast<UINT>(id));
    if (info == nullptr)
        return FALSE;
    CWnd* window = GetPaneWindow(info->id);
    if (window == nullptr) {
        std::unique_ptr<CWnd> made;
        auto& factories = lumide::Factories();
        if (auto found = factories.find(info->id); found != factories.end())
            made = found->second(*info);
        // A factory's dialog without a window is made from the pane's
        // template, parent the frame.
        if (auto* dialog = dynamic_cast<CDialog*>(made.get()); dialog && !::IsWindow(dialog->GetSafeHwnd()))
            dialog->Create(info->templateId, GetSite());
        // Reached when no factory is registered for the id or the factory returned null.
        if (made == nullptr) {
            auto empty = std::make_unique<CQDEmptyPane>(*info);
            if (!empty->CreateEmpty(GetSite()))
                return FALSE;
            made = std::move(empty);
        }
        // An object whose window could not be created is freed on this return and not remembered,
        // so a later call tries again.
        if (!::IsWindow(made->GetSafeHwnd()))
            return FALSE;
        // The raw pointer is taken before the move empties made. It stays valid as m_windows
        // grows, because only the owning pointers are relocated, not the window object.
        window = made.get();
        m_windows.push_back({info->id, std::move(made)});
    }
    // Runs for reused windows too, so a pane created again under the same id gets its old window
    // and contents back.
    if (CXTPDockingPane* pane = FindPane(id))
        pane->Attach(window);
    return TRUE;
}

// A failure at the project pane stops everything. Later failures end only their own group, and the
// toolbox is tried last whatever happened to the others.
void CQDPaneManager::AttachPaneWindows()
{
    if (!AttachPaneWindow(3901))
        return;
    for (int id : {3916, 3902, 3915, 3917, 3919, 3918})
        if (!AttachPaneWindow(id))
            break;
    for (UINT id : lumide::kBottomGroup)
        if (!AttachPaneWindow(static_cast<int>(id)))
            break;
    AttachPaneWindow(3904);
}

void CQDPaneManager::DockPaneById(int id, int side, int neighbour)
{
    if (CXTPDockingPane* pane = FindPane(id))
        DockPane(pane, side, FindPane(neighbour));
}

// Does nothing unless both panes exist. The target is shown again after the attachment so that it,
// and not the newcomer, is the front tab of the group.
void CQDPaneManager::AttachPaneToPane(int id, int target)
{
    CXTPDockingPane* pane = FindPane(id);
    CXTPDockingPane* to = FindPane(target);
    if (pane == nullptr || to == nullptr)
        return;
    AttachPane(pane, to);
    ShowPane(to, FALSE);
}

// Closed panes are left alone, so folding everything away never reopens one. The unfold call is a
// toggle, so it is made only for a pane that is hidden; on an open pane it would fold it.
void CQDPaneManager::SetPaneHiddenState(BOOL hide, int id)
{
    CXTPDockingPane* pane = FindPane(id);
    if (pane == nullptr || pane->IsClosed())
        return;
    if (hide && !pane->IsHidden())
        HidePane(pane);
    else if (!hide && pane->IsHidden())
        ToggleAutoHide(pane);
}

// One shared flag decides the direction, not each pane's own state. A pane the user had folded by
// hand is skipped by the first toggle, as it is hidden already, but the second toggle unfolds it
// with the rest.
void CQDPaneManager::ToggleAllPanesHidden()
{
    // Folding and unfolding can move the keyboard focus, so it is noted here and given back if
    // that window still exists.
    HWND focus = ::GetFocus();
    for (int id : lumide::kHideAllList)
        SetPaneHiddenState(!m_bAllHidden, id);
    m_bAllHidden = !m_bAllHidden;
    if (focus != nullptr && ::IsWindow(focus))
        ::SetFocus(focus);
}

void CQDPaneManager::OnShowPane(UINT id)
{
    // The animation editor is in no arrangement: asked for, it is made
    // again on the right, its window kept from the first set-up.
    if (id == kAnimationEditor && FindPane(static_cast<int>(id)) == nullptr &&
        CreatePaneIfMissing(static_cast<int>(id), xtpPaneDockRight, 0))
        AttachPaneWindow(static_cast<int>(id));
    ShowPane(static_cast<int>(id), TRUE);
    CXTPDockingPane* toolbox = id == 3904 && m_toolBoxState ? FindPane(3904) : nullptr;
    if (toolbox == nullptr)
        return;
    // The callback is asked on each showing of the toolbox, after the pane is visible. A state
    // other than 0 or 1 leaves the enabled setting as it was.
    const int state = m_toolBoxState();
    if (state == 1) {
        toolbox->SetEnabled(0);
        toolbox->SetEnabled(7);
    } else if (state == 0) {
        toolbox->SetEnabled(3);
    }
}

// Builds an arrangement from whatever state the panes are in. Every group is docked first and
// closed afterwards, so a pane that starts closed already has a place to open in. An unknown
// layout number changes nothing.
void CQDPaneManager::ResetLayout(int layout)
{
    if (layout != kNormalLayout && layout != kDebugLayout)
        return;
    DockPaneById(3901, xtpPaneDockLeft, 0);
    DockPaneById(3916, xtpPaneDockRight, 3901);
    ClosePane(3916);
    ShowPane(3901, FALSE);
    // 3902 has to be docked before the next loop, which adds three panes to it as tabs.
    for (int id : {3904, 3902, 3918})
        DockPaneById(id, xtpPaneDockRight, 0);
    for (int id : {3915, 3917, 3919})
        AttachPaneToPane(id, 3902);
    // Of the right-hand panes only 3902 stays open.
    for (int id : {3904, 3918, 3915, 3917, 3919})
        ClosePane(id);
    ShowPane(3902, FALSE);
    DockPaneById(3903, xtpPaneDockBottom, 0);
    for (UINT id : lumide::kBottomGroup)
        if (id != 3903)
            AttachPaneToPane(static_cast<int>(id), 3903);
    // The normal layout keeps only 3903 open at the bottom. The debug layout closes five of the
    // ten bottom panes, leaving 3903, 3905, 3908, 3909 and 3912, with 3905 in front.
    if (layout == kNormalLayout) {
        for (UINT id : lumide::kBottomGroup)
            if (id != 3903)
                ClosePane(static_cast<int>(id));
        ShowPane(3903, FALSE);
    } else {
        for (int id : {3910, 3906, 3907, 3911, 3920})
            ClosePane(id);
        ShowPane(3905, FALSE);
    }
}

namespace {

// Null marks a number that is neither layout; SaveLayout then writes nothing and LoadLayout skips
// the arranging.
const char16_t* LayoutName(int layout)
{
    if (layout == CQDPaneManager::kNormalLayout)
        return u"NormalLayout";
    if (layout == CQDPaneManager::kDebugLayout)
        return u"DebugLayout";
    return nullptr;
}

}  // namespace

void CQDPaneManager::SaveLayout(int layout)
{
    const char16_t* name = LayoutName(layout);
    if (name == nullptr)
        return;
    CXTPDockingPaneLayout saved(this);
    GetLayout(&saved);
    saved.Save(name);
}

// A saved arrangement is used if it loads, otherwise the built-in one. For an unknown number
// m_nLayout and the panes' places stay as they are, but windows are still attached.
void CQDPaneManager::LoadLayout(int layout)
{
    // Some forty pane moves; the windows follow the outcome once.
    const SyncHold hold(*this);
    if (const char16_t* name = LayoutName(layout)) {
        CXTPDockingPaneLayout saved(this);
        if (saved.Load(name))
            SetLayout(&saved);
        else
            ResetLayout(layout);
        m_nLayout = layout;
        RemoveLeftOverPanes();
    }
    // Attaching comes last so that it works on the final set of panes, including those a saved
    // arrangement brought back. Repeated loads make no duplicates, as windows already made are
    // reused.
    AttachPaneWindows();
}

// A restored arrangement can bring panes this manager does not use. Ids 3901 to 3913 and 3915 to
// 3920 are kept; 3914 and those outside that span are destroyed.
void CQDPaneManager::RemoveLeftOverPanes()
{
    for (int id = 0; id <= 4; ++id)
        if (FindPane(id) != nullptr)
            DestroyPane(id);
    for (CXTPDockingPane* pane : GetPaneList()) {
        const int id = pane->GetID();
        const bool known = (id >= 3901 && id <= 3913) || (id >= 3915 && id <= 3920);
        if (!known)
            DestroyPane(pane);
    }
}

// lParam is read as an action record only for XTP_DPN_ACTION, since other codes may carry
// something else. The base class is called in every case and comes last, so a veto on closing is
// already in the record when it is passed on.
LRESULT CQDPaneManager::NotifyOwner(UINT nCode, LPARAM lParam)
{
    auto* record = nCode == XTP_DPN_ACTION ? reinterpret_cast<XTP_DOCKINGPANE_ACTION*>(lParam) : nullptr;
    if (record != nullptr && record->pPane != nullptr) {
        if (record->action == xtpPaneActionActivated && m_onActivated) {
            m_onActivated(record->pPane);
        } else if (record->action == xtpPaneActionClosing) {
            // Only a window derived from CQDPane can refuse to close; a pane with another kind of
            // window, or with none, is not held back here.
            if (auto* pane = dynamic_cast<CQDPane*>(GetPaneWindow(UINT(record->pPane->GetID())));
                pane != nullptr && !pane->CanClosePane())
                record->bCancel = TRUE;
        } else if (record->action == xtpPaneActionPinned) {
            // A pinned pane stays on the side it was folded along.
            for (CXTPDockingPaneBase* at = record->pPane->GetContainer(); at != nullptr; at = at->GetContainer())
                if (at->GetType() == xtpPaneTypeAutoHidePanel) {
                    // The side is read from the auto-hide panel found by climbing the containers.
                    // The loop must end after docking, because the move changes the container
                    // chain it is walking.
                    DockPaneById(record->pPane->GetID(),
                                 static_cast<CXTPDockingPaneAutoHidePanel*>(at)->GetPosition(), 0);
                    break;
                }
        }
    }
    return CXTPDockingPaneManager::NotifyOwner(nCode, lParam);
}

// Toolbars: their child window in the frame's layout and their controls
// from toolbar tables, with the site's say over special controls.
#include "lumuikit/commandbars/CXTPToolBar.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/resources/KitResources.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"

// Builds a bar's controls from a list of command ids, where 0 marks a group break. SetButtons
// takes the list from code and LoadToolBar from an RT_TOOLBAR resource, and both go through
// BuildFromIds, which lets the owner site replace or adjust each control. m_nTableID and
// m_tableButtons record the source used last, each giving way to the other, and Reset builds the
// bar from it again.
LUM_IMPLEMENT_DYNCREATE(CXTPToolBar, CXTPCommandBar)

namespace {

// A toolbar table longer than this is damage, not a toolbar.
constexpr size_t kMaxTableButtons = 4096;

}  // namespace

CXTPToolBar::CXTPToolBar() = default;
CXTPToolBar::~CXTPToolBar() = default;

BOOL CXTPToolBar::CreateToolBar(DWORD dwStyle, CWnd* pParentWnd, UINT nID)
{
    if (!pParentWnd || !pParentWnd->GetSafeHwnd() || m_hWnd)
        return FALSE;
    const DWORD align = dwStyle & CBRS_ALIGN_ANY;
    // The bits are tested in this order, so a style with all of CBRS_ALIGN_ANY counts as bottom.
    // With no bit set the position is top, and CBRS_ALIGN_TOP is added below so that the style
    // agrees.
    m_barPosition = align & CBRS_ALIGN_BOTTOM  ? xtpBarBottom
                    : align & CBRS_ALIGN_LEFT  ? xtpBarLeft
                    : align & CBRS_ALIGN_RIGHT ? xtpBarRight
                                               : xtpBarTop;
    if (!CreateBar(dwStyle | (align ? 0 : CBRS_ALIGN_TOP), pParentWnd, nID, CRect(0, 0, 0, 0)))
        return FALSE;
    // A bar id set before creation is kept.
    if (!m_nBarID)
        m_nBarID = nID;
    EnableToolTips(TRUE);
    return TRUE;
}

BOOL CXTPToolBar::SetButtons(const UINT* pButtons, int nCount)
{
    if (nCount < 0 || (nCount > 0 && !pButtons))
        return FALSE;
    // Given by code, the ids replace any toolbar table as the bar's own.
    m_nTableID = 0;
    // The ids are copied for Reset, so the caller's array need not outlive the call. A count of 0
    // empties the bar and leaves Reset nothing to restore.
    m_tableButtons.assign(pButtons, pButtons + nCount);
    return BuildFromIds(pButtons, nCount);
}

BOOL CXTPToolBar::BuildFromIds(const UINT* pButtons, int nCount)
{
    m_pControls->RemoveAll();
    BOOL beginGroup = FALSE;
    CWnd* site = GetOwnerSite();
    for (int i = 0; i < nCount; ++i) {
        const UINT id = pButtons[i];
        if (id == 0) {
            // A 0 makes no control; it only marks the next one. For {0, 100, 0, 0, 101} the
            // leading 0 is ignored because the bar is still empty, the double 0 counts once, and
            // only 101 begins a group.
            beginGroup = GetControlCount() > 0;
            continue;
        }
        XTP_COMMANDBARS_CREATECONTROL create;
        create.hWndParent = m_hWnd;
        create.pCommandBar = this;
        // This is the place in the id list with zeros counted: in the list above 101 gets 4,
        // although it is the second control.
        create.nIndex = i;
        create.nID = id;
        create.bToolBar = TRUE;
        create.controlType = xtpControlButton;
        // SendMessage returns after the site has handled the request, so its changes to the
        // structure can be read at once. A control in pControl takes precedence over controlType.
        if (site && site->GetSafeHwnd())
            ::SendMessageW(site->GetSafeHwnd(), WM_XTP_CREATECONTROL, 0, reinterpret_cast<LPARAM>(&create));
        CXTPControl* control = create.pControl ? m_pControls->Add(create.pControl, static_cast<int>(id))
                                               : m_pControls->Add(create.controlType, static_cast<int>(id));
        // When the first Add yields nothing, the id falls back to a plain button.
        if (!control)
            control = m_pControls->Add(xtpControlButton, static_cast<int>(id));
        if (!create.strCaption.IsEmpty())
            control->SetCaption(create.strCaption);
        if (create.buttonStyle != xtpButtonAutomatic)
            control->SetStyle(create.buttonStyle);
        if (beginGroup)
            control->SetBeginGroup(TRUE);
        beginGroup = FALSE;
    }
    DelayLayout();
    return TRUE;
}

BOOL CXTPToolBar::LoadToolBar(UINT nIDResource, BOOL bLoadIcons)
{
    const lummfc::ResourceBlock* block = lummfc::FindResourceBlockInModules(RT_TOOLBAR, MAKEINTRESOURCEW(nIDResource));
    // For a toolbar table, size is used as the number of ids.
    if (!block || !block->data || block->size > kMaxTableButtons)
        return FALSE;
    m_nBarID = nIDResource;
    if (!BuildFromIds(static_cast<const UINT*>(block->data), static_cast<int>(block->size)))
        return FALSE;
    m_nTableID = nIDResource;
    m_bTableIcons = bLoadIcons;
    if (bLoadIcons)
        LoadTableIcons(nIDResource, static_cast<const UINT*>(block->data), static_cast<int>(block->size));
    m_tableButtons.clear();
    // A button's caption is its command string's short form, until set.
    if (CFrameWnd* frame = GetFrameSite()) {
        for (int i = 0; i < GetControlCount(); ++i) {
            CXTPControl* control = GetControl(i);
            // A control that already has a caption, for example one given by the site, is skipped
            // whole: its description and tooltip are left alone too.
            if (!control->GetCaption().IsEmpty())
                continue;
            CString prompt;
            frame->GetMessageString(static_cast<UINT>(control->GetID()), prompt);
            control->SetDescription(prompt);
            CString full;
            if (!full.LoadString(static_cast<UINT>(control->GetID())))
                continue;
            // The short form follows the line break: "Open a file\nOpen" gives "Open" as tooltip
            // and caption. Without a break the whole string serves for both.
            const int tip = full.Find(u'\n');
            control->SetTooltip(tip >= 0 ? full.Mid(tip + 1) : full);
            control->SetCaption(tip >= 0 ? full.Mid(tip + 1) : full);
        }
    }
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
    return TRUE;
}

void CXTPToolBar::LoadTableIcons(UINT nIDResource, const UINT* pButtons, int nCount)
{
    const lummfc::ResourceBlock* block = lummfc::FindResourceBlockInModules(RT_BITMAP, MAKEINTRESOURCEW(nIDResource));
    if (!block || !block->data || block->size == 0)
        return;
    // Group breaks are left out and the order is kept, so {100, 0, 101} becomes {100, 101}.
    std::vector<UINT> commands;
    for (int i = 0; i < nCount; ++i)
        if (pButtons[i] != 0)
            commands.push_back(pButtons[i]);
    // Decoded when a button first asks for its icon: a hidden bar's strip
    // costs nothing at start-up.
    CXTPCommandBars* bars = GetCommandBars();
    // A bar outside any command bars object uses the manager from XTPImageManager instead.
    CXTPImageManager* images = bars ? bars->GetImageManager() : XTPImageManager();
    images->SetIconsOnDemand(block->data, block->size, commands.data(), static_cast<int>(commands.size()));
}

void CXTPToolBar::Reset(BOOL bShowWarning)
{
    if (m_nTableID == 0 && m_tableButtons.empty())
        return;
    if (bShowWarning) {
        CString question;
        question.Format(lumuikit::LoadKitString(XTP_IDS_CONFIRM_RESETTOOLBAR).GetString(), GetTitle().GetString());
        // Any answer but OK leaves the bar as it is.
        if (MessageBox(question, nullptr, MB_OKCANCEL | MB_ICONWARNING) != IDOK)
            return;
    }
    // The bar id stays what the program made it; the table gives controls.
    const UINT barId = m_nBarID;
    const BOOL rebuilt = m_nTableID != 0 ? LoadToolBar(m_nTableID, m_bTableIcons)
                                         : BuildFromIds(m_tableButtons.data(), static_cast<int>(m_tableButtons.size()));
    // LoadToolBar sets m_nBarID to the table's id. A bar with id 5 built from table 9 would come
    // out as 9 without this line. It runs even when the rebuild failed.
    m_nBarID = barId;
    if (rebuilt && m_hWnd)
        RedrawBar();
}

BOOL CXTPToolBar::IsVisible() const
{
    return CXTPCommandBar::IsVisible();
}

void CXTPToolBar::SetVisible(BOOL bVisible)
{
    CXTPCommandBar::SetVisible(bVisible);
}

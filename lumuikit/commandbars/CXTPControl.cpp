// The control base: reference count, state, and the defaults of the
// virtual behaviour (a button's).
#include "lumuikit/commandbars/CXTPControl.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPropExchange.h"
#include "lumuikit/image/CXTPImageManager.h"

// Holds a control's state and passes what its bar must know up to the parent: setters that can
// change the size ask for a new layout, while enabling and checking ask only for a repaint.
// Without a parent the value is just stored. A click runs from OnClick through Execute, which
// stops disabled or hidden controls, to the virtual OnExecute, which hands the control to its bar.
// Measuring and drawing both go through the paint manager's DrawControl, told apart by its last
// argument.
LUM_IMPLEMENT_DYNCREATE(CXTPControl, CCmdTarget)

CXTPControl::CXTPControl() = default;
CXTPControl::~CXTPControl() = default;

CXTPImageManagerIcon* CXTPControl::GetImage(int nWidth) const
{
    // The control's own icon wins whatever width is asked for; nWidth counts only in the image
    // manager's lookup.
    if (m_pCustomIcon)
        return m_pCustomIcon.get();
    // With no icon id set this is the command id, so command 57 looks up image 57; if neither is
    // positive there is no image.
    const int id = GetIconId();
    if (id <= 0)
        return nullptr;
    CXTPCommandBars* bars = GetCommandBars();
    CXTPImageManager* images = bars ? bars->GetImageManager() : XTPImageManager();
    return images->GetImage(static_cast<UINT>(id), nWidth);
}

void CXTPControl::InternalRelease()
{
    // The count starts at 1 for the creator, so a control that was never shared goes at the first
    // release. Callers must not touch the control after giving back their reference.
    if (--m_nRefs <= 0)
        delete this;
}

void CXTPControl::SetCaption(LPCWSTR lpszCaption)
{
    // Null counts as an empty caption, so passing null to a control without a caption returns
    // below and costs no layout.
    CString caption = lpszCaption ? lpszCaption : u"";
    if (caption == m_strCaption)
        return;
    m_strCaption = caption;
    DelayLayoutParent();
}

void CXTPControl::SetCustomIcon(HICON hIcon)
{
    // The old icon goes first: after null, or when SetIcon fails, GetImage falls back to the icon
    // id.
    m_pCustomIcon.reset();
    if (hIcon != nullptr) {
        const CSize size = GetPaintManager()->m_szIcon;
        auto icon = std::make_unique<CXTPImageManagerIcon>(static_cast<UINT>(GetIconId()), size.cx, size.cy);
        if (icon->SetIcon(hIcon))
            m_pCustomIcon = std::move(icon);
    }
    DelayLayoutParent();
}

void CXTPControl::SetEnabled(BOOL bEnabled)
{
    // Any nonzero value becomes TRUE before the comparison, so passing 2 to an enabled control is
    // no change and causes no repaint.
    bEnabled = bEnabled ? TRUE : FALSE;
    if (bEnabled == m_bEnabled)
        return;
    m_bEnabled = bEnabled;
    RedrawParent();
}

void CXTPControl::SetChecked(BOOL bChecked)
{
    bChecked = bChecked ? TRUE : FALSE;
    if (bChecked == m_bChecked)
        return;
    m_bChecked = bChecked;
    RedrawParent();
}

void CXTPControl::SetVisible(BOOL bVisible)
{
    // Only the generic bit changes. A control that also carries xtpHideWrap stays hidden after
    // SetVisible(TRUE), because IsVisible wants no flag left at all.
    SetHideFlags(bVisible ? (m_dwHideFlags & ~DWORD(xtpHideGeneric)) : (m_dwHideFlags | xtpHideGeneric));
}

void CXTPControl::SetHideFlags(DWORD dwFlags)
{
    if (dwFlags == m_dwHideFlags)
        return;
    m_dwHideFlags = dwFlags;
    DelayLayoutParent();
}

void CXTPControl::SetBeginGroup(BOOL bBeginGroup)
{
    m_bBeginGroup = bBeginGroup ? TRUE : FALSE;
    DelayLayoutParent();
}

void CXTPControl::SetStyle(XTPButtonStyle style)
{
    m_buttonStyle = style;
    DelayLayoutParent();
}

void CXTPControl::SetWidth(int nWidth)
{
    // A negative width is stored as 0, which lets the control size itself: -5 gives 0.
    m_nWidth = nWidth < 0 ? 0 : nWidth;
    DelayLayoutParent();
}

void CXTPControl::SetHeight(int nHeight)
{
    m_nHeight = nHeight < 0 ? 0 : nHeight;
    DelayLayoutParent();
}

BOOL CXTPControl::GetSelected() const
{
    return m_pParent != nullptr && m_pParent->GetSelected() == this;
}

void CXTPControl::SetFocused(BOOL bFocused)
{
    if (!m_pParent)
        return;
    // The selection is kept by the bar, not here. Taking the focus away clears it only if this
    // control holds it, so a sibling's selection survives.
    if (bFocused)
        m_pParent->SetSelected(GetIndex(), TRUE);
    else if (GetSelected())
        m_pParent->SetSelected(-1);
}

BOOL CXTPControl::IsCustomizeMode() const
{
    CXTPCommandBars* bars = GetCommandBars();
    return bars != nullptr && bars->IsCustomizeMode();
}

CXTPCommandBars* CXTPControl::GetCommandBars() const
{
    return m_pParent ? m_pParent->GetCommandBars() : nullptr;
}

int CXTPControl::GetIndex() const
{
    // -1 stands for a control that is in no list.
    return m_pControls ? m_pControls->IndexOf(this) : -1;
}

CXTPPaintManager* CXTPControl::GetPaintManager() const
{
    return m_pParent ? m_pParent->GetPaintManager() : CXTPCommandBars::GetDefaultPaintManager();
}

void CXTPControl::DelayLayoutParent()
{
    if (m_pParent)
        m_pParent->DelayLayout();
}

void CXTPControl::RedrawParent()
{
    if (m_pParent)
        m_pParent->InvalidateControl(this);
}

CSize CXTPControl::GetSize(CDC* pDC)
{
    return GetPaintManager()->DrawControl(pDC, this, FALSE);
}

void CXTPControl::Draw(CDC* pDC)
{
    GetPaintManager()->DrawControl(pDC, this, TRUE);
}

void CXTPControl::OnClick(BOOL, CPoint)
{
    // In customise mode a click only marks the control as the one to drag; its command does not
    // run.
    if (IsCustomizeMode()) {
        if (CXTPCommandBars* bars = GetCommandBars())
            bars->SetDragControl(this);
        return;
    }
    Execute();
}

BOOL CXTPControl::OnLButtonDown(CPoint)
{
    return FALSE;
}

BOOL CXTPControl::OnSetPopup(BOOL)
{
    return FALSE;
}

BOOL CXTPControl::OnRButtonDown(CPoint)
{
    return FALSE;
}

void CXTPControl::CustomizeStartDrag(CPoint)
{
    // Dragging controls between bars belongs to the customise sheet; the
    // bars only remember which control the user took.
    if (CXTPCommandBars* bars = GetCommandBars())
        bars->SetDragControl(this);
}

BOOL CXTPControl::IsContainPopup(CXTPControlPopup*)
{
    return FALSE;
}

void CXTPControl::Copy(CXTPControl* pControl, BOOL)
{
    // The parent, list, rectangle, pressed state and reference count stay this control's own;
    // bRecursive has no effect at this level.
    if (!pControl || pControl == this)
        return;
    m_nId = pControl->m_nId;
    m_controlType = pControl->m_controlType;
    m_strCaption = pControl->m_strCaption;
    m_strTooltip = pControl->m_strTooltip;
    m_strDescription = pControl->m_strDescription;
    m_strParameter = pControl->m_strParameter;
    m_strShortcutText = pControl->m_strShortcutText;
    m_nTag = pControl->m_nTag;
    m_nIconId = pControl->m_nIconId;
    if (pControl->m_pCustomIcon) {
        // The ids are already copied by now, which SetCustomIcon needs since it builds the icon
        // under GetIconId. It keeps a copy of its own, so the temporary handle is destroyed here.
        HICON icon = pControl->m_pCustomIcon->CreateIcon(xtpImageNormal);
        SetCustomIcon(icon);
        if (icon)
            ::DestroyIcon(icon);
    }
    m_bEnabled = pControl->m_bEnabled;
    m_bChecked = pControl->m_bChecked;
    m_dwHideFlags = pControl->m_dwHideFlags;
    m_bBeginGroup = pControl->m_bBeginGroup;
    m_dwFlags = pControl->m_dwFlags;
    m_buttonStyle = pControl->m_buttonStyle;
    m_nWidth = pControl->m_nWidth;
    m_nHeight = pControl->m_nHeight;
    m_bTemporary = pControl->m_bTemporary;
    m_bWrap = pControl->m_bWrap;
    m_bDefaultItem = pControl->m_bDefaultItem;
}

void CXTPControl::DoPropExchange(CXTPPropExchange* pPX)
{
    // The enums travel through int copies, so that a loaded number can be checked before it is
    // cast back.
    int type = m_controlType;
    PX_Int(pPX, u"Type", type, xtpControlButton);
    PX_Int(pPX, u"Id", m_nId, 0);
    PX_String(pPX, u"Caption", m_strCaption);
    PX_String(pPX, u"Tooltip", m_strTooltip);
    PX_String(pPX, u"Description", m_strDescription);
    PX_String(pPX, u"Parameter", m_strParameter);
    PX_DWord(pPX, u"Flags", m_dwFlags, 0);
    PX_DWord(pPX, u"HideFlags", m_dwHideFlags, 0);
    PX_Bool(pPX, u"BeginGroup", m_bBeginGroup, FALSE);
    int style = m_buttonStyle;
    // "Style" and "Width" are left to derived controls (line buttons keep
    // their own values under those names).
    PX_Int(pPX, u"ButtonStyle", style, xtpButtonAutomatic);
    PX_Int(pPX, u"ControlWidth", m_nWidth, 0);
    PX_Int(pPX, u"IconId", m_nIconId, 0);
    if (pPX->IsLoading()) {
        // A type outside the range is ignored and the current one stays. SetType is virtual, so a
        // derived class can react to the loaded type.
        if (type >= xtpControlButton && type <= xtpControlRadioButton)
            SetType(static_cast<XTPControlType>(type));
        if (style >= xtpButtonAutomatic && style <= xtpButtonCaptionAndDescription)
            m_buttonStyle = static_cast<XTPButtonStyle>(style);
        // The wrap and scroll bits are dropped on loading, the others kept: a control saved with
        // the generic and wrap bits comes back with the generic one alone.
        m_dwHideFlags &= ~DWORD(xtpHideWrap | xtpHideScroll);
        // A width outside 0 to 4096 falls back to automatic sizing: 4096 is kept, 5000 becomes 0.
        if (m_nWidth < 0 || m_nWidth > 4096)
            m_nWidth = 0;
    }
}

void CXTPControl::OnExecute()
{
    if (m_pParent)
        m_pParent->OnExecute(this);
}

BOOL CXTPControl::OnHookKeyDown(UINT, LPARAM)
{
    return FALSE;
}

BOOL CXTPControl::IsFocusable() const
{
    return (m_dwFlags & xtpFlagSkipFocus) == 0;
}

void CXTPControl::OnCalcDynamicSize(DWORD) {}

void CXTPControl::Execute()
{
    // This check sits in front of OnExecute, so code that calls OnExecute directly bypasses it.
    // Any hide flag blocks the command, not just the generic one.
    if (!m_bEnabled || !IsVisible())
        return;
    OnExecute();
}

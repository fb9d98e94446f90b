// The layout popups (DlgNewLayoutPopup.h).
#include "lumide/wizards/ui/layout/DlgNewLayoutPopup.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/resources/LayoutPopupResources.h"
#include "lumide/wizards/core/layout/LayoutNames.h"
#include "lumide/wizards/core/layout/LayoutRules.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <algorithm>
#include <cstdio>

using lumide::wizards::LayoutDialog;

namespace {

// The base class fills, checks and writes the fields that both popups share, and the derived
// classes add their dialog template, their name prefix and, for a form's layout, the screen list.
// OnInitDialog proposes a unique name and the start sizes. OnOK checks the name, then the sizes,
// and writes into the caller's `Layout` only when both pass, while OnCancel takes that element out
// of its parent. Owner and element have to be set before the dialog runs, because the proposal,
// the checks and the writing go through them.
CString Number(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return CString(text);
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgLayoutPopupBase, CDialog)
    LUM_ON_CONTROL(CBN_KILLFOCUS, lumide::kIdLayoutWidth, OnKillFocusWidth)
    LUM_ON_CONTROL(CBN_KILLFOCUS, lumide::kIdLayoutHeight, OnKillFocusHeight)
LUM_END_MESSAGE_MAP()

CDlgLayoutPopupBase::CDlgLayoutPopupBase(UINT templateId, LayoutDialog dialog, const char* prefix, CWnd* pParent)
    : CDialog(templateId, pParent), m_dialog(dialog), m_prefix(prefix)
{
    lumide::RegisterLayoutPopupResources();
    const COptDesignGeneral& general = GetOptionItems().designGeneral;
    // A default of 0 or below in the options becomes 1, while 1024 stays 1024. SetStartSize can
    // replace both values until OnInitDialog puts them into the boxes.
    m_startWidth = std::max(1, int(general.defaultwidth));
    m_startHeight = std::max(1, int(general.defaultheight));
}

void CDlgLayoutPopupBase::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, lumide::kIdLayoutName, m_edtName);
    DDX_Control(pDX, lumide::kIdLayoutWidth, m_cmbWidth);
    DDX_Control(pDX, lumide::kIdLayoutHeight, m_cmbHeight);
}

_xmlNode* CDlgLayoutPopupBase::OwnerElement() const
{
    return m_pOwner ? m_pOwner->GetNode() : nullptr;
}

BOOL CDlgLayoutPopupBase::OnInitDialog()
{
    // The base call comes first because it runs DoDataExchange, which binds the name and size
    // members to the windows used below.
    CDialog::OnInitDialog();
    // Cancel stays; OK goes directly to its left.
    AlignButton(m_hWnd, {GetDlgItem(IDCANCEL)->GetSafeHwnd(), GetDlgItem(IDOK)->GetSafeHwnd()}, TRUE);
    for (CComboBox* combo : {&m_cmbWidth, &m_cmbHeight})
        for (int size : lumide::wizards::LayoutSizeSuggestions())
            combo->AddString(Number(size));
    // The size is set as text and not as a selection, so it may be a value that the suggestions do
    // not contain.
    m_cmbWidth.SetWindowText(Number(m_startWidth));
    m_cmbHeight.SetWindowText(Number(m_startHeight));
    m_edtName.SetWindowText(CString(lumide::layouts::MakeUniqueLayoutName(m_pOwner, Cy_XString(m_prefix)).GetString()));
    m_edtName.SetSel(0, -1);
    m_edtName.SetFocus();
    // FALSE keeps the focus on the name, whose whole text is selected so that typing replaces it.
    // TRUE would let the dialog manager choose the focus.
    return FALSE;
}

void CDlgLayoutPopupBase::OnKillFocusWidth()
{
    CString text;
    m_cmbWidth.GetWindowText(text);
    m_cmbWidth.SetWindowText(lumide::wizards::NormaliseLayoutSize(text));
}

void CDlgLayoutPopupBase::OnKillFocusHeight()
{
    CString text;
    m_cmbHeight.GetWindowText(text);
    m_cmbHeight.SetWindowText(lumide::wizards::NormaliseLayoutSize(text));
}

// The sub layout popup keeps this empty version, as it has no field between name and sizes.
void CDlgLayoutPopupBase::WriteMiddleAttributes(_xmlNode*) {}

void CDlgLayoutPopupBase::OnOK()
{
    CString name;
    m_edtName.GetWindowText(name);
    lumide::wizards::LayoutVerdict verdict = lumide::wizards::CheckLayoutName(name, OwnerElement(), m_dialog);
    if (!verdict.accepted) {
        MsgBox(m_hWnd, verdict.text, verdict.caption, verdict.icon);
        return;
    }
    // Without an element to fill, an accepted name is enough to close with IDOK, and the sizes are
    // not looked at.
    if (!m_pNewLayout) {
        EndDialog(IDOK);
        return;
    }
    // Return can run OnOK while a size box still has the focus, so its kill-focus handler has not
    // run yet. Normalising here makes the checked text the same as the written text.
    OnKillFocusWidth();
    OnKillFocusHeight();
    CString width;
    CString height;
    m_cmbWidth.GetWindowText(width);
    m_cmbHeight.GetWindowText(height);
    verdict = lumide::wizards::CheckLayoutSize(lumide::wizards::LayoutSizeValue(width),
                                               lumide::wizards::LayoutSizeValue(height));
    if (!verdict.accepted) {
        MsgBox(m_hWnd, verdict.text, verdict.caption, verdict.icon);
        return;
    }
    Cy_XmlNode layout(m_pNewLayout);
    // Nothing is written before this point, so a refused name or size leaves the element as the
    // caller made it.
    layout.SetAttrStr("name", name.ToUtf8().c_str());
    WriteMiddleAttributes(m_pNewLayout);
    layout.SetAttrStr("width", width.ToUtf8().c_str());
    layout.SetAttrStr("height", height.ToUtf8().c_str());
    EndDialog(IDOK);
}

void CDlgLayoutPopupBase::OnCancel()
{
    // The element the caller appended goes again, from wherever the owner
    // keeps its layouts.
    if (m_pNewLayout && OwnerElement()) {
        if (_xmlNode* parent = Cy_XmlNode(m_pNewLayout).GetParent())
            Cy_XmlNode(parent).RemoveChild(m_pNewLayout);
        m_pNewLayout = nullptr;
    }
    EndDialog(IDCANCEL);
}

CDlgNewLayoutPopup::CDlgNewLayoutPopup(CWnd* pParent)
    : CDlgLayoutPopupBase(lumide::kIdAddLayoutDialog, LayoutDialog::AddLayout, "Layout", pParent)
{
}

Cy_XString CDlgNewLayoutPopup::MakeUniqueLayoutName(CTiObject* owner, const Cy_XString& prefix)
{
    return lumide::layouts::MakeUniqueLayoutName(owner, prefix);
}

void CDlgNewLayoutPopup::DoDataExchange(CDataExchange* pDX)
{
    CDlgLayoutPopupBase::DoDataExchange(pDX);
    DDX_Control(pDX, lumide::kIdLayoutScreen, m_cmbScreen);
}

BOOL CDlgNewLayoutPopup::OnInitDialog()
{
    BOOL result = CDlgLayoutPopupBase::OnInitDialog();
    for (const CString& screen : m_screenNames)
        m_cmbScreen.AddString(screen);
    // No screen is preselected. If the user picks none, the box text is empty and `screenid` is
    // written as an empty attribute.
    m_cmbScreen.SetCurSel(-1);
    return result;
}

void CDlgNewLayoutPopup::WriteMiddleAttributes(_xmlNode* layout)
{
    CString screen;
    m_cmbScreen.GetWindowText(screen);
    Cy_XmlNode(layout).SetAttrStr("screenid", screen.ToUtf8().c_str());
}

CDlgNewSubLayoutPopup::CDlgNewSubLayoutPopup(CWnd* pParent)
    : CDlgLayoutPopupBase(lumide::kIdAddSubLayoutDialog, LayoutDialog::AddSubLayout, "SubLayout", pParent)
{
}

Cy_XString CDlgNewSubLayoutPopup::MakeUniqueLayoutName(CTiObject* owner, const Cy_XString& prefix)
{
    return lumide::layouts::MakeUniqueLayoutName(owner, prefix);
}

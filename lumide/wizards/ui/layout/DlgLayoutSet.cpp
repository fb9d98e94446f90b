// The layout list dialogs (DlgLayoutSet.h).
#include "lumide/wizards/ui/layout/DlgLayoutSet.h"

#include "lumide/resources/LayoutListResources.h"
#include "lumide/wizards/ui/DialogPlaces.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <string>

namespace {

// An element whose parent is the definition's `FDL` root: a form.
bool IsUnderFdlRoot(_xmlNode* element)
{
    _xmlNode* parent = element ? Cy_XmlNode(element).GetParent() : nullptr;
    const char* name = parent ? Cy_XmlNode(parent).GetName() : nullptr;
    return name && Cy_XString(name).CompareNoCase("FDL") == 0;
}

// The page made from its template over the host's hidden static, anchored
// to all four sides; OK and Cancel keep their corner.
void PlacePage(CQDResizeDialog& host, CDlgLayoutManager& page)
{
    if (!page.Create(page.TemplateId(), &host))
        return;
    const CRect place = lumide::wizards::HiddenPlaceOf(host, page.GetSafeHwnd());
    page.MoveWindow(place.left, place.top, place.Width(), place.Height());
    host.SetResize(0, page.GetSafeHwnd(), lumide::wizards::kAnchorTopLeft, lumide::wizards::kAnchorBottomRight);
    host.SetResize(IDOK, lumide::wizards::kAnchorBottomRight, lumide::wizards::kAnchorBottomRight);
    host.SetResize(IDCANCEL, lumide::wizards::kAnchorBottomRight, lumide::wizards::kAnchorBottomRight);
    page.ShowWindow(SW_SHOW);
}

void AlignOkToCancel(CQDResizeDialog& host)
{
    CWnd* cancel = host.GetDlgItem(IDCANCEL);
    CWnd* ok = host.GetDlgItem(IDOK);
    if (cancel && ok)
        AlignButton(host.GetSafeHwnd(), {cancel->GetSafeHwnd(), ok->GetSafeHwnd()}, TRUE);
}

// The file's name without its extension.
CString BaseName(const char* name)
{
    std::string text = name ? name : "";
    const size_t slash = text.find_last_of("/\\");
    if (slash != std::string::npos)
        text.erase(0, slash + 1);
    const size_t dot = text.rfind('.');
    if (dot != std::string::npos && dot > 0)
        text.erase(dot);
    return CString::FromUtf8(text);
}

CString AttrText(_xmlNode* element, const char* name)
{
    const char* value = Cy_XmlNode(element).GetAttrStr(name);
    return CString::FromUtf8(value ? value : "");
}

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgLayoutSet, CQDResizeDialog)
    LUM_ON_BN_CLICKED(lumide::kIdLayoutListTemplate, OnTemplate)
LUM_END_MESSAGE_MAP()

CDlgLayoutSet::CDlgLayoutSet(CWnd* pParent, LayoutSetSite* site)
    : CQDResizeDialog(lumide::kIdLayoutSetDialog, pParent, 0), m_pSite(site), m_copy(new Cy_XmlDoc())
{
    lumide::RegisterLayoutListResources();
}

CDlgLayoutSet::~CDlgLayoutSet() = default;

BOOL CDlgLayoutSet::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignOkToCancel(*this);
    if (!m_pFileItem) {
        CTiFileItem* selected = m_pSite ? m_pSite->SelectedFileItem() : nullptr;
        if (!selected)
            return TRUE;
        if (dynamic_cast<CTiFDLItem*>(selected))
            m_pFileItem = selected;
    }
    _xmlNode* list = nullptr;
    if (m_pFileItem) {
        CString caption;
        caption.Format(u"Layout List - '%s'", BaseName(m_pFileItem->GetName()).GetString());
        SetWindowText(caption);
        _xmlNode* form = m_pFileItem->GetNode();
        if (!IsUnderFdlRoot(form))
            return TRUE;
        list = lumide::wizards::CopyLayoutList(form, *m_copy);
    }
    m_page.SetMode(CDlgLayoutManager::kFormLayouts);
    m_page.SetLayoutList(list);
    m_page.SetApplication(m_pSite ? m_pSite->ActiveApplication() : nullptr);
    if (m_pSite)
        m_page.SetTemplateDialog([this](lumide::wizards::LayoutListTable& rows) {
            return m_pSite->RunTemplatePicker(this, rows);
        });
    PlacePage(*this, m_page);
    return TRUE;
}

void CDlgLayoutSet::OnTemplate()
{
    if (m_page.GetSafeHwnd())
        m_page.OnTemplate();
}

void CDlgLayoutSet::OnOK()
{
    if (m_page.GetSafeHwnd() && !m_page.CheckRows())
        return;
    BeginWaitCursor();
    if (m_pFileItem && m_page.GetRows()) {
        int width = 0;
        int height = 0;
        if (m_pSite && m_pSite->FormSize(m_pFileItem, width, height))
            (void)lumide::wizards::CreateDefaultFormLayout(m_pFileItem->GetNode(), *m_page.GetRows(), width, height);
        if (m_pSite)
            if (std::unique_ptr<lumide::wizards::LayoutListWriteSite> site = m_pSite->WriteSite(m_pFileItem, nullptr))
                (void)m_page.ApplyLayouts(m_pFileItem->GetNode(), *site);
    }
    EndWaitCursor();
    EndDialog(IDOK);
}

CDlgSubLayoutSet::CDlgSubLayoutSet(CWnd* pParent, LayoutSetSite* site)
    : CQDResizeDialog(lumide::kIdSubLayoutSetDialog, pParent, 0), m_pSite(site), m_copy(new Cy_XmlDoc())
{
    lumide::RegisterLayoutListResources();
}

CDlgSubLayoutSet::~CDlgSubLayoutSet() = default;

BOOL CDlgSubLayoutSet::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignOkToCancel(*this);
    _xmlNode* component = m_pObject ? m_pObject->GetNode() : nullptr;
    if (!component)
        return TRUE;
    CString caption;
    caption.Format(u"Sub Layout List - [%s : %s]", CString::FromUtf8(Cy_XmlNode(component).GetName()).GetString(),
                   AttrText(component, "id").GetString());
    SetWindowText(caption);
    CTiObject* form = m_pObject->GetFDLItem();
    if (!form || !IsUnderFdlRoot(form->GetNode()))
        return TRUE;
    m_page.SetMode(CDlgLayoutManager::kSubLayouts);
    m_page.SetLayoutList(lumide::wizards::CopyLayoutList(component, *m_copy));
    PlacePage(*this, m_page);
    return TRUE;
}

void CDlgSubLayoutSet::OnOK()
{
    BeginWaitCursor();
    auto* form = m_pObject ? dynamic_cast<CTiFileItem*>(m_pObject->GetFDLItem()) : nullptr;
    if (form && m_pSite && m_page.GetRows()) {
        int width = 0;
        int height = 0;
        (void)m_pSite->ComponentSize(m_pObject, width, height);
        if (std::unique_ptr<lumide::wizards::LayoutListWriteSite> site = m_pSite->WriteSite(form, m_pObject))
            (void)m_page.ApplySubLayouts(m_pObject->GetNode(), width, height, *site);
    }
    EndWaitCursor();
    EndDialog(IDOK);
}

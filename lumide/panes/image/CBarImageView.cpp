// The image preview pane (CBarImageView.h).
#include "lumide/panes/image/CBarImageView.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace {

// Dialog 314: the hidden "Image Preview" static the preview is laid over.
void RegisterImagePaneTemplate()
{
    static std::once_flag once;
    std::call_once(once, [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
        t.fontName = u"MS Shell Dlg";
        t.pointSize = 8;
        t.cx = 160;
        t.cy = 160;
        t.items = {{u"Static", WORD(CBarImageView::kPlaceholderId), u"Image Preview", 0, 0, 160, 160, WS_CHILD, 0}};
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), CBarImageView::kTemplateId, t);
    });
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CBarImageView, CQDPane)

CBarImageView::CBarImageView(lumide::image::ImagePaneSite& site, CWnd* parent)
    : CQDPane(kTemplateId, parent), m_site(site)
{
    RegisterImagePaneTemplate();
}

CBarImageView::~CBarImageView() = default;

BOOL CBarImageView::OnInitDialog()
{
    CQDPane::OnInitDialog();
    if (m_preview.GetSafeHwnd() == nullptr && m_preview.Create(this)) {
        CRect place(0, 0, 0, 0);
        if (CWnd* placeholder = GetDlgItem(kPlaceholderId)) {
            placeholder->GetWindowRect(&place);
            ScreenToClient(&place);
        }
        m_preview.MoveWindow(place);
        m_preview.ShowWindow(SW_SHOW);
        SetResize(UINT(m_preview.GetDlgCtrlID()), m_preview.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    }
    return TRUE;
}

CTiObject* CBarImageView::IsImageItem(CTiObject* object)
{
    return dynamic_cast<CTiImageItem*>(object) != nullptr && dynamic_cast<CTiThemeItem*>(object) == nullptr ? object
                                                                                                          : nullptr;
}

void CBarImageView::Show(const std::string& path)
{
    m_shown = path;
    if (m_preview.GetSafeHwnd() != nullptr)
        m_preview.ShowPreview(Cy_XString(path.c_str()));
}

void CBarImageView::ShowImageItem(CTiObject* object)
{
    CTiObject* image = IsImageItem(object);
    if (image == nullptr || image->GetNode() == nullptr) {
        Show(std::string());
        return;
    }
    const Cy_XString url = image->GetAttrStr("url");
    ShowImageOfUrl(url.GetString() != nullptr ? url.GetString() : "");
}

void CBarImageView::ShowImageOfUrl(const std::string& url)
{
    const std::string trimmed = Trimmed(url);
    std::string base;
    if (trimmed.empty() || !m_site.ProjectFolder(base))
        return;
    std::string path;
    if (trimmed.find("::") != std::string::npos) {
        path = m_site.ResolveServiceUrl(trimmed, base);
    } else {
        Cy_XString absolute(trimmed.c_str());
        CTiFile::GetAbsolutePath(absolute, Cy_XString(base.c_str()));
        path = absolute.GetString() != nullptr ? absolute.GetString() : "";
    }
    if (!path.empty())
        Show(path);
}

BOOL CBarImageView::PreTranslateMessage(MSG* msg)
{
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && TranslateFrameAccelerator(msg))
        return TRUE;
    return CQDPane::PreTranslateMessage(msg);
}

// The module file viewer (CDlgShowJSON.h).
#include "lumide/typedef/dialogs/CDlgShowJSON.h"

#include "lumide/resources/TypedefResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <utility>

using namespace lumide;

namespace {

constexpr UINT kUtf8 = 65001;
// The editor's message sent with 0 before the text goes in.
constexpr UINT kEditorSetup = 2132;

}  // namespace

CDlgShowJSON::CDlgShowJSON(std::string title, std::string text, CWnd* pParent)
    : CQDResizeDialog(kIdShowJsonDialog, pParent, 0), m_title(std::move(title)), m_text(std::move(text))
{
    RegisterTypedefResources();
}

CDlgShowJSON::~CDlgShowJSON() = default;

BOOL CDlgShowJSON::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    SetWindowText(CString::FromUtf8(m_title).GetString());
    RECT place{};
    if (HWND placeholder = ::GetDlgItem(GetSafeHwnd(), kIdShowJsonPlace)) {
        ::GetWindowRect(placeholder, &place);
        ScreenToClient(&place);
    }
    if (m_wndEditor.Create(u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, this, kIdShowJsonEditor)) {
        m_wndEditor.SetCodePage(kUtf8);
        (void)m_wndEditor.SendMessage(kEditorSetup, 0, 0);
        m_wndEditor.SetTextUtf8(m_text);
        m_wndEditor.SetReadOnly(TRUE);
        SetResize(kIdShowJsonEditor, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    }
    return TRUE;
}

BOOL CDlgShowJSON::PreTranslateMessage(MSG* pMsg)
{
    // The editor keeps every key it is sent; Escape still closes.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

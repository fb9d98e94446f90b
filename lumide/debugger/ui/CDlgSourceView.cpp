// The source view dialog (CDlgSourceView.h) and its table.
#include "lumide/debugger/ui/CDlgSourceView.h"

#include "lumide/debugger/ui/SourceViewText.h"
#include "lumide/options/ConfigFile.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide::debugger {

namespace {

DialogTemplate SourceViewDialog()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 365;
    t.cy = 199;
    t.items.push_back({u"Static", kIdSourceViewPlaceholder, u"Source", 0, 0, 365, 199, WS_CHILD | SS_LEFT, 0});
    return t;
}

} // namespace

void RegisterSourceViewDialog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdSourceViewDialog, SourceViewDialog());
    });
}

LUM_IMPLEMENT_DYNAMIC(CDlgSourceView, CQDResizeDialog)

CDlgSourceView::CDlgSourceView(CWnd* parent)
    : CQDResizeDialog(kIdSourceViewDialog, parent, 0)
{
    RegisterSourceViewDialog();
}

CDlgSourceView::~CDlgSourceView()
{
    if (m_editor && m_editor->GetSafeHwnd())
        m_editor->DestroyWindow();
}

CLumcodeedit* CDlgSourceView::Editor() const
{
    return m_editor.get();
}

BOOL CDlgSourceView::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    SetWindowText(CString::FromUtf8(SourceViewCaption(m_title)));

    CRect rect;
    if (CWnd* place = GetDlgItem(kIdSourceViewPlaceholder)) {
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
        place->DestroyWindow();
    } else {
        GetClientRect(&rect);
    }
    m_editor = std::make_unique<CLumcodeedit>();
    if (!m_editor->Create(u"Source View", WS_CHILD | WS_VISIBLE, rect, this, kIdSourceViewPlaceholder)) {
        m_editor.reset();
        return TRUE;
    }
    m_editor->SetCodePage(65001);
    m_editor->SetLexer(codeedit::kLexerScript);
    (void)GetOptionItems().font.ApplyScriptEditorStyle(m_editor.get());
    m_editor->SetTextUtf8(Reindent(m_source));
    m_editor->SetReadOnly(TRUE);
    SetResize(kIdSourceViewPlaceholder, m_editor->GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    return TRUE;
}

} // namespace lumide::debugger

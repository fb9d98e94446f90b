// The compiled-XML path dialog (CDlgCompileXmlPath.h).
#include "lumide/build/ui/CDlgCompileXmlPath.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <filesystem>

namespace lumide::build {
namespace {

constexpr DWORD kXmlShown = WS_VISIBLE;
constexpr int kItemColumnWidth = 200;
constexpr int kTargetColumnWidth = 260;

DialogTemplate CompileXmlTable()
{
    DialogTemplate t;
    t.caption = u"Compile xml path";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT;
    t.cx = 330;
    t.cy = 200;
    t.items = {
        {u"Button", kCompileXmlAdd, u"+", 7, 7, 16, 14, kXmlShown | WS_TABSTOP},
        {u"Static", kCompileXmlPlace, u"", 7, 25, 316, 148, 0},
        {u"Button", IDOK, u"OK", 212, 179, 54, 14, kXmlShown | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", IDCANCEL, u"Cancel", 269, 179, 54, 14, kXmlShown | WS_TABSTOP},
    };
    return t;
}

}  // namespace

std::string AddedXmlTarget(const std::string& file, const std::string& typeDefinition, const std::string& targetBase)
{
    namespace fs = std::filesystem;
    const fs::path relative = fs::path(file).lexically_relative(fs::path(typeDefinition).parent_path());
    return (fs::path(targetBase) / relative).lexically_normal().string();
}

}  // namespace lumide::build

using namespace lumide::build;

LUM_BEGIN_MESSAGE_MAP(CDlgCompileXmlPath, CQDResizeDialog)
    LUM_ON_BN_CLICKED(kCompileXmlAdd, OnAdd)
LUM_END_MESSAGE_MAP()

CDlgCompileXmlPath::CDlgCompileXmlPath(CWnd* pParent) : CQDResizeDialog(kCompileXmlDialog, pParent, 0)
{
    static const bool registered = [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kCompileXmlDialog, CompileXmlTable());
        return true;
    }();
    (void)registered;
}

CDlgCompileXmlPath::~CDlgCompileXmlPath() = default;

BOOL CDlgCompileXmlPath::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    RECT place{};
    if (HWND placeholder = ::GetDlgItem(m_hWnd, kCompileXmlPlace)) {
        ::GetWindowRect(placeholder, &place);
        ScreenToClient(&place);
    }
    m_report = std::make_unique<CTiReportControl>();
    if (!m_report->Create(place, this, kCompileXmlList, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                          TIR_CONTROL_EDITLIST)) {
        m_report.reset();
        EndDialog(IDCANCEL);
        return FALSE;
    }
    m_report->AddColumn(u"Item", kItemColumnWidth, TIG_CELL_TEXT, 0);
    m_report->AddColumn(u"Target (Path)", kTargetColumnWidth, TIG_CELL_TEXT, 0);
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].first.empty() || pairs[i].second.empty())
            continue;
        const int row = m_report->AddRow();
        m_report->SetCellData(row, 0, CString::FromUtf8(pairs[i].first).GetString());
        m_report->SetCellData(row, 1, CString::FromUtf8(pairs[i].second).GetString());
        m_shownPairs.push_back(i);
    }
    m_report->Populate();
    SetResize(kCompileXmlList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(kCompileXmlAdd, CXTPResizePoint(0, 0), CXTPResizePoint(0, 0));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

void CDlgCompileXmlPath::AddFile(const std::string& path)
{
    if (!m_report || path.empty())
        return;
    const int row = m_report->AddRow();
    m_report->SetCellData(row, 0, CString::FromUtf8(path).GetString());
    m_report->SetCellData(row, 1, CString::FromUtf8(AddedXmlTarget(path, typeDefinition, targetBase)).GetString());
    m_report->Populate();
}

void CDlgCompileXmlPath::OnAdd()
{
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        u"All XML files (*.xml)|*.xml||", this);
    const CString title(u"Choose a additional XML file");
    chooser.m_ofn.lpstrTitle = title;
    if (chooser.DoModal() == IDOK)
        AddFile(chooser.GetPathName().ToUtf8());
}

BOOL CDlgCompileXmlPath::PreTranslateMessage(MSG* pMsg)
{
    if (m_report && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE && pMsg->hwnd == m_report->GetSafeHwnd()) {
        m_report->ClearItemText();
        return TRUE;
    }
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgCompileXmlPath::OnOK()
{
    if (m_report) {
        added.clear();
        const int rows = m_report->GetRowCount();
        for (int row = 0; row < rows; ++row) {
            CString item, target;
            m_report->GetCellData(row, 0, item);
            m_report->GetCellData(row, 1, target);
            std::pair<std::string, std::string> pair{item.ToUtf8(), target.ToUtf8()};
            // A row of a given pair edits that pair; a pair that was not
            // shown stays as it was.
            if (size_t(row) < m_shownPairs.size())
                pairs[m_shownPairs[size_t(row)]] = std::move(pair);
            else
                added.push_back(std::move(pair));
        }
    }
    CQDResizeDialog::OnOK();
}

// The Source Control page (CDlgOptionsSCM.h).
#include "lumide/options/pages/dialogs/CDlgOptionsSCM.h"

#include "lumide/resources/OptionsResources.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <iterator>

using namespace lumide;
using optpages::ScmOptionRow;

namespace {

// Pairs of label and pattern separated by bars, with a double bar ending the list; the first pair
// is the one offered at the start.
constexpr char16_t kProgramFilter[] = u"Execute Files (*.exe)|*.exe|All Files (*.*)|*.*||";
// The kit's grid look the page asks for.
constexpr int kGridTheme = 12;

}  // namespace

// ---- the file row ----

CTiPropGridScmFileBox::CTiPropGridScmFileBox(const CString& caption, const CString& value)
    : CXTPPropertyGridItem(caption, value.GetString())
{
    SetFlags(xtpGridItemHasEdit | xtpGridItemHasExpandButton);
}

// One function object serves all rows. It is returned by reference so that a caller can assign it;
// while it is empty, OnInplaceButtonDown opens the real file dialog.
std::function<std::string()>& CTiPropGridScmFileBox::Chooser()
{
    static std::function<std::string()> chooser;
    return chooser;
}

// Takes a path from Chooser() when one is set, else from the dialog, and passes the command built
// from it to OnValueChanged, the same value that TakeControls later reads from the row.
void CTiPropGridScmFileBox::OnInplaceButtonDown(CXTPPropertyGridInplaceButton*)
{
    if (GetReadOnly())
        return;
    std::string path;
    if (Chooser()) {
        path = Chooser()();
    } else {
        CFileDialog dialog(TRUE, u"exe", nullptr, OFN_HIDEREADONLY, kProgramFilter,
                           GetGrid());
        if (dialog.DoModal() == IDOK)
            path = dialog.GetPathName().ToUtf8();
    }
    // A cancelled dialog leaves path empty, as does a chooser that answers nothing; the row then
    // keeps its old value.
    if (path.empty())
        return;
    OnValueChanged(CString::FromUtf8(optpages::OptSCMPage::CommandTemplate(path).c_str()));
}

// ---- the page ----

LUM_BEGIN_MESSAGE_MAP(CDlgOptionsSCM, CDlgOptionsPage)
LUM_ON_CONTROL(CBN_SELCHANGE, kIdOptScmTools, OnToolChange)
LUM_END_MESSAGE_MAP()

CDlgOptionsSCM::CDlgOptionsSCM(optpages::OptSCMPage& model) : CDlgOptionsPage(kIdOptScmPage, model), m_page(model) {}

// May run again on a page already shown: the font and the grid are made only when their handles
// are still null, while the combo and the rows are emptied and filled anew each time.
void CDlgOptionsSCM::ShowModel()
{
    LOGFONTW caption{};
    caption.lfHeight = -11;
    caption.lfWeight = 700;
    constexpr char16_t kFace[] = u"MS Shell Dlg";
    std::copy(std::begin(kFace), std::end(kFace), caption.lfFaceName);
    // The control does not take ownership of a font sent by WM_SETFONT, so the font is a member
    // and lives as long as the page.
    if (m_captionFont.GetSafeHandle() == nullptr && m_captionFont.CreateFontIndirect(&caption))
        (void)SendDlgItemMessage(kIdOptScmCaption, WM_SETFONT, WPARAM(m_captionFont.GetSafeHandle()), TRUE);
    if (m_grid.GetSafeHwnd() == nullptr) {
        // The grid takes the place of a placeholder control. GetWindowRect answers in screen
        // coordinates, but a child window is placed in its parent's client coordinates, hence the
        // conversion.
        RECT place{};
        ::GetWindowRect(::GetDlgItem(GetSafeHwnd(), kIdOptScmPlace), &place);
        ScreenToClient(&place);
        if (m_grid.Create(place, this, UINT(kIdOptScmGrid))) {
            m_grid.SetVariableItemsHeight(TRUE);
            m_grid.SetTheme(kGridTheme);
            m_grid.ShowWindow(SW_SHOW);
            m_category = m_grid.AddCategory(CString(u"Options"));
            // Without a category, ShowRows and TakeControls both return at once, so the model's
            // rows keep their values.
            if (m_category != nullptr) {
                m_category->SetTooltip(CString(u"Options Category"));
                m_category->Expand();
            }
        }
    }
    (void)SendDlgItemMessage(kIdOptScmTools, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : m_page.tools)
        (void)SendDlgItemMessage(kIdOptScmTools, CB_ADDSTRING, 0, LPARAM(CString::FromUtf8(name.c_str()).GetString()));
    (void)SendDlgItemMessage(kIdOptScmTools, CB_SETCURSEL, WPARAM(m_page.selectedTool), 0);
    ShowRows();
}

// Rebuilds the grid rows in the order of m_page.rows, one item per row. TakeControls pairs items
// and rows by index alone, so this order must not change.
void CDlgOptionsSCM::ShowRows()
{
    if (m_category == nullptr)
        return;
    // Removing the first child moves the others down, so index 0 is taken until none is left;
    // counting upwards would skip every second item.
    while (m_category->GetChilds() != nullptr && m_category->GetChilds()->GetCount() > 0)
        m_category->GetChilds()->GetAt(0)->Remove();
    for (const ScmOptionRow& row : m_page.rows) {
        const CString caption = CString::FromUtf8(row.caption.c_str());
        const CString value = CString::FromUtf8(row.value.c_str());
        CXTPPropertyGridItem* item = nullptr;
        switch (row.kind) {
        case ScmOptionRow::Kind::Boolean:
            item = new CXTPPropertyGridItem(caption, value.GetString());
            // The two constraints are the texts the row's combo offers, and the chosen one goes
            // back to the model as plain text.
            item->GetConstraints()->AddConstraint(u"True");
            item->GetConstraints()->AddConstraint(u"False");
            item->SetFlags(xtpGridItemHasComboButton);
            break;
        case ScmOptionRow::Kind::Text: item = new CXTPPropertyGridItem(caption, value.GetString()); break;
        case ScmOptionRow::Kind::File: item = new CTiPropGridScmFileBox(caption, value); break;
        }
        (void)m_category->AddChildItem(item);
    }
    m_category->Expand();
    // A negative selectedRow means no row is selected, and an index past the last item is ignored
    // too. With 3 rows, only 0 to 2 select one.
    if (m_page.selectedRow >= 0 && m_category->GetChilds() != nullptr &&
        m_page.selectedRow < m_category->GetChilds()->GetCount())
        m_category->GetChilds()->GetAt(m_page.selectedRow)->Select();
    m_grid.Refresh();
}

void CDlgOptionsSCM::OnToolChange()
{
    // Changes made while the page fills itself must not reach the model as the user's choice.
    if (m_filling)
        return;
    m_page.SelectTool(int(SendDlgItemMessage(kIdOptScmTools, CB_GETCURSEL, 0, 0)));
    // SelectTool comes first because ShowRows reads m_page.rows, which must by then belong to the
    // new choice.
    ShowRows();
}

void CDlgOptionsSCM::TakeControls()
{
    if (m_category == nullptr || m_category->GetChilds() == nullptr)
        return;
    // The smaller count bounds both sides: with 4 items and 3 rows, only indexes 0 to 2 are
    // copied.
    const int count = std::min(m_category->GetChilds()->GetCount(), int(m_page.rows.size()));
    for (int i = 0; i < count; ++i)
        m_page.rows[size_t(i)].value = m_category->GetChilds()->GetAt(i)->GetValue().ToUtf8();
}

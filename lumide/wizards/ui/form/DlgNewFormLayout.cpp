// The new form wizard's layout page (DlgNewFormLayout.h).
#include "lumide/wizards/ui/form/DlgNewFormLayout.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/resources/FormWizardResources.h"
#include "lumide/wizards/core/layout/LayoutRowData.h"
#include "lumide/wizards/ui/DialogPlaces.h"
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"
#include "lumide/wizards/ui/screen/ScreenGrid.h"

#include "lumdesignmodel/util/TiNames.h"
#include "lummfc/dialog/DialogManager.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/XTPReportDefines.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr int kFormLayoutNameColumn = 0;
constexpr int kFormLayoutScreenColumn = 1;
constexpr int kFormLayoutWidthColumn = 2;
constexpr int kFormLayoutHeightColumn = 3;
constexpr int kFormLayoutColumnCount = 5;

long FormLayoutSizeValue(const CString& text) { return std::strtol(text.ToUtf8().c_str(), nullptr, 10); }

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgNewFormLayout, CQDWizardPage)
    LUM_ON_BN_CLICKED(lumide::kIdFormAddLayout, OnAddLayout)
    LUM_ON_BN_CLICKED(lumide::kIdFormLayoutTemplate, OnTemplate)
    LUM_ON_BN_CLICKED(lumide::kIdFormDeleteLayout, OnDelete)
LUM_END_MESSAGE_MAP()

CDlgNewFormLayout::CDlgNewFormLayout(lumide::wizards::NewFormWizard& model, lumide::wizards::WizardMessages& messages)
    : CQDWizardPage(lumide::kIdNewFormLayoutPage), m_model(model), m_messages(messages)
{
    lumide::RegisterFormWizardResources();
    LoadPageImage(lumide::kIdFormLayoutBanner);
}

void CDlgNewFormLayout::Init()
{
    m_grid.SetCopyAndPaste(FALSE);
    m_grid.Create(lumide::wizards::HiddenPlaceOf(*this), this, kGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                  TIR_CONTROL_GRID);
    const tig_header_info_ header[kFormLayoutColumnCount] = {
        {u" Name", TIG_CELL_TEXT, 120, 0},  {u" Screenid", TIG_CELL_MULTIENUM, 120, 0},
        {u" Width", TIG_CELL_COMBO, 65, 0}, {u" Height", TIG_CELL_COMBO, 65, 0},
        {u"Description", TIG_CELL_TEXT, 100, 0},
    };
    m_grid.InitHeader(header, kFormLayoutColumnCount);
    m_btnTemplate.SubclassDlgItem(lumide::kIdFormLayoutTemplate, this);
    m_btnAdd.SubclassDlgItem(lumide::kIdFormAddLayout, this);
    m_btnDelete.SubclassDlgItem(lumide::kIdFormDeleteLayout, this);
    lumide::wizards::SetButtonIcons(m_btnAdd, 1, 46);
    lumide::wizards::SetButtonIcons(m_btnDelete, 2, 47);
    lumide::wizards::SetButtonIcons(m_btnTemplate, 0, 45);

    m_model.ShowLayoutPage();
    // The rows start one per screen: their screen ids are the screens'.
    CString screens;
    for (const auto& row : m_model.layouts)
        screens += (screens.IsEmpty() ? u"" : u",") + row[kFormLayoutScreenColumn];
    m_grid.SetCellList(0, kFormLayoutScreenColumn, screens.GetString());
    const CString sizes = lumide::wizards::LayoutListTable::SizeList();
    m_grid.SetCellList(0, kFormLayoutWidthColumn, sizes.GetString());
    m_grid.SetCellList(0, kFormLayoutHeightColumn, sizes.GetString());
    ShowAllRows();
}

void CDlgNewFormLayout::ShowAllRows()
{
    m_grid.ResetContent(FALSE);
    for (size_t r = 0; r < m_model.layouts.size(); ++r)
        (void)m_grid.AddRow(nullptr, FALSE);
    m_grid.Populate();
    for (int r = 0; r < int(m_model.layouts.size()); ++r)
        ShowRow(r);
    m_grid.RefreshRowNumber(0);
    m_grid.RedrawControl();
}

void CDlgNewFormLayout::ShowRow(int row)
{
    for (int c = 0; c < kFormLayoutColumnCount; ++c) {
        CString shown;
        (void)m_grid.GetCellData(row, c, shown);
        const CString& value = m_model.layouts[size_t(row)][size_t(c)];
        if (shown != value)
            (void)m_grid.SetCellData(row, c, value.GetString());
    }
}

BOOL CDlgNewFormLayout::IsPageComplete() { return GetPrevPage() ? GetPrevPage()->IsPageComplete() : TRUE; }

BOOL CDlgNewFormLayout::ValidatePage() { return m_model.CheckRows() ? TRUE : FALSE; }

void CDlgNewFormLayout::OnAddLayout()
{
    const auto& design = GetOptionItems().designGeneral;
    CString width, height;
    width.Format(u"%d", design.defaultwidth);
    height.Format(u"%d", design.defaultheight);
    m_model.layouts.push_back({m_model.NextLayoutName(), CString(), width, height, CString()});
    const int row = int(m_model.layouts.size()) - 1;
    (void)m_grid.AddRow(nullptr, TRUE);
    m_grid.Populate();
    ShowRow(row);
    m_grid.SetCurCell(row, kFormLayoutNameColumn);
    m_grid.EnsureVisible(row, kFormLayoutNameColumn);
    m_grid.RedrawControl();
}

void CDlgNewFormLayout::OnTemplate()
{
    CDlgScreenTemplateGet picker(this);
    picker.SetTarget(static_cast<lumide::wizards::PickerRows*>(this));
    if (picker.DoModal() == IDOK)
        ShowAllRows();
}

bool CDlgNewFormLayout::HasName(const CString& name) const
{
    for (const auto& row : m_model.layouts)
        if (row[kFormLayoutNameColumn] == name)
            return true;
    return false;
}

void CDlgNewFormLayout::AppendRow(const CString& name, const CString& width, const CString& height)
{
    m_model.layouts.push_back({name, CString(), width, height, CString()});
}

void CDlgNewFormLayout::DeleteRows(bool onlyWholeRows)
{
    std::vector<int> rows;
    for (int r = int(m_model.layouts.size()) - 1; r >= 0; --r)
        if (m_grid.IsRowSelected(r))
            rows.push_back(r);
    if (onlyWholeRows && rows.empty()) {
        // The key empties the current cell instead.
        const int row = m_grid.GetFocusRow();
        const int column = m_grid.GetFocusCol();
        if (row < 0 || row >= int(m_model.layouts.size()) || column < 0 || column >= kFormLayoutColumnCount)
            return;
        CString& cell = m_model.layouts[size_t(row)][size_t(column)];
        if (column == kFormLayoutWidthColumn || column == kFormLayoutHeightColumn)
            m_oldText = cell;
        cell.Empty();
        ShowRow(row);
        m_grid.RedrawControl();
        return;
    }
    for (int r : rows)
        m_model.layouts.erase(m_model.layouts.begin() + r);
    ShowAllRows();
}

void CDlgNewFormLayout::OnDelete() { DeleteRows(false); }

void CDlgNewFormLayout::Refuse(const CString& text, const char16_t* caption, UINT icon)
{
    m_messages.Show(lumide::wizards::MakeMessage(text, caption, icon));
}

bool CDlgNewFormLayout::ValidateName(int row, const CString& name)
{
    if (name.IsEmpty()) {
        Refuse(u"Name is empty. Enter Name.", u"Warning", MB_ICONEXCLAMATION);
        return false;
    }
    CString message;
    if (!CheckValidIDString(name, &message, 0)) {
        Refuse(message, u"Error", MB_ICONERROR);
        return false;
    }
    if (name.CompareNoCase(u"default") == 0) {
        Refuse(u"Cannot use the name. The name '" + name + u"' is invalid identifier.", u"Error", MB_ICONERROR);
        return false;
    }
    for (size_t r = 0; r < m_model.layouts.size(); ++r)
        if (int(r) != row && m_model.layouts[r][kFormLayoutNameColumn] == name) {
            Refuse(u"The name '" + name + u"' is already exist.", u"Error", MB_ICONERROR);
            return false;
        }
    return true;
}

void CDlgNewFormLayout::ValueChanged(int row, int column)
{
    CString text;
    (void)m_grid.GetCellData(row, column, text);
    CString& cell = m_model.layouts[size_t(row)][size_t(column)];
    if (column == kFormLayoutNameColumn) {
        if (ValidateName(row, text))
            cell = text;
    } else if (column == kFormLayoutWidthColumn || column == kFormLayoutHeightColumn) {
        const long value = FormLayoutSizeValue(text);
        if (value < 1) {
            if (text == u"0" || text.IsEmpty())
                Refuse(column == kFormLayoutWidthColumn ? u"Layout width is Empty." : u"Layout height is Empty.", u"Warning",
                       MB_ICONEXCLAMATION);
            else
                Refuse(u"Enter only numbers.", u"Error", MB_ICONERROR);
            cell = m_oldText;
        } else {
            cell.Format(u"%ld", value);
        }
    } else {
        cell = text;
    }
    ShowRow(row);
    m_grid.SetCurCell(row, column);
    m_grid.SetFocus();
}

LRESULT CDlgNewFormLayout::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == m_grid.GetSafeHwnd() &&
            (header->code == XTP_NM_REPORT_VALUECHANGED || header->code == XTP_NM_REPORT_BEGINEDITDONE)) {
            CXTPReportRecordItem* item = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(header)->pItem;
            const int row = item && item->GetRecord() ? item->GetRecord()->GetIndex() : -1;
            const int column = item ? item->GetIndex() - m_grid.GetFixedColumnCount() : -1;
            if (row >= 0 && row < int(m_model.layouts.size()) && column >= 0 && column < kFormLayoutColumnCount) {
                if (header->code == XTP_NM_REPORT_BEGINEDITDONE)
                    m_oldText = column == kFormLayoutWidthColumn || column == kFormLayoutHeightColumn
                                    ? m_model.layouts[size_t(row)][size_t(column)]
                                    : CString();
                else
                    ValueChanged(row, column);
            }
            return 0;
        }
    }
    return CQDWizardPage::WindowProc(message, wParam, lParam);
}

BOOL CDlgNewFormLayout::PreTranslateMessage(MSG* pMsg)
{
    if (m_btnDelete.GetSafeHwnd())
        m_btnDelete.EnableWindow(!m_model.layouts.empty());
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE) {
        const HWND focus = ::GetFocus();
        if (focus && (focus == m_grid.GetSafeHwnd() || ::IsChild(m_grid.GetSafeHwnd(), focus))) {
            DeleteRows(true);
            return TRUE;
        }
        if (focus && ::IsChild(m_hWnd, focus))
            return TRUE;
    }
    return CQDWizardPage::PreTranslateMessage(pMsg);
}

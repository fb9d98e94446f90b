// Placeholder bodies of the driver until it is built: every operation
// answers -1 (no application).
#include "lumexport/Automation/Cy_ExcelAutomation.h"

Cy_ExcelAutomation::Cy_ExcelAutomation(Cy_Object* sink) : m_diagnosticSink(sink) {}
Cy_ExcelAutomation::~Cy_ExcelAutomation() = default;
int32_t Cy_ExcelAutomation::Start(int32_t /*newWorkbook*/) { return -1; }
int32_t Cy_ExcelAutomation::OpenWorkbook(const Cy_XString& /*path*/, int32_t /*onlyIfNone*/) { return -1; }
int32_t Cy_ExcelAutomation::OpenWorkbookFile(const Cy_XString& /*path*/) { return -1; }
int32_t Cy_ExcelAutomation::NewWorkbook() { return -1; }
int32_t Cy_ExcelAutomation::CloseWorkbook() { return -1; }
int32_t Cy_ExcelAutomation::CloseWorkbookOnly() { return -1; }
int32_t Cy_ExcelAutomation::Quit() { return -1; }
int32_t Cy_ExcelAutomation::Save() { return -1; }
int32_t Cy_ExcelAutomation::SaveAs(const Cy_XString& /*path*/) { return -1; }
int32_t Cy_ExcelAutomation::SaveAsWithFormat(const Cy_XString& /*path*/, const Cy_XString& /*password*/) { return -1; }
int32_t Cy_ExcelAutomation::AttachActiveWorkbook() { return -1; }
int32_t Cy_ExcelAutomation::ShowApplication(int32_t /*show*/) { return -1; }
int32_t Cy_ExcelAutomation::SetDisplayAlerts(int32_t /*value*/) { return -1; }
int32_t Cy_ExcelAutomation::SetCutCopyMode(int32_t /*value*/) { return -1; }
int32_t Cy_ExcelAutomation::SetDisplayClipboardWindow(int32_t /*value*/) { return -1; }
int32_t Cy_ExcelAutomation::GetVersion(int32_t& /*version*/) { return -1; }
int32_t Cy_ExcelAutomation::IsReady(int32_t& /*ready*/) { return -1; }
int32_t Cy_ExcelAutomation::BringToFront() { return -1; }
int32_t Cy_ExcelAutomation::GetSheetCount(int32_t& /*count*/) { return -1; }
int32_t Cy_ExcelAutomation::SelectSheetByIndex(int32_t /*index*/) { return -1; }
int32_t Cy_ExcelAutomation::SelectSheetByName(const Cy_XString& /*name*/) { return -1; }
int32_t Cy_ExcelAutomation::RenameSheet(const Cy_XString& /*name*/) { return -1; }
int32_t Cy_ExcelAutomation::AddSheet(const Cy_XString& /*name*/) { return -1; }
int32_t Cy_ExcelAutomation::UseSheet(const Cy_XString& /*name*/, int32_t /*activate*/) { return -1; }
int32_t Cy_ExcelAutomation::ActivateSheetByIndex(int32_t /*index*/, int32_t /*activate*/) { return -1; }
int32_t Cy_ExcelAutomation::DeleteSheetByIndex(int32_t /*index*/) { return -1; }
int32_t Cy_ExcelAutomation::DeleteSheet(const Cy_XString& /*name*/) { return -1; }
int32_t Cy_ExcelAutomation::SelectRange(const Cy_XString& /*cell1*/, const Cy_XString& /*cell2*/, int32_t /*merge*/) { return -1; }
int32_t Cy_ExcelAutomation::SelectCell(int32_t /*row*/, int32_t /*column*/) { return -1; }
int32_t Cy_ExcelAutomation::SelectArea(int32_t /*row1*/, int32_t /*row2*/, int32_t /*column1*/, int32_t /*column2*/, int32_t /*merge*/) { return -1; }
int32_t Cy_ExcelAutomation::RangeSelect() { return -1; }
int32_t Cy_ExcelAutomation::RangeActivate() { return -1; }
int32_t Cy_ExcelAutomation::SetHorizontalAlignment(int32_t /*value*/) { return -1; }
int32_t Cy_ExcelAutomation::SetVerticalAlignment(int32_t /*value*/) { return -1; }
int32_t Cy_ExcelAutomation::SetInteriorColor(int32_t /*color*/) { return -1; }
int32_t Cy_ExcelAutomation::SetBorderLineStyle(int32_t /*style*/) { return -1; }
int32_t Cy_ExcelAutomation::SetFont(const Cy_ExcelFont& /*font*/) { return -1; }
int32_t Cy_ExcelAutomation::SetNumberFormat(const Cy_XString& /*text*/) { return -1; }
int32_t Cy_ExcelAutomation::SetValue(const Cy_XString& /*text*/) { return -1; }
int32_t Cy_ExcelAutomation::SetColumnWidth(double /*width*/) { return -1; }
int32_t Cy_ExcelAutomation::SetRowHeight(double /*height*/) { return -1; }
int32_t Cy_ExcelAutomation::RangeCopy() { return -1; }
int32_t Cy_ExcelAutomation::RangeClear() { return -1; }
int32_t Cy_ExcelAutomation::PasteValues() { return -1; }
int32_t Cy_ExcelAutomation::PasteAll() { return -1; }
Cy_XString Cy_ExcelAutomation::CellReference(int32_t, int32_t) { return Cy_XString(); }
int32_t Cy_ExcelAutomation::ParseCellReference(const char*, int32_t& row, int32_t& column)
{
    row = column = 0;
    return 0;
}

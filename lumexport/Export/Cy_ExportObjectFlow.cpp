// The export object's flow, from the script call to its end, all on the
// calling thread:
//
//   ExportAll / ExportItemsOfType
//     1. BeginExport: PrepareExport (counts, file name, sheet name, path
//        check), the progress window when asked for, OpenOutput, the ready
//        message, the progress start. A failing begin answers 0 and runs
//        no end step.
//     2. the item writers of the road (EXCEL: the paste road per grid
//        item; HANCEL: the first grid item as an HTML file).
//     3. EndExport: complete message, save, show, close, progress end
//        (Cy_ExportObjectFlowResult.cpp).
//
// A negative answer of a writer or of the save is the driver's failure
// code and becomes the export's answer, so a script never reads success
// for a file that was not written.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumbase/value/Cy_DateTime.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumexport/Automation/Cy_ExcelAutomation.h"
#include "Export/Cy_ExportItemList_p.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string>
#include <thread>

namespace {

namespace V = Cy_ExportValues;

// The HTML file's name when it is not to be kept under its own: in the
// old name's folder, "QJ", the current local time's milliseconds since
// 1970 and the old file name's extension part (from its first "."; the
// whole file name when it has none).
Cy_XString GeneratedFileName(const Cy_XString& oldName)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%lf", Cy_DateTime::GetCurrentLocalTime().ToDoubleByType());
    const std::string whole(digits);
    const std::string old(oldName.GetString() ? oldName.GetString() : "");
    const size_t slash = old.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = old.find('.', nameStart);
    const std::string name = old.substr(0, nameStart) + "QJ" + whole.substr(0, whole.find('.')) +
                             old.substr(dot == std::string::npos ? nameStart : dot);
    return Cy_XString(name.c_str());
}

bool FileExists(const Cy_XString& path)
{
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::exists(Cy_File::ToSystemPath(path.GetString()).GetString(), error);
}

}  // namespace

// --- the driver and the application ---------------------------------------------------

int32_t Cy_ExportObjectAsync::Initialise()
{
    m_initState = 1;
    (void)CreateDriver();
    // Without a platform global (none is known yet from the constructor)
    // this opens nothing; BeginExport opens it when it is wanted.
    (void)OpenProgressWindow();
    m_initState = 2;
    return 1;
}

int32_t Cy_ExportObjectAsync::CreateDriver()
{
    if (m_driver)
        (void)m_driver->CloseWorkbook();
    m_driver.reset(new (std::nothrow) Cy_ExcelAutomation(this));
    return m_driver ? 1 : 0;
}

int32_t Cy_ExportObjectAsync::ReleaseDriver()
{
    if (!m_driver)
        return 0;
    if (m_activeMode.GetCurValue() == V::kNoActive)
        (void)m_driver->CloseWorkbook();
    m_driver.reset();
    return 1;
}

Cy_PlatformGlobal* Cy_ExportObjectAsync::FindPlatformGlobal()
{
    if (!m_platformGlobal)
        m_platformGlobal = cy_local_file::FindPlatformGlobal(m_parentObject, m_runBaseObject);
    return m_platformGlobal.Get();
}

int32_t Cy_ExportObjectAsync::CheckTargetPath(const Cy_XString& path)
{
    if (Cy_SystemUtil::IsPersonalPath(path))
        return 0;
    // Beyond the personal folders only an application may let a path
    // pass: a trusted folder, or the user's leave now. An object that
    // belongs to none writes only into the personal folders.
    Cy_PlatformGlobal* global = FindPlatformGlobal();
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(global);
    Cy_PlatformWndHost* host = windows ? windows->GetPlatformWndHost() : nullptr;
    if (!host || !host->HasApplicationObject())
        return -1;
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (urls && urls->IsTrustPath(path))
        return 0;
    return host->CallUserConfirm(path, 0) ? 0 : -1;
}

// --- the export ---------------------------------------------------------------------------

int32_t Cy_ExportObjectAsync::ExportAll()
{
    if (!BeginExport())
        return 0;
    int32_t result = ExportGridItems();
    (void)ExportDatasetItems();
    (void)ExportXmlItems();
    const int32_t end = EndExport();
    return result >= 0 && end < 0 ? end : result;
}

int32_t Cy_ExportObjectAsync::ExportItemsOfType(int32_t itemType)
{
    if (!BeginExport())
        return 0;
    int32_t result = 0;
    switch (itemType) {
    case V::kItemGrid:
        result = ExportGridItems();
        break;
    case V::kItemDataset:
        result = ExportDatasetItems();
        break;
    case V::kItemXml:
        result = ExportXmlItems();
        break;
    default:
        break;
    }
    const int32_t end = EndExport();
    return result >= 0 && end < 0 ? end : result;
}

int32_t Cy_ExportObjectAsync::BeginExport()
{
    m_itemIndex = 0;
    if (!PrepareExport())
        return 0;
    if (m_uiTypeValue == V::kUiExportProgress && !m_progressComponent && !OpenProgressWindow())
        return 0;
    if (!OpenOutput())
        return 0;
    (void)ShowReadyMessage();
    StartProgress();
    return 1;
}

int32_t Cy_ExportObjectAsync::PrepareExport()
{
    if (m_initState != 2)
        return 0;
    m_itemRecordIndex = 0;
    m_recordTotal = 0;
    m_recordsDone = 0;
    m_itemTotal = CountItems();
    if ((m_exportFileName.IsEmpty() && m_openMode.GetCurValue() != V::kNoOpen) || m_itemTotal <= 0)
        return 0;
    if (m_exportType == V::kTypeHancel && m_saveMode.GetCurValue() != V::kSave)
        m_exportFileName = GeneratedFileName(m_exportFileName);
    m_outputPath = Cy_SystemUtil::GetNormalFilePath(m_exportFileName);

    bool sheetNamed = false;
    for (const Cy_ObjectPtrT<Cy_ObjectArrayObject>* list : {&m_gridItems, &m_datasetItems, &m_xmlItems}) {
        for (int i = 0; i < cy_export_list::Count(*list); ++i) {
            Cy_ExportItem* item = cy_export_list::At(*list, i);
            if (!item)
                continue;
            const int bang = item->GetRange().Find('!', 0);
            if (!sheetNamed && bang >= 0) {
                m_sheetName = item->GetRange().Left(bang);
                sheetNamed = true;
            }
            // An item whose start cell is no cell of a worksheet fails the
            // export before anything is opened or written.
            int32_t row = 0, column = 0;
            const Cy_XString cell = bang >= 0 ? item->GetRange().Mid(bang + 1) : item->GetRange();
            if (!Cy_ExcelAutomation::ParseStartCell(cell, row, column))
                return 0;
            (void)item->Resolve(0);
            m_recordTotal += item->GetRecordCount();
        }
    }
    if (!sheetNamed)
        m_sheetName = m_pageName;
    // Every path the export may write is checked, whether or not a driver
    // exists yet; a new workbook that is never saved has none.
    if (!m_outputPath.IsEmpty() && CheckTargetPath(m_outputPath) == -1)
        return 0;
    return 1;
}

int32_t Cy_ExportObjectAsync::OpenOutput()
{
    const int32_t openMode = m_openMode.GetCurValue();
    const bool named = !m_exportFileName.IsEmpty();
    // No save-mode keyword has the value 1, so only the HANCEL road (its
    // grid writer) reaches the file output.
    m_fileMode = m_saveMode.GetCurValue() == 1 && named ? 1 : 0;
    m_saveAsMode = m_saveMode.GetCurValue() == V::kSave && named ? 1 : 0;
    m_useAutomation = m_fileMode && m_activeMode.GetCurValue() == V::kNoActive ? 0 : 1;
    if (openMode == V::kOverwrite && !m_outputPath.IsEmpty())
        (void)Cy_SystemUtil::DeleteFileW(m_outputPath);

    if (m_useAutomation && m_exportType == V::kTypeExcel) {
        // A "noactive" export freed the driver; this one makes its own.
        if (!m_driver && !CreateDriver())
            return 0;
        if (!OpenWorkbookOutput(openMode))
            return 0;
        (void)m_driver->GetVersion(m_appVersion);
    } else if (m_fileMode) {
        if (m_outputFile.IsOpen())
            (void)m_outputFile.Close();
        if (openMode == V::kNoOpen || !named)
            return 0;
        const char* mode = openMode == V::kExistOpen || m_opened ? "a" : "w";
        if (m_outputFile.Open(m_outputPath.GetString(), mode) == 0 && !m_outputFile.IsOpen())
            return 0;
    }
    m_opened = 1;
    return 1;
}

int32_t Cy_ExportObjectAsync::OpenWorkbookOutput(int32_t openMode)
{
    Cy_ExcelAutomation& driver = *m_driver;
    if (openMode == V::kNoOpen) {
        if (driver.Start(1) < 0)
            return 0;
        if (driver.RenameSheet(m_sheetName) < 0) {
            (void)driver.CloseWorkbook();
            return 0;
        }
        return WaitUntilReady(100);
    }
    if (m_exportFileName.IsEmpty())
        return 0;
    if (driver.OpenWorkbook(m_outputPath, m_opened) >= 0)
        return WaitUntilReady(100);
    // A file that is there but cannot be read stays as it is: a new
    // workbook saved in its place would lose it.
    if (openMode == V::kExistOpen && FileExists(m_outputPath)) {
        (void)driver.CloseWorkbook();
        return 0;
    }
    if (driver.NewWorkbook() < 0 || driver.RenameSheet(m_sheetName) < 0 ||
        (openMode == V::kOverwrite && driver.SaveAs(m_outputPath) < 0)) {
        (void)driver.CloseWorkbook();
        return 0;
    }
    return 1;
}

int32_t Cy_ExportObjectAsync::WaitUntilReady(int32_t milliseconds)
{
    if (!m_useAutomation || m_exportType != V::kTypeExcel || !m_driver)
        return 1;
    for (int round = 0; round < 9; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        int32_t ready = 0;
        if (m_driver->IsReady(ready) < 0) {
            (void)m_driver->CloseWorkbook();
            return 0;
        }
        if (ready)
            return 1;
    }
    return 1;
}

int32_t Cy_ExportObjectAsync::ExportGridItems()
{
    switch (m_exportType) {
    case V::kTypeExcel: {
        int32_t written = 0;
        int32_t failure = 0;
        for (int i = 0; i < cy_export_list::Count(m_gridItems); ++i) {
            const int32_t result = ExportGridByAutomation(cy_export_list::At(m_gridItems, i));
            if (result < 0 && failure == 0)
                failure = result;
            else if (result > 0)
                written += result;
            ItemProgress();
            ++m_itemIndex;
        }
        return failure < 0 ? failure : written;
    }
    case V::kTypeHancel: {
        m_fileMode = 1;
        m_useAutomation = 0;
        const int32_t result = ExportGridToFile(cy_export_list::At(m_gridItems, 0));
        ItemProgress();
        return result;
    }
    case V::kTypeNull:
        for (int i = 0; i < cy_export_list::Count(m_gridItems); ++i) {
            ItemProgress();
            ++m_itemIndex;
        }
        return 0;
    default:
        return 0;
    }
}

int32_t Cy_ExportObjectAsync::ExportListItems(const Cy_ObjectPtrT<Cy_ObjectArrayObject>& list)
{
    if (m_exportType == V::kTypeNull || m_exportType == V::kTypeExcel) {
        for (int i = 0; i < cy_export_list::Count(list); ++i) {
            ItemProgress();
            ++m_itemIndex;
        }
    } else if (m_exportType == V::kTypeHancel) {
        ItemProgress();
    }
    return 0;
}

int32_t Cy_ExportObjectAsync::ExportDatasetItems()
{
    return ExportListItems(m_datasetItems);
}

int32_t Cy_ExportObjectAsync::ExportXmlItems()
{
    return ExportListItems(m_xmlItems);
}

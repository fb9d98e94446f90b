// Cy_ExcelAutomation: the late-bound driver of the spreadsheet application
// ("Excel.Application"). It starts the application, makes or opens a
// workbook, picks and names worksheets, selects ranges, copies and pastes,
// sets a few range properties and saves; the export object owns one and
// calls it in the order its export needs, the driver itself holds no
// export logic.
//
// Every member is found by name (IDispatch only, no type library) and its
// dispatch id kept in a process-wide cache (Cy_DispIdCache.h), so a member
// name costs one GetIDsOfNames per process. Every operation answers 0 on
// success, the negative HRESULT of the failing call, or -1 when a
// reference it needs is missing or a call returned no object.
//
// Texts reach the application as UTF-16 converted from engine text, cell
// references, number formats and values included (the process code page
// is UTF-8, so no other conversion would keep them). Failure texts go to
// the export manager's hook (Cy_ExportMgr.h).
//
// The driver has no lock of its own: one thread at a time. The cache it
// shares with every other driver is guarded. COM is the caller's to
// initialise.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class IDispatch;
class Cy_Object;
struct Cy_DispIdSlot;
struct VARIANT;

// The argument of SetFont.
struct Cy_ExcelFont {
    int32_t color = 0;
    Cy_XString name;
    int32_t size = 0;
    // bit 0 bold, bit 1 italic, bit 2 strikethrough
    int32_t style = 0;
};

class Cy_ExcelAutomation {
public:
    // The automation server's constants, as passed.
    static constexpr int32_t xlWorksheet = -4167;
    static constexpr int32_t xlWorkbookNormal = -4143;
    static constexpr int32_t xlOpenXMLWorkbook = 51;
    static constexpr int32_t xlPasteValues = -4163;
    static constexpr int32_t xlPasteAll = -4104;

    // sink: the owner whose failures the "Invalid ..." texts report (the
    // export object); null reports only the lookup and invoke texts.
    explicit Cy_ExcelAutomation(Cy_Object* sink = nullptr);
    ~Cy_ExcelAutomation();
    Cy_ExcelAutomation(const Cy_ExcelAutomation&) = delete;
    Cy_ExcelAutomation& operator=(const Cy_ExcelAutomation&) = delete;

    // Application and workbook.
    int32_t Start(int32_t newWorkbook);
    int32_t OpenWorkbook(const Cy_XString& path, int32_t onlyIfNone);
    int32_t OpenWorkbookFile(const Cy_XString& path);
    int32_t NewWorkbook();
    int32_t CloseWorkbook();
    int32_t CloseWorkbookOnly();
    int32_t Quit();
    int32_t Save();
    int32_t SaveAs(const Cy_XString& path);
    int32_t SaveAsWithFormat(const Cy_XString& path, const Cy_XString& password);
    int32_t AttachActiveWorkbook();
    int32_t ShowApplication(int32_t show);
    int32_t SetDisplayAlerts(int32_t value);
    int32_t SetCutCopyMode(int32_t value);
    int32_t SetDisplayClipboardWindow(int32_t value);
    int32_t GetVersion(int32_t& version);
    int32_t IsReady(int32_t& ready);
    int32_t BringToFront();

    // Worksheets. A pick by index or name that fails keeps the worksheet
    // held before; the deletes act only on a pick that succeeded and let
    // go of the sheet they deleted. A name the application refuses takes
    // away the sheet AddSheet made for it (UseSheet then answers -1).
    int32_t GetSheetCount(int32_t& count);
    int32_t SelectSheetByIndex(int32_t index);
    int32_t SelectSheetByName(const Cy_XString& name);
    int32_t RenameSheet(const Cy_XString& name);
    int32_t AddSheet(const Cy_XString& name);
    int32_t UseSheet(const Cy_XString& name, int32_t activate);
    int32_t ActivateSheetByIndex(int32_t index, int32_t activate);
    int32_t DeleteSheetByIndex(int32_t index);
    int32_t DeleteSheet(const Cy_XString& name);

    // Ranges. RangeSelect selects once for the driver's life: later calls
    // send nothing. SelectArea limits the end corner to 65536 rows and
    // 256 columns before version 12.
    int32_t SelectRange(const Cy_XString& cell1, const Cy_XString& cell2, int32_t merge);
    int32_t SelectCell(int32_t row, int32_t column);
    int32_t SelectArea(int32_t row1, int32_t row2, int32_t column1, int32_t column2, int32_t merge);
    int32_t RangeSelect();
    int32_t RangeActivate();
    int32_t SetHorizontalAlignment(int32_t value);
    int32_t SetVerticalAlignment(int32_t value);
    int32_t SetInteriorColor(int32_t color);
    int32_t SetBorderLineStyle(int32_t style);
    int32_t SetFont(const Cy_ExcelFont& font);
    int32_t SetNumberFormat(const Cy_XString& text);
    int32_t SetValue(const Cy_XString& text);
    int32_t SetColumnWidth(double width);
    int32_t SetRowHeight(double height);
    int32_t RangeCopy();
    int32_t RangeClear();
    int32_t PasteValues();
    int32_t PasteAll();

    // Cell references: the A1 text of a 0-based row and column (empty for
    // a negative one or a column past ZZZ), and the 0-based row and column
    // of an A1 text (1 when the whole text was read, else 0).
    static Cy_XString CellReference(int32_t row, int32_t column);
    static int32_t ParseCellReference(const char* text, int32_t& row, int32_t& column);
    // The start cell of an export range (the text after its "!"): 1 with
    // the 0-based row and column, A1 for an empty text; 0 when the text is
    // not one whole cell reference inside a worksheet (A1 to XFD1048576),
    // which an export refuses rather than write elsewhere or without end.
    static int32_t ParseStartCell(const Cy_XString& text, int32_t& row, int32_t& column);
    static constexpr int32_t kSheetRows = 1048576;
    static constexpr int32_t kSheetColumns = 16384;

    bool IsStarted() const { return m_started != 0; }
    // The application object while the driver holds it, for reading its
    // state (no reference added).
    IDispatch* GetApplication() const { return m_application; }

private:
    // Takes over a reference a call handed back: the previous one is
    // released. Null keeps what the slot held (a result is stored only
    // when it is an object).
    static void Adopt(IDispatch*& slot, IDispatch* value);
    static void ReleaseRef(IDispatch*& slot);
    int32_t CreateApplication();

    // The late-bound calls (Cy_ExcelAutomationCall.cpp). The first
    // argument given is the member's last positional parameter, as
    // DISPPARAMS has it; namedId names the first argument given.
    // InvokeByName finds the id through the shared cache, InvokeBySlot
    // through a call site's slot, InvokeFresh asks the object each time;
    // InvokeById is the call itself. A failure is reported and returned.
    int32_t InvokeByName(IDispatch* object, const char* interfaceName, const char* memberName, uint16_t kind,
                         const int32_t* namedId, VARIANT* result, const VARIANT* args, int argc);
    int32_t InvokeBySlot(Cy_DispIdSlot& slot, IDispatch* object, const char* interfaceName, const char* memberName,
                         uint16_t kind, const int32_t* namedId, VARIANT* result, const VARIANT* args, int argc);
    int32_t InvokeFresh(IDispatch* object, const char* interfaceName, const char* memberName, uint16_t kind,
                        const int32_t* namedId, VARIANT* result, const VARIANT* args, int argc);
    int32_t InvokeById(IDispatch* object, int32_t id, const char* interfaceName, const char* memberName,
                       uint16_t kind, const int32_t* namedId, VARIANT* result, const VARIANT* args, int argc);
    // A GET whose answer is an object: out takes its reference, or null
    // when the answer was no object. slot: a call site's, or null.
    int32_t GetObject(IDispatch* object, const char* interfaceName, const char* memberName, const VARIANT* args,
                      int argc, IDispatch*& out, Cy_DispIdSlot* slot = nullptr);
    // A PUT of one value, and a CALL; -1 on a null object.
    int32_t Put(IDispatch* object, const char* interfaceName, const char* memberName, const VARIANT& value,
                Cy_DispIdSlot* slot = nullptr);
    int32_t Call(IDispatch* object, const char* interfaceName, const char* memberName, const VARIANT* args = nullptr,
                 int argc = 0, Cy_DispIdSlot* slot = nullptr);
    // A failure text to the export manager's hook; the "Invalid ..." texts
    // (needsSink) only when the driver has an owner to report for.
    void Report(const Cy_XString& text, bool needsSink) const;

    IDispatch* m_application = nullptr;
    IDispatch* m_workbooks = nullptr;
    IDispatch* m_workbook = nullptr;
    IDispatch* m_sheets = nullptr;
    IDispatch* m_worksheet = nullptr;
    IDispatch* m_range = nullptr;
    int32_t m_started = 0;
    int32_t m_rangeSelected = 0;
    Cy_Object* m_diagnosticSink = nullptr;
};

// The driver's application and workbook operations: starting the
// application, making, opening, saving and closing workbooks, and the
// application's switches.
//
// A reference the driver holds is counted: a new one replaces the old,
// which is released; a call's answer is kept only when it is an object.
#include "lumexport/Automation/Cy_ExcelAutomation.h"

#include "Automation/Cy_DispArgs_p.h"
#include "lumexport/Automation/Cy_DispIdCache.h"

#include "lumbase/value/Cy_Variant.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/OleAuto.h"
#include "platform/window/WinUser.h"

#include <cstdint>

using namespace cy_excel;

namespace {

// This ProgID carries no version number, so CreateApplication gets whichever version is
// registered; that is why version-dependent steps ask GetVersion at run time.
constexpr char16_t kProgId[] = u"Excel.Application";
// The first version that writes Open XML workbooks.
constexpr int32_t kFirstOpenXmlVersion = 12;
// It has to stay an array rather than a pointer: SaveAsWithFormat takes its length by sizeof, 6
// bytes less the terminating zero, giving 5 characters to replace.
constexpr char kOpenXmlExtension[] = ".xlsx";
constexpr char kBinaryExtension[] = ".xls";

}  // namespace

Cy_ExcelAutomation::Cy_ExcelAutomation(Cy_Object* sink) : m_diagnosticSink(sink) {}

// Only references are let go here; neither Close nor Quit is sent, so a caller that wants the
// application ended has to call those first.
Cy_ExcelAutomation::~Cy_ExcelAutomation()
{
    ReleaseRef(m_range);
    ReleaseRef(m_worksheet);
    ReleaseRef(m_workbook);
    ReleaseRef(m_workbooks);
    ReleaseRef(m_application);
    ReleaseRef(m_sheets);
}

// The count that came with value passes to the slot, so there is no AddRef here and the caller
// must not release value afterwards. If value is the pointer already held, the release drops the
// older of two counts and the object stays alive.
void Cy_ExcelAutomation::Adopt(IDispatch*& slot, IDispatch* value)
{
    if (!value)
        return;
    if (slot)
        slot->Release();
    slot = value;
}

// Setting the slot to null makes a repeated release harmless, which the destructor relies on after
// CloseWorkbook or Quit has already let some references go.
void Cy_ExcelAutomation::ReleaseRef(IDispatch*& slot)
{
    if (slot)
        slot->Release();
    slot = nullptr;
}

// m_started and m_application are separate states: CloseWorkbookOnly clears the first and keeps
// the second. The next Start then creates another application, and Adopt releases the reference to
// the earlier one.
int32_t Cy_ExcelAutomation::CreateApplication()
{
    CLSID clsid {};
    HRESULT hr = CLSIDFromProgID(kProgId, &clsid);
    if (FAILED(hr))
        return hr;
    IDispatch* application = nullptr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(&application));
    if (FAILED(hr))
        return hr;
    if (!application)
        return -1;
    Adopt(m_application, application);
    m_started = 1;
    return 0;
}

// The workbook is made only for the exact value 1. If NewWorkbook fails, the application stays
// held and started, so another Start goes straight to the workbook step.
int32_t Cy_ExcelAutomation::Start(int32_t newWorkbook)
{
    if (!m_started) {
        if (const int32_t hr = CreateApplication(); hr != 0)
            return hr;
    }
    if (newWorkbook == 1) {
        if (const int32_t hr = NewWorkbook(); hr != 0)
            return hr;
    }
    // The result is dropped on purpose of the flow: a refused clipboard switch does not turn a
    // successful start into a failure.
    SetDisplayClipboardWindow(0);
    return 0;
}

int32_t Cy_ExcelAutomation::OpenWorkbook(const Cy_XString& path, int32_t onlyIfNone)
{
    if (!m_started) {
        if (const int32_t hr = CreateApplication(); hr != 0)
            return hr;
    }
    // With onlyIfNone nonzero, the path is ignored when the collection, the workbook and its
    // sheets are all held. If one of the three is missing, the file is opened as if onlyIfNone
    // were 0.
    if (onlyIfNone == 0 || !m_workbooks || !m_workbook || !m_sheets) {
        if (const int32_t hr = OpenWorkbookFile(path); hr != 0)
            return hr;
    }
    SetDisplayClipboardWindow(0);
    return 0;
}

int32_t Cy_ExcelAutomation::OpenWorkbookFile(const Cy_XString& path)
{
    if (!m_application)
        return -1;
    IDispatch* books = nullptr;
    if (const int32_t hr = GetObject(m_application, kApplication, "WorkBooks", nullptr, 0, books); hr != 0)
        return hr;
    Adopt(m_workbooks, books);
    // Given last parameter first: FileName, UpdateLinks, ReadOnly, Format,
    // Password, WriteResPassword, IgnoreReadOnlyRecommended (true), Origin,
    // Delimiter, Editable, Notify; every other one left out.
    constexpr int kCount = 11;
    constexpr int kIgnoreReadOnlyRecommended = 6;
    Cy_DispArgs<kCount> args;
    for (int parameter = 0; parameter < kCount; ++parameter) {
        // Parameters are counted from the first, slots from the last: FileName (0) lands in slot
        // 10, IgnoreReadOnlyRecommended (6) in slot 4 and Notify (10) in slot 0. Each slot gets a
        // value or a missing marker, because the arguments are matched by position.
        const int index = kCount - 1 - parameter;
        if (parameter == 0) {
            if (!args.Text(index, path))
                return E_OUTOFMEMORY;
        } else if (parameter == kIgnoreReadOnlyRecommended) {
            args.Bool(index, true);
        } else {
            args.Missing(index);
        }
    }
    Cy_DispResult result;
    const int32_t hr = InvokeFresh(m_workbooks, kWorkBooks, "Open", DISPATCH_METHOD, nullptr, result.Out(),
                                   args.Values(), kCount);
    if (FAILED(hr)) {
        Report(Cy_XString("Invalid_IDispatch::Invoke(WorkBooks.Open(") + path + ")))", true);
        return hr;
    }
    // A call can succeed and still hand back no object, so the type and the pointer are both
    // checked before the pointer is used.
    if (result.Value().vt != VT_DISPATCH || !result.Value().pdispVal) {
        Report(Cy_XString("Invalid IDispatch::Invoke(WorkBooks.Open(") + path + ")))", true);
        return -1;
    }
    // The result keeps its own count on the object; the slot needs a second one, since Adopt adds
    // none.
    result.Value().pdispVal->AddRef();
    Adopt(m_workbook, result.Value().pdispVal);
    SettlePause();
    IDispatch* sheets = nullptr;
    if (const int32_t sheetsHr = GetObject(m_workbook, kWorkBook, "Sheets", nullptr, 0, sheets); sheetsHr != 0)
        return sheetsHr;
    Adopt(m_sheets, sheets);
    SetDisplayClipboardWindow(0);
    return 0;
}

// Each step works on the object the step before it stored: collection, workbook, first worksheet,
// sheets. A failure part way returns at once and leaves the references adopted so far in place.
int32_t Cy_ExcelAutomation::NewWorkbook()
{
    if (!m_application)
        return -1;
    IDispatch* object = nullptr;
    if (const int32_t hr = GetObject(m_application, kApplication, "WorkBooks", nullptr, 0, object); hr != 0)
        return hr;
    Adopt(m_workbooks, object);
    Cy_DispArgs<1> args;
    args.Int(0, xlWorksheet);
    // The same local can be reused for each answer because Adopt has taken over the earlier
    // reference and GetObject sets its out parameter to null before calling.
    if (const int32_t hr = GetObject(m_workbooks, kWorkBooks, "Add", args.Values(), 1, object); hr != 0)
        return hr;
    if (!object) {
        Report("Invalid IDispatch::Invoke(WorkBooks.Add(xlWorkSheet))", true);
        return -1;
    }
    Adopt(m_workbook, object);
    // Collections of the application count from 1, so this asks for the first worksheet.
    args.Int(0, 1);
    if (const int32_t hr = GetObject(m_workbook, kWorkBook, "WorkSheets", args.Values(), 1, object); hr != 0)
        return hr;
    if (!object) {
        Report("Invalid IDispatch::Invoke(WorkBook.WorkSheets(1)))", true);
        return -1;
    }
    Adopt(m_worksheet, object);
    if (const int32_t hr = GetObject(m_workbook, kWorkBook, "Sheets", nullptr, 0, object); hr != 0)
        return hr;
    Adopt(m_sheets, object);
    return 0;
}

// The references stay held, the application's included, so Quit can still follow. A failing Close
// reaches the error hook through Call, but the answer here remains 0.
int32_t Cy_ExcelAutomation::CloseWorkbookOnly()
{
    if (!m_started || !m_workbooks)
        return 0;
    SetDisplayClipboardWindow(0);
    // Cleared before Close is sent, so a second close returns 0 at the guard above without sending
    // anything.
    m_started = 0;
    // SaveChanges false, no file name, no routing; given last first.
    Cy_DispArgs<3> args;
    args.Int(0, 0);
    if (!args.Text(1, Cy_XString()))
        return E_OUTOFMEMORY;
    args.Int(2, 0);
    Call(m_workbook, kWorkBook, "Close", args.Values(), 3);
    return 0;
}

// When no workbook is held this returns 0 before any release, so the application reference is kept
// too. Once it runs through, m_application is null and a later Quit answers -1; an explicit Quit
// therefore belongs before it, or after CloseWorkbookOnly.
int32_t Cy_ExcelAutomation::CloseWorkbook()
{
    if (!m_started || !m_workbooks || !m_workbook)
        return 0;
    if (const int32_t hr = CloseWorkbookOnly(); hr != 0)
        return hr;
    // The sheets collection stays until the driver goes.
    ReleaseRef(m_range);
    ReleaseRef(m_worksheet);
    ReleaseRef(m_workbook);
    ReleaseRef(m_workbooks);
    ReleaseRef(m_application);
    return 0;
}

int32_t Cy_ExcelAutomation::Quit()
{
    if (!m_application)
        return -1;
    // On failure the reference is kept, so Quit can be tried again. On success only the
    // application's reference goes; the others wait for CloseWorkbook or the destructor.
    if (const int32_t hr = Call(m_application, kApplication, "Quit"); hr != 0)
        return hr;
    ReleaseRef(m_application);
    return 0;
}

int32_t Cy_ExcelAutomation::Save()
{
    if (!m_workbook)
        return -1;
    if (const int32_t hr = Call(m_workbook, kWorkBook, "Save"); hr != 0)
        return hr;
    SettlePause();
    return 0;
}

int32_t Cy_ExcelAutomation::SaveAs(const Cy_XString& path)
{
    if (!m_workbook)
        return -1;
    Cy_DispArgs<1> args;
    if (!args.Text(0, path))
        return E_OUTOFMEMORY;
    // Only the file name is passed, so the choice of format is left to the application;
    // SaveAsWithFormat is the one that picks it.
    return Call(m_workbook, kWorkBook, "SaveAs", args.Values(), 1);
}

// The file format follows the application's version: from 12 on an
// ".xlsx" name is saved as the Open XML workbook (51) and any other as the
// binary workbook (-4143); before 12 there is only the binary workbook,
// so an ".xlsx" name becomes ".xls". The extension is found without case,
// as file names compare where the application runs.
int32_t Cy_ExcelAutomation::SaveAsWithFormat(const Cy_XString& path, const Cy_XString& password)
{
    if (!m_workbook)
        return -1;
    int32_t saveAsId = 0;
    const char* names[] = {"SaveAs"};
    // The id is fetched before anything else is prepared, so a failed lookup returns without
    // asking for the version or building arguments.
    if (const int32_t hr = Cy_DispIdCache::FetchIds(m_workbook, names, 1, &saveAsId); FAILED(hr)) {
        Report(LookupFailureText(kWorkBook, "SaveAs", hr), false);
        return hr;
    }
    int32_t version = -1;
    // The result can be ignored because GetVersion leaves -1 on failure, which compares below 12
    // and selects the binary workbook.
    GetVersion(version);
    Cy_XString target = path;
    const int at = target.Findi(kOpenXmlExtension);
    int32_t format = xlWorkbookNormal;
    // With "a.xlsx" the extension is found at 1. Version 12 keeps the name and uses format 51;
    // version 11 replaces 5 characters, giving "a.xls" with format -4143. A match at 0, a name
    // with nothing before the extension, counts as no match.
    if (version >= kFirstOpenXmlVersion) {
        if (at >= 1)
            format = xlOpenXMLWorkbook;
    } else if (at >= 1) {
        target.Replace(at, int(sizeof(kOpenXmlExtension) - 1), kBinaryExtension);
    }
    // Given last first: [Password,] FileFormat, Filename.
    Cy_DispArgs<3> args;
    int count = 0;
    // The slots depend on the password. With one, password, format and name take 0, 1 and 2 and
    // count ends at 3; without one, format and name take 0 and 1 and count ends at 2. An empty
    // password is left out, not sent as an empty text.
    if (!password.IsEmpty() && !args.Text(count++, password))
        return E_OUTOFMEMORY;
    args.Int(count++, format);
    if (!args.Text(count++, target))
        return E_OUTOFMEMORY;
    const int32_t hr = InvokeById(m_workbook, saveAsId, kWorkBook, "SaveAs", DISPATCH_METHOD, nullptr, nullptr,
                                  args.Values(), count);
    return FAILED(hr) ? hr : 0;
}

// A workbook already held is kept without asking which one is active. Only m_workbook is filled
// here; m_workbooks and m_sheets stay as they were, and OpenWorkbook and the close methods test
// m_workbooks as well.
int32_t Cy_ExcelAutomation::AttachActiveWorkbook()
{
    if (m_workbook)
        return 0;
    if (!m_application)
        return -1;
    IDispatch* book = nullptr;
    if (const int32_t hr = GetObject(m_application, kApplication, "ActiveWorkbook", nullptr, 0, book); hr != 0)
        return hr;
    Adopt(m_workbook, book);
    return 0;
}

int32_t Cy_ExcelAutomation::ShowApplication(int32_t show)
{
    if (!m_application)
        return -1;
    constexpr int32_t kNormal = 1;
    constexpr int32_t kMinimized = 2;
    Cy_DispArgs<1> value;
    value.Int(0, show ? kNormal : kMinimized);
    // The window state's result is dropped; the answer of this method is that of the Visible put
    // below, which is sent in either case.
    Put(m_application, kApplication, "WindowState", value[0]);
    value.Short(0, show ? VARIANT_TRUE : VARIANT_FALSE);
    return Put(m_application, kApplication, "Visible", value[0]);
}

// With 0 the application stops prompting, for example before it overwrites a file or deletes a
// sheet, and takes its default answer instead.
int32_t Cy_ExcelAutomation::SetDisplayAlerts(int32_t value)
{
    if (!m_application)
        return -1;
    Cy_DispArgs<1> arg;
    arg.Int(0, value);
    return Put(m_application, kApplication, "DisplayAlerts", arg[0]);
}

// A value of 0 ends the application's pending cut or copy and removes the moving border around the
// copied range.
int32_t Cy_ExcelAutomation::SetCutCopyMode(int32_t value)
{
    if (!m_application)
        return -1;
    Cy_DispArgs<1> arg;
    arg.Int(0, value);
    return Put(m_application, kApplication, "CutCopyMode", arg[0]);
}

// The clipboard window exists from version 10 on; an older application
// is not asked.
int32_t Cy_ExcelAutomation::SetDisplayClipboardWindow(int32_t value)
{
    if (!m_application)
        return -1;
    constexpr int32_t kFirstVersionWithClipboardWindow = 10;
    int32_t version = -1;
    GetVersion(version);
    // An unreadable version is -1 and ends here too, so the property is not sent to an application
    // whose version is unknown; the answer is 0 in both cases.
    if (version < kFirstVersionWithClipboardWindow)
        return 0;
    Cy_DispArgs<1> arg;
    arg.Int(0, value);
    return Put(m_application, kApplication, "DisplayClipboardWindow", arg[0]);
}

// The version is a text such as "12.0"; read as a number it gives 12.
int32_t Cy_ExcelAutomation::GetVersion(int32_t& version)
{
    version = -1;
    if (!m_application)
        return -1;
    Cy_DispResult result;
    const int32_t hr =
        InvokeByName(m_application, kApplication, "Version", DISPATCH_PROPERTYGET, nullptr, result.Out(), nullptr, 0);
    if (FAILED(hr))
        return hr;
    VARIANT text;
    VariantInit(&text);
    // If the conversion fails, version stays -1 while the method still returns 0, so callers have
    // to test the number and not just the result.
    if (SUCCEEDED(VariantChangeType(&text, &result.Value(), 0, VT_BSTR))) {
        const Cy_XString value(text.bstrVal ? text.bstrVal : u"", int(SysStringLen(text.bstrVal)));
        version = Cy_Variant(value).ToInt32();
    }
    // This frees the converted string; after a failed conversion the variant is still empty and
    // there is nothing to free.
    VariantClear(&text);
    return 0;
}

int32_t Cy_ExcelAutomation::IsReady(int32_t& ready)
{
    ready = 0;
    if (!m_application)
        return -1;
    Cy_DispResult result;
    const int32_t hr =
        InvokeByName(m_application, kApplication, "Ready", DISPATCH_PROPERTYGET, nullptr, result.Out(), nullptr, 0);
    if (FAILED(hr))
        return hr;
    // Automation's true is -1, so any nonzero value is turned into 1. Every failing path leaves
    // the 0 set at the top.
    ready = IntOf(result.Value()) != 0 ? 1 : 0;
    return 0;
}

// The application's main window comes to the front when it has one (the
// in-process server answers 0: nothing to raise).
int32_t Cy_ExcelAutomation::BringToFront()
{
    if (!m_application)
        return -1;
    Cy_DispResult result;
    const int32_t hr =
        InvokeFresh(m_application, kApplication, "Hwnd", DISPATCH_PROPERTYGET, nullptr, result.Out(), nullptr, 0);
    if (FAILED(hr))
        return hr;
    if (result.Value().vt == VT_I4 && result.Value().lVal > 0)
        SetForegroundWindow(reinterpret_cast<HWND>(uintptr_t(uint32_t(result.Value().lVal))));
    return 0;
}

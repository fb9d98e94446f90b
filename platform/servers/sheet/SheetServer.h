// The spreadsheet automation server: "Excel.Application" as an in-process
// COM class over in-memory workbooks, for the export library's driver.
//
// The class registry knows the class by its id and ProgID and loads this
// library from the module folder the first time either is asked for; the
// library's entry then registers the class (CoRegisterInprocClass). Its
// objects answer IDispatch only: Application, Workbooks, Workbook, Sheets,
// Worksheet, Range and the range's Interior, Borders and Font, with the
// members an automation driver calls (late bound, no type library).
//
// The server cannot write the binary .xls format nor encrypt a workbook:
// SaveAs with either fails with DISP_E_EXCEPTION and writes nothing.
#pragma once

#include "lumsheetserver/Workbook.h"

#include "platform/com/ComBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IDispatch;

namespace plat::sheet {

// {6C1D2E50-5EE7-4B1A-9E37-0D8A5C3F1A01}
inline constexpr CLSID kApplicationClass = {0x6C1D2E50, 0x5EE7, 0x4B1A,
                                            {0x9E, 0x37, 0x0D, 0x8A, 0x5C, 0x3F, 0x1A, 0x01}};
inline constexpr char16_t kApplicationProgId[] = u"Excel.Application";
// Answered by every object of the server, for ModelOf.
inline constexpr IID kSheetObjectIid = {0x6C1D2E51, 0x5EE7, 0x4B1A, {0x9E, 0x37, 0x0D, 0x8A, 0x5C, 0x3F, 0x1A, 0x01}};

// What one application object holds besides its workbooks' cells.
struct ApplicationState {
    std::vector<std::shared_ptr<Workbook>> workbooks;  // in opening order
    std::shared_ptr<Workbook> active;                  // the last opened or added
    bool visible = false;
    int32_t windowState = -4143;  // normal
    bool displayAlerts = true;
    bool displayClipboardWindow = false;
    // Cells a Copy took, relative to the copied area's first cell; a paste
    // of values reads them until the copy mode is cleared.
    std::vector<std::pair<std::pair<int32_t, int32_t>, Cell>> copied;
    bool copying = false;
    // Clipboard tables pasted (PasteSpecial(xlPasteAll) that wrote cells).
    int32_t htmlPastes = 0;
};

// The state behind an application object of this server; null for any
// other object.
ApplicationState* ModelOf(IDispatch* application);

// For tests that reach an application only through a driver: the state
// of the application object made last (held alive while the caller keeps
// it), or null before the first.
std::shared_ptr<ApplicationState> LastApplicationState();

// For tests: the version text the application reports ("16.0" unless set;
// an empty text restores it), and the number of GetIDsOfNames calls any
// object of the server has answered since the library loaded.
void SetReportedVersion(const std::u16string& version);
std::u16string ReportedVersion();
uint64_t IdLookupCount();
void CountIdLookup();

// Makes a new application object (what CoCreateInstance hands out).
HRESULT CreateApplication(REFIID iid, void** object);

}  // namespace plat::sheet

// The library's entry, called by the class registry after loading it:
// registers the application class.
extern "C" HRESULT LumSheetServerRegister();

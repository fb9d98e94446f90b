// CBarCallStack: the "Call Stack" docking pane (dialog 1053, one list view
// 1294). After each stop the controller hands it the backtrace reply; it
// lists one row per frame (function, project file, source line, source
// icon). A double click on a row opens its file at the line and makes it
// the runtime's selected frame; on the source icon it shows the frame's
// source in the source view dialog.
//
// Row icons (the IDE's image list 3): the top frame 14 when a breakpoint is
// stored for its file and line, else 15; other frames 17, 16 while selected;
// the source column 18.
#pragma once

#include "lumide/controls/pane/QDPane.h"
#include "lumide/debugger/core/ScriptSourceMap.h"

#include "lummfc/controls/CListCtrl.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CImageList;
class CLumcodeedit;

namespace lumide::debugger {

class CQDDebugCtrl;

inline constexpr UINT kIdCallStackPane = 1053;
inline constexpr int kIdCallStackList = 1294;

inline constexpr int kIconFrameAtBreakpoint = 14;
inline constexpr int kIconTopFrame = 15;
inline constexpr int kIconSelectedFrame = 16;
inline constexpr int kIconFrame = 17;
inline constexpr int kIconFrameSource = 18;

// What the pane needs of the IDE around it.
class CallStackSite {
public:
    virtual ~CallStackSite() = default;
    // The script debugger's controller; null when there is none.
    virtual CQDDebugCtrl* Controller() = 0;
    virtual IScriptMapSite& MapSite() = 0;
    // Whether the breakpoints pane stores a breakpoint at the file's line.
    virtual bool HasStoredBreakpoint(const std::string& file, int line) = 0;
    // Opens the file as its project item kind asks and gives the editor
    // that shows its script, or null.
    virtual CLumcodeedit* OpenEditorFor(const std::string& file) = 0;
    virtual bool FileExists(const std::string& file) = 0;
    virtual void ShowErrorBox(const std::string& title, const std::string& text, uint32_t iconFlags) = 0;
    // The IDE's image list 3; null leaves the list without icons.
    virtual CImageList* FrameImages() = 0;
    // Shows a frame's source (the source view dialog, modal).
    virtual void ShowSource(const std::string& function, const std::string& source);
};

class CBarCallStack : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarCallStack)
public:
    CBarCallStack(CallStackSite& site, CWnd* parent = nullptr);
    ~CBarCallStack() override;

    // Rebuilds the list from a "[call stack]" reply body, then asks the
    // controller for the next request.
    void Fill(const std::string& body);
    void Clear();
    void ClearFrameMarker();
    // A row without a source record; only while the runtime executes.
    void AddFrame(const std::string& function, const std::string& fileUrl, int line);
    void GoToFrame(int row);
    void SelectFrame(int row);
    void ShowFrameSource(int row);

    CListCtrl& List() { return m_list; }
    int SelectedFrame() const { return m_selectedFrame; }
    const std::string& FrameFile() const { return m_frameFile; }
    int FrameLine() const { return m_frameLine; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void AppendRow(const std::string& function, const std::string& file, const std::string& line,
                   std::optional<std::string> source);
    void SetRowIcon(int row, int icon);
    bool IsDebugging();

    CallStackSite& m_site;
    CListCtrl m_list;
    // One entry a row: the frame's source text, none for AddFrame's rows.
    std::vector<std::optional<std::string>> m_sources;
    std::string m_frameFile;
    int m_frameLine = -1;
    int m_selectedFrame = 0;
    CLumcodeedit* m_frameEditor = nullptr;
};

// Registers dialog 1053's table in the application's module (once).
void RegisterCallStackPane();

} // namespace lumide::debugger

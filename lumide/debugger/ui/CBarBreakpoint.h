// CBarBreakpoint: the "Breakpoints" docking pane (dialog 1052, one check
// list 1294). It lists the open project's breakpoints of the line-marker
// store (file, line, ticked while enabled), keeps the code editors'
// breakpoint markers in step with the list, hands every change to the
// debugger while a run exists, and opens project files at a line for the
// whole debugger (stops, rows, the debug pane's script errors).
//
// Row icons (the IDE's image list 3): 12 an enabled breakpoint, 13 a
// disabled one. Every row's item data is its "Breakpoint" element.
#pragma once

#include "lumide/controls/pane/QDPane.h"
#include "lumide/core/ScriptPageSite.h"
#include "lumide/debugger/core/ScriptSourceMap.h"

#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"

#include <cstdint>
#include <string>

class CImageList;
class CLumcodeedit;
struct _xmlNode;

namespace lumide::debugger {

class CQDDebugCtrl;

inline constexpr UINT kIdBreakpointPane = 1052;
inline constexpr int kIdBreakpointList = 1294;
inline constexpr int kIconBreakpoint = 12;
inline constexpr int kIconBreakpointDisabled = 13;

// The pane's commands.
inline constexpr UINT kCmdToggleBreakpointMenu = 34307;
inline constexpr UINT kCmdToggleBreakpointKey = 32107;
inline constexpr UINT kCmdEnableBreakpointKey = 32108;
inline constexpr UINT kCmdGoToBreakpointSource = 34302;
inline constexpr UINT kCmdDeleteBreakpoints = 34303;
inline constexpr UINT kCmdDeleteAllBreakpoints = 34304;
inline constexpr UINT kCmdEnableDisableBreakpoints = 34305;
inline constexpr UINT kCmdEnableDisableAllBreakpoints = 34306;

// How a project file opened for GoToSource.
enum class SourceOpen {
    Opened,         // *editor is the view's script editor
    NotInProject,   // the project holds no item of the file
    AdlSourceOpen,  // the application definition's source view is open
    Failed,
};

// What the pane needs of the IDE around it.
class BreakpointPaneSite {
public:
    virtual ~BreakpointPaneSite() = default;
    // The line-marker store's "Breakpoints" element, made when missing.
    virtual _xmlNode* BreakpointsRoot() = 0;
    // The open project's folder with its trailing separator ("" none).
    virtual std::string ProjectFolder() = 0;
    // The debugger's controller; null when there is none.
    virtual CQDDebugCtrl* Controller() = 0;
    virtual IScriptMapSite& MapSite() = 0;
    // The active view's script editor while its script tab shows, with the
    // view's file and whether the editor has the focus; null otherwise.
    virtual CLumcodeedit* ActiveScriptEditor(std::string& path, bool& focused) = 0;
    // The script editor of an open view of the file, its tab shown or not.
    virtual CLumcodeedit* OpenEditorOf(const std::string& file) = 0;
    // Opens the project file (a form on its script tab, a script file, an
    // application definition's script view) and gives its script editor.
    virtual SourceOpen OpenSource(const std::string& path, CLumcodeedit*& editor) = 0;
    // A service-prefixed name ("Base::f.jfdl") as a full URL or path; ""
    // when it cannot be resolved.
    virtual std::string ResolveServiceName(const std::string& name) = 0;
    virtual void ShowErrorBox(const std::string& title, const std::string& text, uint32_t iconFlags) = 0;
    // A line of the debug pane (kind 0 an error) and of the output pane.
    virtual void AddDebugMessage(const std::string& text, int kind) = 0;
    virtual void AddOutputMessage(const std::string& text, int kind) = 0;
    // The IDE's image list 3; null leaves the rows without icons.
    virtual CImageList* RowImages() = 0;
};

class CBarBreakpoint : public CQDPane, public ScriptBreakpoints {
    LUM_DECLARE_DYNAMIC(CBarBreakpoint)
public:
    CBarBreakpoint(BreakpointPaneSite& site, CWnd* parent = nullptr);
    ~CBarBreakpoint() override;

    int Reload();
    void ResetProject();
    _xmlNode* GetProjectNode(int create);
    int FindRow(const std::string& file, int line);
    void AddBreakpointNode(const std::string& file, int line, bool enable);
    void InsertRow(_xmlNode* element, int index);
    void DeleteRow(int row, bool updateEditor);
    void DeleteBreakpoint(const std::string& file, int line, bool updateEditor);
    void SetRowEnabled(int row, int enable);
    void ToggleFromEditor();
    void ApplyBreakpoints(const std::string& file, CLumcodeedit& editor);
    void UpdateContents(const std::string& file, CLumcodeedit& editor);
    void RemoveFileBreakpoints(const std::string& file);
    // What a form view tells of its script editor.
    void MarkBreakpoints(const Cy_XString& path, CLumcodeedit& editor) override;
    void UpdateContents(const Cy_XString& path, CLumcodeedit* editor) override;
    bool ToggleAtCaret() override;
    void RemoveBreakpoint(const Cy_XString& path, int line) override;
    int IsBreakpointEnabled(const std::string& fileOrUrl, int line);
    int GoToSource(const std::string& fileOrUrl, int line, int markCurrent);
    void ClearCurrentLineMarker();
    void SendAllBreakpoints();

    // The commands: enabled now, and run.
    bool IsCommandEnabled(UINT id);
    void RunCommand(UINT id);
    // The caption of 34306 in the list's context menu.
    const char16_t* EnableAllCaption();
    // The list's context menu ("_popup_in_breakpoint_window_"), the
    // caller's to destroy.
    HMENU BuildContextMenu();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CTiCheckListCtrl& List() { return m_list; }
    const std::string& CurrentLineFile() const { return m_currentFile; }
    int CurrentLine() const { return m_currentLine; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnCheckChanged(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool IsDebugging();
    std::string RowFile(int row);
    int RowLine(int row);
    void SetRowIcon(int row, bool enabled);
    void SwitchEnabledAtCaret();

    BreakpointPaneSite& m_site;
    CTiCheckListCtrl m_list;
    _xmlNode* m_root = nullptr;
    _xmlNode* m_project = nullptr;
    std::string m_currentFile;
    int m_currentLine = -1;
    // Ticks the pane sets itself are not the user's.
    bool m_settingCheck = false;
};

// Registers dialog 1052's table in the application's module (once).
void RegisterBreakpointPane();

} // namespace lumide::debugger

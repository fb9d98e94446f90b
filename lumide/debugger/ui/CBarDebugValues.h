// The "Variables" and "Watch" docking panes: the local variables of the
// selected frame after a stop, and the expressions the user types, drops
// or kept from earlier runs, each evaluated after every stop. Both show
// their rows in a CQDDebugRptCtrl (id 1091, placed over the dialog's
// hidden placeholder) and follow the pane's enabled bit.
#pragma once

#include "lumide/controls/pane/QDPane.h"
#include "lumide/debugger/ui/CQDDebugRptCtrl.h"

#include "lummfc/ole/COleDropTarget.h"

#include <cstddef>
#include <string>

struct _xmlNode;

namespace lumide::debugger {

inline constexpr UINT kIdVariablesPane = 147;
inline constexpr UINT kIdWatchPane = 148;
inline constexpr int kIdDebugReport = 1091;
// The most of a dropped text the watch pane reads.
inline constexpr size_t kMaxDroppedTextBytes = 64 * 1024;

// Registers dialogs 147 and 148 in the application's module (once).
void RegisterDebugValuePanes();

// What both panes share: the report in its mode and the enabled bit.
class CBarDebugValues : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarDebugValues)
public:
    CQDDebugRptCtrl& Report() { return m_report; }

    void AddMembers(const NamedValueList& list) { m_report.AddMembers(list); }
    void SetRequestValue(const std::string& text) { m_report.SetRequestValue(text); }
    void SetRequestType(const std::string& text) { m_report.SetRequestType(text); }

protected:
    CBarDebugValues(UINT dialog, int mode, IDebugRequests& requests, CWnd* parent);
    // Makes the report with its first column's caption.
    bool CreateReport(const char16_t* nameCaption);
    void OnEnabledChanged() override;

    CQDDebugRptCtrl m_report;
};

class CBarDebugVariable : public CBarDebugValues {
    LUM_DECLARE_DYNAMIC(CBarDebugVariable)
public:
    CBarDebugVariable(IDebugRequests& requests, CWnd* parent = nullptr);

    void Reset();
    void Fill(const NamedValueList& list) { m_report.Fill(list); }

protected:
    BOOL OnInitDialog() override;
};

// What the watch pane needs of the IDE around it.
class WatchPaneSite {
public:
    virtual ~WatchPaneSite() = default;
    // The line-marker store's "Watches" element, made when missing.
    virtual _xmlNode* WatchesRoot() = 0;
    // The open project's folder ("" when none).
    virtual std::string ProjectFolder() = 0;
    // A debug run exists and its runtime is stopped.
    virtual bool IsStopped() = 0;
};

class CBarDebugWatch;

// Text dropped on the watch pane becomes an expression.
class _QdDebugDropTarget : public COleDropTarget {
public:
    explicit _QdDebugDropTarget(CBarDebugWatch& pane) : m_pane(pane) {}
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

    // The text of the data, at most kMaxDroppedTextBytes of it, up to its
    // first zero unit; false without text.
    static bool ReadText(COleDataObject* data, std::string& text);

private:
    CBarDebugWatch& m_pane;
};

class CBarDebugWatch : public CBarDebugValues {
    LUM_DECLARE_DYNAMIC(CBarDebugWatch)
public:
    CBarDebugWatch(IDebugRequests& requests, WatchPaneSite& site, CWnd* parent = nullptr);
    ~CBarDebugWatch() override;

    void RefreshWatches();
    void ClearWatchValues();
    // The dropped text (its first line, unless it starts with a line
    // feed) as the expression of the last row.
    void AddDroppedExpression(const std::string& text);
    void LoadWatches();
    void SaveWatches();
    // An expression cell's edit ended with the record's new text.
    void OnExpressionEdited(CXTPReportRecord* record);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void AddEmptyRow();
    bool IsEditing();

    WatchPaneSite& m_site;
    _QdDebugDropTarget m_dropTarget;
};

} // namespace lumide::debugger

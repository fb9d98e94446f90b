// CBarDataset: the "Dataset Contents Editor" docking pane (3918, template
// 1761). It shows the one dataset selected in a form design view in the
// dataset contents editor it hosts (child 447): which dataset, and when
// the editor is enabled (status 0x200) or read-only (0x100), is the pane's
// choice; the keys, the context menu and the clipboard commands go to the
// editor.
//
// The form views also tell the pane of their files and pages (3027, wParam
// the view and lParam the page); that road needs no window, so a pane
// object without one serves the views too.
#pragma once

#include "lumide/controls/pane/QDPane.h"

#include "lumbase/text/Cy_XString.h"

#include <memory>
#include <vector>

class CTiObject;
class CTiObjectList;

namespace lumide::datasetpane {

inline constexpr UINT kPaneId = 3918;
inline constexpr UINT kTemplateId = 1761;
inline constexpr int kEditorId = 447;
inline constexpr UINT kObjectSelection = 2035;
inline constexpr LPARAM kSelectionKind = 40;
inline constexpr UINT kFormPageChanged = 3027;
inline constexpr int kSourcePage = 1;

// The menu's commands.
inline constexpr UINT kCmdCut = 57635, kCmdCopy = 57634, kCmdPaste = 57637, kCmdDelete = 32778;
inline constexpr UINT kCmdSetNull = 34680, kCmdSetEmpty = 34681;

// The editor's lists as the editor numbers a window.
enum EditorPart { kConstColumns = 0, kColumns = 1, kRows = 2, kOtherWindow = 3 };

// The dataset contents editor as the pane drives it.
class DatasetEditor {
public:
    virtual ~DatasetEditor() = default;
    // Made as child id of parent; its window.
    virtual BOOL CreateEditor(CWnd* parent, int id) = 0;
    virtual CWnd* Window() = 0;
    // 0 unless the item is a dataset it can show; with save the outgoing
    // dataset is kept.
    virtual int AttachObject(CTiObject* item, int save) = 0;
    virtual CTiObject* GetTargetObject() = 0;
    virtual void EnableControls(int enable) = 0;
    virtual void ClearContents(int save) = 0;
    virtual void SetReadOnly(int readOnly) = 0;
    virtual void SetModeFlag(int home) = 0;
    virtual int PartOf(HWND window) = 0;
    // The XML source editor's window.
    virtual bool IsSourceEditor(HWND window) = 0;
    virtual void CopyInFocusedPart() = 0;
    virtual void CutInFocusedPart() = 0;
    virtual void PasteInFocusedPart() = 0;
    virtual void DeleteIn(CWnd* window) = 0;
    virtual void SetSelectedCellsUndefined() = 0;
    virtual void SetSelectedCellsEmpty() = 0;
    virtual void SelectAllIn(HWND report) = 0;
    virtual void ResetAndRefresh() = 0;
    // A changed source text checked and applied before the editor is
    // left; 1 when it may be left, 0 when its source must stay.
    virtual int ApplyXmlSource(int flags) = 0;
    virtual BOOL EditorPreTranslate(MSG* message) = 0;
};

// What the pane asks of the IDE; the defaults answer as if there were no
// editor, no frame and no form view.
class DatasetPaneSite {
public:
    virtual ~DatasetPaneSite() = default;
    virtual std::unique_ptr<DatasetEditor> MakeEditor() { return nullptr; }
    // The main frame's accelerators; true when one took the key.
    virtual bool TranslateFrameKeys(MSG*) { return false; }
    // The selection of a form design view's design form; null when the
    // window is no form design view or its form does not exist.
    virtual CTiObjectList* DesignSelection(CWnd* /*view*/) { return nullptr; }
    // The page a form design view shows; -1 when the window is none.
    virtual int DesignPage(CWnd* /*view*/) { return -1; }
    // A command-bar popup of the menu at the screen point, tracked until
    // closed; the command picked (0: none).
    virtual UINT TrackPopup(HMENU /*menu*/, POINT /*at*/, CWnd* /*owner*/) { return 0; }
};

}  // namespace lumide::datasetpane

class CBarDataset : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarDataset)
public:
    explicit CBarDataset(lumide::datasetpane::DatasetPaneSite* site = nullptr, CWnd* parent = nullptr);
    ~CBarDataset() override;

    // The pane's window from its template, hidden, as a child of parent.
    using CQDPane::Create;
    BOOL Create(CWnd* parent);

    // The form files whose datasets the pane shows.
    void AddFile(const Cy_XString& path);
    void ForgetFile(const Cy_XString& path);
    const std::vector<Cy_XString>& Files() const { return m_files; }
    // The form view and page of the last 3027 (null and -1 before one),
    // and every page in the order heard.
    CWnd* LastView() const { return m_lastView; }
    const std::vector<int>& PagesHeard() const { return m_pages; }

    // Status 0x200 from show, then UpdateState.
    virtual void Refresh(int show, int clear);
    // The editor enabled while 0x200 is set; disabled otherwise, and then
    // emptied when clear is 1.
    virtual void UpdateState(int clear);
    // The editor read-only while 0x100 is set.
    virtual void UpdateReadOnly();
    // The item in the editor (the previous one kept), shown when taken.
    void ShowDataset(CTiObject* item);
    // The project closes: the editor emptied, the pane disabled.
    void Clear();
    // The active view changed (null: none).
    void OnViewActivated(CWnd* view);
    // A form's selection (2035): exactly one object that is not the shown
    // one is shown; anything else leaves the pane.
    void OnObjectSelection(CTiObjectList* selection);

    // The editor's changed source text checked and applied before it is
    // left, with the editor's flags; 1 when it may be left (always without
    // an editor).
    int ApplyXmlSource(int flags);
    // Closed by the user while a changed source text does not apply (the
    // editor's recovery question answered No): the pane stays.
    bool CanClosePane() override;

    lumide::datasetpane::DatasetEditor* Editor() { return m_editor.get(); }
    bool IsShowing() const { return (GetStatus() & kStatusEnabled) != 0; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The context menu over a window of the editor at a screen point
    // (-1, -1: at the window's corner); false outside its lists.
    bool ShowContextMenu(HWND clicked, POINT at);

protected:
    BOOL OnInitDialog() override;
    void OnReadOnlyChanged() override { UpdateReadOnly(); }
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnSelectionMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormPageChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenuMessage(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::datasetpane::DatasetPaneSite m_noSite;
    lumide::datasetpane::DatasetPaneSite* m_site;
    std::unique_ptr<lumide::datasetpane::DatasetEditor> m_editor;
    std::vector<Cy_XString> m_files;
    CWnd* m_lastView = nullptr;
    std::vector<int> m_pages;
};

// CBarStyleProperty: the "Style Property Editor" docking pane (3915,
// dialog 1059). It edits the most used style properties of the object the
// property pane shows, in that pane's pseudo state, on four pages of a task
// panel (text, border, background, appearance). It never writes a style
// value itself: every write goes through the property pane's rows
// (StylePropertyRows), so undo, a CSS view's update and the surface's
// repaint take the property pane's road.
//
// Its states, kept in the pane base's status word:
//   0x200 set   nothing to show: the combos are emptied and disabled, the
//               page windows disabled;
//   0x100 set   the file may not be edited: every page control disabled at
//               the moment the bit changes; the next ShowObject enables
//               the parts by the object's property map again.
#pragma once

#include "lumdesignkit/controls/lists/CTiProjectCombo.h"
#include "lumide/controls/pane/QDPane.h"
#include "lumide/views/style/StylePropertyRows.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/docking/CXTPTaskPanel.h"

#include <string>

class CCmdUI;
class CXTPControlComboBox;
class Cy_Object;
class Cy_PropertyValue_Interface;

namespace lumide::style {

inline constexpr UINT kStylePaneId = 3915;
inline constexpr UINT kStylePaneDialogId = 1059;
inline constexpr int kStyleTaskPanelId = 1573;
inline constexpr int kStyleAnchorComboId = 1021;
inline constexpr UINT kStyleToolBarId = 0xE801;
inline constexpr UINT kComponentComboId = 40016;
inline constexpr UINT kPseudoComboId = 40017;
inline constexpr UINT kSwallowedCommand = 40018;

// The four page groups of the task panel, by their caption's string id.
inline constexpr UINT kTextGroupId = 103;
inline constexpr UINT kBackgroundGroupId = 105;
inline constexpr UINT kAppearanceGroupId = 106;
inline constexpr UINT kBorderGroupId = 110;

// The style parts a pane loads, in loading order, with the value class
// each must hold. The enable keys are the same but "focusborder", which
// goes with "border".
inline constexpr const char* kLoadedParts[] = {"color",      "font",      "align",    "border",  "bordertype",
                                               "focusborder", "background", "gradation", "opacity"};
inline constexpr const char* kEnableKeys[] = {"font",       "color",      "align",     "border",
                                              "bordertype", "background", "gradation", "opacity"};

// What the pane asks of its pages. A part that is not loaded keeps its
// reset state.
class StylePages {
public:
    virtual ~StylePages() = default;
    // Every part into its empty state.
    virtual void ResetParts() {}
    // The controls of one enable key.
    virtual void EnablePart(const std::string& key, bool enable) { (void)key, (void)enable; }
    // Every control of the four pages (the read-only state).
    virtual void EnableAllControls(bool enable) { (void)enable; }
    // The four page windows (the empty state).
    virtual void EnablePageWindows(bool enable) { (void)enable; }
    // A part's value, set and not the default, of the part's value class.
    virtual void LoadPart(const std::string& part, Cy_PropertyValue_Interface& value) { (void)part, (void)value; }
    // The page windows the pane puts into its task panel, in group order
    // (text, border, background, appearance); null for none.
    virtual CWnd* CreatePage(int index, CWnd* parent) { (void)index, (void)parent; return nullptr; }
};

// The pane's neighbours beyond the rows: which views are open, the pane's
// own visibility rules, the main frame's accelerators.
class StylePaneSite : public StylePaneHost {
public:
    // A document view is open; a form design view or a CSS view is.
    virtual bool IsAnyDocumentViewOpen() { return false; }
    virtual bool IsDesignOrCssViewOpen() { return false; }
    // The main frame's key handling: the dataset editing lock, then its
    // accelerator table (true when either took the message).
    virtual bool FilterFrameInput(MSG*) { return false; }
    virtual bool TranslateFrameAccelerator(MSG*) { return false; }
};

}  // namespace lumide::style

class CBarStyleProperty : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarStyleProperty)
public:
    explicit CBarStyleProperty(lumide::style::StylePaneSite& site);
    ~CBarStyleProperty() override;

    // The pages (not owned); set before the window is created.
    void SetPages(lumide::style::StylePages* pages) { m_pPages = pages; }
    lumide::style::StylePages* GetPages() const { return m_pPages; }
    lumide::style::StylePropertyRows& Rows() { return m_rows; }

    // The pages reset and loaded from the object's style values in the
    // property pane's pseudo state. Null leaves the pages enabled and
    // blank and keeps the current object.
    void ShowObject(Cy_Object* object);
    // While the pane is visible: the current object (the main frame's
    // design object when there is none yet) shown again.
    void RefreshObject();
    // 0: the pane has nothing to show (0x200). Every part reset.
    void ClearPages(int fill);
    // The property toolbar's pseudo states copied with their selection.
    void CopyPseudoList();
    // Each enable key's part on when the object's property map has the
    // row and it is not hidden by its show mode.
    void EnablePartsOfObject();

    Cy_Object* GetCurrentObject() const { return m_pObject; }
    CXTPControlComboBox* GetComponentCombo() const { return m_pComponentCombo; }
    CXTPControlComboBox* GetPseudoCombo() const { return m_pPseudoCombo; }
    CXTPTaskPanel& GetTaskPanel() { return m_taskPanel; }
    CXTPToolBar& GetToolBar() { return m_wndToolBar; }
    // The combos' enabled state as the pane keeps it.
    bool AreCombosEnabled() const { return m_bCombosEnabled; }

    void OnReadOnlyChanged() override;
    void OnEnabledChanged() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The combos' execute notifications.
    void OnComponentSelected(NMHDR* pNMHDR, LRESULT* pResult);
    void OnPseudoSelected(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnUpdateCombo(CCmdUI* pCmdUI);

    LUM_DECLARE_MESSAGE_MAP()

private:
    void CreateToolBar();
    void AddPageGroup(int index, UINT captionId, bool expanded);
    void EnableCombos(bool enable);
    void LoadParts(Cy_Object* object, const std::string& pseudo);
    // Shown or hidden: the pane follows the open views.
    void FollowViews(bool show);

    lumide::style::StylePaneSite& m_site;
    lumide::style::StylePropertyRows m_rows;
    lumide::style::StylePages* m_pPages = nullptr;
    CXTPToolBar m_wndToolBar;
    CXTPControlComboBox* m_pComponentCombo = nullptr;
    CXTPControlComboBox* m_pPseudoCombo = nullptr;
    CXTPTaskPanel m_taskPanel;
    CTiProjectCombo m_anchor;
    Cy_Object* m_pObject = nullptr;
    bool m_bCombosEnabled = false;
    bool m_bShown = false;
};

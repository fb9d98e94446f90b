// The "Export Project" dialog (315) over ExportModel: a project file and
// everything it refers to as a tree with tick boxes (the model's tick rules
// decide what a click changes), the export name, and Export, which writes
// the ticked files into one ".jPrj_Export" archive and ends with OK.
#pragma once

#include "lumide/build/core/ExportModel.h"
#include "lumide/controls/edit/QDValidEdit.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"
#include "lummfc/gdi/CGdiObject.h"

#include <functional>
#include <vector>

namespace lumide::build {

class BuildHost;

inline constexpr UINT kExportProjectDialog = 315;
inline constexpr int kExportSourceLabel = 1640;
inline constexpr int kExportSourceEdit = 34353;
inline constexpr int kExportSourceButton = 1641;
inline constexpr int kExportGroup = 1452;
inline constexpr int kExportNameLabel = 1643;
inline constexpr int kExportNameEdit = 34329;
inline constexpr int kExportTree = 1075;

}  // namespace lumide::build

// The export tree: a click on a tick box (or the space key on the selected
// item) goes to the owner's rule; a double click on a tick box is
// swallowed.
class CExportTreeCtrl : public CTiTreeCtrlBase {
public:
    std::function<void(HTREEITEM)> onTick;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LUM_DECLARE_MESSAGE_MAP()

private:
    HTREEITEM TickBoxAt(CPoint point);
};

class CDlgExportProject : public CQDResizeDialog {
public:
    explicit CDlgExportProject(lumide::build::BuildHost& host, CWnd* pParent = nullptr);

    lumide::build::ExportModel& Model() { return m_model; }
    CExportTreeCtrl& Tree() { return m_tree; }
    // The tree item of a model item, null when it is not shown.
    HTREEITEM ItemOf(int index) const;
    // A tick box clicked: the model's rule, then every item shown again.
    void Tick(HTREEITEM item);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChooseSource();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Rebuild(const std::string& projectFile);
    void ShowStates();

    lumide::build::BuildHost& m_host;
    lumide::build::ExportModel m_model;
    CExportTreeCtrl m_tree;
    CQDValidEdit m_name;
    CFont m_bold;
    std::vector<HTREEITEM> m_items;  // by model index
};

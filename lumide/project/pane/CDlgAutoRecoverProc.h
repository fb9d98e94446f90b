// The list of files to put back after the IDE was shut down by a problem
// (template 6032, "AutoRecover"): one row per recovery copy found, all
// ticked at the start, with a three-state "Select All" box over them. On
// OK the paths are the ticked rows' texts in list order; Cancel leaves the
// offered paths as they were. AutoRecoverList is the project model's
// recovery chooser over it.
#pragma once

#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/project/model/ports/AutoRecoverChooser.h"
#include "lumbase/text/Cy_XString.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"

#include <vector>

namespace lumide {

inline constexpr UINT kIdAutoRecoverDialog = 6032;
inline constexpr int kIdAutoRecoverCaption = 2332;
inline constexpr int kIdAutoRecoverList = 2307;
inline constexpr int kIdAutoRecoverSelectAll = 1650;

}  // namespace lumide

class CDlgAutoRecoverProc : public CDialog {
public:
    explicit CDlgAutoRecoverProc(CWnd* pParent = nullptr);

    void SetPaths(const std::vector<Cy_XString>& paths);
    const std::vector<Cy_XString>& GetPaths() const { return m_paths; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelectAll();
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    LUM_DECLARE_MESSAGE_MAP()

private:
    int CheckedCount() const;

    CListCtrl m_list;
    CButton m_selectAll;
    CQDStaticCaption m_caption;
    std::vector<Cy_XString> m_paths;
};

namespace lumide {

// The recovery step's chooser: the list shown modally over parent.
class AutoRecoverList : public project::AutoRecoverChooser {
public:
    explicit AutoRecoverList(CWnd* parent = nullptr) : m_parent(parent) {}
    void SetParent(CWnd* parent) { m_parent = parent; }
    bool Choose(const std::vector<Cy_XString>& paths, std::vector<Cy_XString>& chosen) override;

private:
    CWnd* m_parent;
};

}  // namespace lumide

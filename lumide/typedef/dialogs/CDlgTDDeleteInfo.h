// CDlgTDDeleteInfo: the confirmation before components still used by the
// project's forms are deleted (dialog 6034, "Infomation"): one ticked
// root item per id with the full paths of the forms using it below, and
// the warning line in the attention colour. OK keeps the unticked ids in
// Kept(); Cancel deletes none. The tree is the plain tree control, whose
// check boxes the IDE tree's expand glyph would cover.
#pragma once

#include "lummfc/controls/CTreeCtrl.h"
#include "lumuikit/resize/CXTPResizeDialog.h"

#include <string>
#include <utility>
#include <vector>

class CDlgTDDeleteInfo : public CXTPResizeDialog {
public:
    using Uses = std::vector<std::pair<std::string, std::vector<std::string>>>;

    explicit CDlgTDDeleteInfo(Uses uses, CWnd* pParent = nullptr);
    ~CDlgTDDeleteInfo() override;

    BOOL OnInitDialog() override;
    // After IDOK: the ids the user unticked, which stay.
    const std::vector<std::string>& Kept() const { return m_kept; }
    CTreeCtrl& Tree() { return m_wndTree; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    Uses m_uses;
    std::vector<std::string> m_kept;
    CTreeCtrl m_wndTree;
};

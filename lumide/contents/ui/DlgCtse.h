// CDlgCtse: the modal "Contents Editor" (dialog 250) over a component's
// inner dataset: one list column per column property of the component's
// class, Add, Insert and Delete, and on OK a whole `Dataset` element that
// the component's inner dataset loads. The caller reads GetResult() after
// IDOK and writes it into the component with undo; Close changes nothing
// outside the dialog.
#pragma once

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/InnerContentsModel.h"
#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include <array>
#include <vector>

class CDlgCtse : public CQDResizeDialog, public lumide::contents::ContentsHost {
public:
    // The output pane's lines go to the site (null: nowhere).
    explicit CDlgCtse(CWnd* pParent = nullptr, lumide::contents::ContentsHost* site = nullptr);
    ~CDlgCtse() override;

    void SetTarget(Cy_Object* component, _xmlNode* node) { m_model.SetTarget(component, node); }
    void SetContentsNode(_xmlNode* source) { m_model.SetContentsNode(source); }
    // The `Dataset` element after IDOK.
    _xmlNode* GetResult() const { return m_model.Result(); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    lumide::contents::InnerContentsModel& Model() { return m_model; }
    CTiReportControl& List() { return m_list; }

    void AddOutputLine(bool error, const std::string& text) override;

protected:
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void LoadList();
    void FocusRow(int row);
    std::vector<int> RowsWithSelection();

    lumide::contents::ContentsHost* m_pSite;
    lumide::contents::InnerContentsModel m_model;
    CTiReportControl m_list;
    CQDStaticCaption m_caption;
    std::array<CTiButtonControl, 3> m_buttons;
    bool m_loading = false;
};

// CDlgUCompOverride: the Add Override page (1061): the super class's
// members, grey where the class already has the function; OK writes the
// chosen one's override into the class.
#pragma once

#include "lumide/dialogs/ucomp/CDlgUCompPage.h"
#include "lumide/dialogs/ucomp/CQdListBox.h"
#include "lumide/dialogs/ucomp/model/UCompOverride.h"

class CDlgUCompOverride : public CDlgUCompPage {
public:
    explicit CDlgUCompOverride(lumide::dialogs::UCompSite& site);

    bool CanApply() override { return true; }
    bool Apply() override;
    void FocusMain() override;
    BOOL OnInitDialog() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int Selected() const;

    std::vector<lumide::dialogs::UCompOverrideRow> m_rows;
    CQdListBox m_list;
};

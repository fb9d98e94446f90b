// CDlgUCompProperty: the Add Property page (1060): the access, the id and
// ReadOnly give the signature; OK writes the backing variable, the getter
// and, unless read-only, the setter into the class.
#pragma once

#include "lumide/dialogs/ucomp/CDlgUCompPage.h"
#include "lumide/dialogs/ucomp/model/UCompProperty.h"

class CDlgUCompProperty : public CDlgUCompPage {
public:
    explicit CDlgUCompProperty(lumide::dialogs::UCompSite& site);

    bool CanApply() override;
    bool Apply() override;
    void FocusMain() override;
    BOOL OnInitDialog() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ReadFields();

    lumide::dialogs::UCompProperty m_model;
    std::vector<std::string> m_rows;
};

// CDlgUCompFunction: the Add Function page (1062): the access, the name and
// the parameters with their type build the signature; OK writes the method
// into the class through the script's editor and adds its tree items.
#pragma once

#include "lumide/dialogs/ucomp/CDlgUCompPage.h"
#include "lumide/dialogs/ucomp/model/UCompFunction.h"

class CDlgUCompFunction : public CDlgUCompPage {
public:
    explicit CDlgUCompFunction(lumide::dialogs::UCompSite& site);

    bool CanApply() override;
    bool Apply() override;
    void FocusMain() override;
    BOOL OnInitDialog() override;
    const lumide::dialogs::UCompFunction& Model() const { return m_model; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ReadFields();
    void ShowParameters();
    void OnAdd();
    void OnRemove();

    lumide::dialogs::UCompFunction m_model;
};

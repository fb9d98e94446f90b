// The options pages under "Form Design": its own page (shown for the
// category and its "General" child), Paste Special, Layout Manager and,
// while a project is open, Position Unit. Each binds its controls to its
// page model and forwards the clicks whose rules the model keeps.
#pragma once

#include "lumide/options/pages/dialogs/CDlgOptionsPage.h"
#include "lumide/options/pages/model/OptDesignPages.h"

class CDlgOptionsDesign : public CDlgOptionsPage {
public:
    explicit CDlgOptionsDesign(lumide::optpages::OptDesignPage& model);
    void ShowModel() override;
    void TakeControls() override;

protected:
    void OnDots();
    void OnRuler();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowEnables();
    lumide::optpages::OptDesignPage& m_page;
};

class CDlgOptionsPasteSpecial : public CDlgOptionsPage {
public:
    explicit CDlgOptionsPasteSpecial(lumide::optpages::OptPasteSpecialPage& model);
    void ShowModel() override;
    void TakeControls() override;

private:
    lumide::optpages::OptPasteSpecialPage& m_page;
};

class CDlgOptionsLayout : public CDlgOptionsPage {
public:
    explicit CDlgOptionsLayout(lumide::optpages::OptLayoutPage& model);
    void ShowModel() override;
    void TakeControls() override;

private:
    lumide::optpages::OptLayoutPage& m_page;
};

class CDlgOptionsPositionUnit : public CDlgOptionsPage {
public:
    explicit CDlgOptionsPositionUnit(lumide::optpages::OptPositionUnitPage& model);
    void ShowModel() override;
    void TakeControls() override;

private:
    lumide::optpages::OptPositionUnitPage& m_page;
};

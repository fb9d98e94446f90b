// The options pages over the simple page models: General, Startup, Auto
// Recover, Project Explorer, Script and Launch under "Environment", and
// the Debugging page. Each binds its controls to its model's members and
// forwards the clicks whose rules the model keeps.
#pragma once

#include "lumide/options/pages/dialogs/CDlgOptionsPage.h"
#include "lumide/options/pages/model/OptDesignPages.h"
#include "lumide/options/pages/model/OptEnvironmentPages.h"
#include "lumuikit/controls/CXTPButton.h"

class CDlgOptionsGen : public CDlgOptionsPage {
public:
    explicit CDlgOptionsGen(lumide::optpages::OptGeneralPage& model);
    void ShowModel() override;
    void TakeControls() override;
    // The "..." buttons, themed and placed beside their edits.
    CXTPButton& BrowseButton(int index) { return m_browse[index]; }

protected:
    void OnBrowse(UINT id);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::optpages::OptGeneralPage& m_page;
    CXTPButton m_browse[3];
};

class CDlgOptionsStartup : public CDlgOptionsPage {
public:
    explicit CDlgOptionsStartup(lumide::optpages::OptStartupPage& model);
    void ShowModel() override;
    void TakeControls() override;

private:
    lumide::optpages::OptStartupPage& m_page;
};

class CDlgOptionsAutoRecorver : public CDlgOptionsPage {
public:
    explicit CDlgOptionsAutoRecorver(lumide::optpages::OptAutoRecoverPage& model);
    void ShowModel() override;
    void TakeControls() override;

protected:
    void OnUseAutoRecovery();
    void OnIntervalChange();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowEnables();
    lumide::optpages::OptAutoRecoverPage& m_page;
};

class CDlgOptionsProjectExplorer : public CDlgOptionsPage {
public:
    explicit CDlgOptionsProjectExplorer(lumide::optpages::OptProjectExplorerPage& model);
    void ShowModel() override;
    void TakeControls() override;

protected:
    void OnRadio(UINT id);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowRules();
    lumide::optpages::OptProjectExplorerPage& m_page;
};

class CDlgOptionsScript : public CDlgOptionsPage {
public:
    explicit CDlgOptionsScript(lumide::optpages::OptScriptPage& model);
    void ShowModel() override;
    void TakeControls() override;

private:
    lumide::optpages::OptScriptPage& m_page;
};

class CDlgOptionsLaunch : public CDlgOptionsPage {
public:
    explicit CDlgOptionsLaunch(lumide::optpages::OptLaunchPage& model);
    void ShowModel() override;
    void TakeControls() override;

private:
    lumide::optpages::OptLaunchPage& m_page;
};

class CDlgOptionsOutput : public CDlgOptionsPage {
public:
    explicit CDlgOptionsOutput(lumide::optpages::OptDebuggingPage& model);
    void ShowModel() override;
    void TakeControls() override;

private:
    lumide::optpages::OptDebuggingPage& m_page;
};

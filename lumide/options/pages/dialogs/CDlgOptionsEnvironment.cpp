// The simple options pages (CDlgOptionsEnvironment.h).
#include "lumide/options/pages/dialogs/CDlgOptionsEnvironment.h"

#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/resources/OptionsResources.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using namespace lumide;

namespace {

// The General page's folder rows: edit, "..." button, chooser title.
struct FolderRow {
    int edit;
    int browse;
    const char* title;
};
constexpr FolderRow kFolderRows[3] = {
    {kIdOptWorkFolder, kIdOptWorkFolderBrowse, "Select Folder\nDefault working folder"},
    {kIdOptGeneratePath, kIdOptGeneratePathBrowse, "Select Folder\nGenerate folder"},
    {kIdOptBaseLibPath, kIdOptBaseLibPathBrowse, "Select Folder\nBase Lib folder"},
};

}  // namespace

// ---- General ----

LUM_BEGIN_MESSAGE_MAP(CDlgOptionsGen, CDlgOptionsPage)
LUM_ON_COMMAND_RANGE(kIdOptWorkFolderBrowse, kIdOptBaseLibPathBrowse, OnBrowse)
LUM_END_MESSAGE_MAP()

CDlgOptionsGen::CDlgOptionsGen(optpages::OptGeneralPage& model)
    : CDlgOptionsPage(kIdOptGeneralPage, model), m_page(model)
{
    SetNotes({kIdOptGeneralNote});
}

void CDlgOptionsGen::ShowModel()
{
    SetText(kIdOptRecentFile, m_page.recentFile);
    SetText(kIdOptRecentProject, m_page.recentProject);
    SetText(kIdOptWorkFolder, m_page.workFolder);
    SetText(kIdOptGeneratePath, m_page.generatePath);
    SetText(kIdOptBaseLibPath, m_page.baseLibPath);
    Enable(kIdOptBaseLibPath, m_page.baseLibEnabled);
    Enable(kIdOptBaseLibPathBrowse, m_page.baseLibEnabled);
    for (int i = 0; i < 3; ++i) {
        if (m_browse[i].GetSafeHwnd() == nullptr)
            (void)m_browse[i].SubclassDlgItem(kFolderRows[i].browse, this);
        m_browse[i].SetTheme(new CTiPathButtonTheme);
        AlignExpandButton(GetSafeHwnd(), ::GetDlgItem(GetSafeHwnd(), kFolderRows[i].edit), m_browse[i].GetSafeHwnd());
    }
}

void CDlgOptionsGen::TakeControls()
{
    m_page.recentFile = Text(kIdOptRecentFile);
    m_page.recentProject = Text(kIdOptRecentProject);
    m_page.workFolder = Text(kIdOptWorkFolder);
    m_page.generatePath = Text(kIdOptGeneratePath);
    m_page.baseLibPath = Text(kIdOptBaseLibPath);
}

void CDlgOptionsGen::OnBrowse(UINT id)
{
    for (const FolderRow& row : kFolderRows) {
        if (row.browse != int(id))
            continue;
        Cy_XString folder(Text(row.edit).c_str());
        if (CTiFile::GetFolder(GetSafeHwnd(), Cy_XString(row.title), folder))
            SetText(row.edit, folder.GetString() ? folder.GetString() : "");
    }
}

// ---- Startup ----

CDlgOptionsStartup::CDlgOptionsStartup(optpages::OptStartupPage& model)
    : CDlgOptionsPage(kIdOptStartupPage, model), m_page(model)
{
}

void CDlgOptionsStartup::ShowModel()
{
    Check(kIdOptAutoOpen, m_page.autoOpen);
    Check(kIdOptBsFileLink, m_page.bsFileLink);
    Check(kIdOptWhatsNew, m_page.whatsNew);
    Show(kIdOptWhatsNew, m_page.whatsNewVisible);
    Show(kIdOptWhatsNewGroup, m_page.whatsNewVisible);
}

void CDlgOptionsStartup::TakeControls()
{
    m_page.autoOpen = Checked(kIdOptAutoOpen);
    m_page.bsFileLink = Checked(kIdOptBsFileLink);
    m_page.whatsNew = Checked(kIdOptWhatsNew);
}

// ---- Auto Recover ----

LUM_BEGIN_MESSAGE_MAP(CDlgOptionsAutoRecorver, CDlgOptionsPage)
LUM_ON_BN_CLICKED(kIdOptUseAutoRecovery, OnUseAutoRecovery)
LUM_ON_CONTROL(EN_CHANGE, kIdOptAutoSaveTime, OnIntervalChange)
LUM_END_MESSAGE_MAP()

CDlgOptionsAutoRecorver::CDlgOptionsAutoRecorver(optpages::OptAutoRecoverPage& model)
    : CDlgOptionsPage(kIdOptAutoRecoverPage, model), m_page(model)
{
}

void CDlgOptionsAutoRecorver::ShowModel()
{
    (void)SendDlgItemMessage(kIdOptAutoSaveTime, EM_LIMITTEXT, optpages::OptAutoRecoverPage::kMaxLength, 0);
    SetSpin(kIdOptAutoSaveSpin, optpages::OptAutoRecoverPage::kMinMinutes, optpages::OptAutoRecoverPage::kMaxMinutes,
            m_page.spin);
    SetText(kIdOptAutoSaveTime, m_page.interval);
    Check(kIdOptUseAutoRecovery, m_page.useAutoRecovery);
    Check(kIdOptMakeBak, m_page.makeBak);
    ShowEnables();
}

void CDlgOptionsAutoRecorver::TakeControls()
{
    m_page.useAutoRecovery = Checked(kIdOptUseAutoRecovery);
    m_page.makeBak = Checked(kIdOptMakeBak);
    m_page.TypeInterval(Text(kIdOptAutoSaveTime));
}

void CDlgOptionsAutoRecorver::ShowEnables()
{
    Enable(kIdOptAutoSaveTime, m_page.intervalEnabled);
    Enable(kIdOptAutoSaveSpin, m_page.intervalEnabled);
}

void CDlgOptionsAutoRecorver::OnUseAutoRecovery()
{
    m_page.ClickUseAutoRecovery(Checked(kIdOptUseAutoRecovery));
    ShowEnables();
}

void CDlgOptionsAutoRecorver::OnIntervalChange()
{
    if (m_filling)
        return;
    // The spin follows the typed value, held to its range; the text stays
    // as typed until OK stores it.
    m_page.TypeInterval(Text(kIdOptAutoSaveTime));
    m_filling = true;
    (void)SendDlgItemMessage(kIdOptAutoSaveSpin, UDM_SETPOS32, 0, LPARAM(m_page.spin));
    SetText(kIdOptAutoSaveTime, m_page.interval);
    m_filling = false;
}

// ---- Project Explorer ----

LUM_BEGIN_MESSAGE_MAP(CDlgOptionsProjectExplorer, CDlgOptionsPage)
LUM_ON_COMMAND_RANGE(kIdOptParseNone, kIdOptParseServices, OnRadio)
LUM_END_MESSAGE_MAP()

CDlgOptionsProjectExplorer::CDlgOptionsProjectExplorer(optpages::OptProjectExplorerPage& model)
    : CDlgOptionsPage(kIdOptProjectExplorerPage, model), m_page(model)
{
    SetNotes({kIdOptExplorerNote});
}

void CDlgOptionsProjectExplorer::ShowModel()
{
    for (int radio = 0; radio < 3; ++radio)
        Check(kIdOptParseNone + radio, radio == m_page.radio);
    SetText(kIdOptServices, m_page.services);
    Check(kIdOptTreeTitle, m_page.showTreeTitle);
    Check(kIdOptTabTitle, m_page.showTabTitle);
    ShowRules();
}

void CDlgOptionsProjectExplorer::TakeControls()
{
    m_page.services = Text(kIdOptServices);
    m_page.showTreeTitle = Checked(kIdOptTreeTitle);
    m_page.showTabTitle = Checked(kIdOptTabTitle);
}

void CDlgOptionsProjectExplorer::ShowRules()
{
    Enable(kIdOptServices, m_page.servicesEnabled);
    Enable(kIdOptTreeTitle, m_page.treeTitleEnabled);
    Show(kIdOptExplorerNote, m_page.noteVisible);
}

void CDlgOptionsProjectExplorer::OnRadio(UINT id)
{
    m_page.ClickRadio(int(id) - kIdOptParseNone);
    ShowRules();
}

// ---- Script ----

CDlgOptionsScript::CDlgOptionsScript(optpages::OptScriptPage& model)
    : CDlgOptionsPage(kIdOptScriptPage, model), m_page(model)
{
}

void CDlgOptionsScript::ShowModel()
{
    SetSpin(kIdOptIntellisenseSpin, optpages::OptScriptPage::kMinItems, optpages::OptScriptPage::kMaxItems,
            m_page.spin);
    SetText(kIdOptIntellisense, m_page.intellisense);
    Check(kIdOptRemoveFunc, m_page.removeFunc);
}

void CDlgOptionsScript::TakeControls()
{
    m_page.removeFunc = Checked(kIdOptRemoveFunc);
    m_page.intellisense = Text(kIdOptIntellisense);
}

// ---- Launch ----

CDlgOptionsLaunch::CDlgOptionsLaunch(optpages::OptLaunchPage& model)
    : CDlgOptionsPage(kIdOptLaunchPage, model), m_page(model)
{
}

void CDlgOptionsLaunch::ShowModel()
{
    Check(kIdOptNoQuickViewPopup, m_page.noQuickViewPopup);
}

void CDlgOptionsLaunch::TakeControls()
{
    m_page.noQuickViewPopup = Checked(kIdOptNoQuickViewPopup);
}

// ---- Debugging ----

CDlgOptionsOutput::CDlgOptionsOutput(optpages::OptDebuggingPage& model)
    : CDlgOptionsPage(kIdOptDebuggingPage, model), m_page(model)
{
}

void CDlgOptionsOutput::ShowModel()
{
    Check(kIdOptShowError, m_page.showError);
    Check(kIdOptShowWarning, m_page.showWarning);
}

void CDlgOptionsOutput::TakeControls()
{
    m_page.showError = Checked(kIdOptShowError);
    m_page.showWarning = Checked(kIdOptShowWarning);
}

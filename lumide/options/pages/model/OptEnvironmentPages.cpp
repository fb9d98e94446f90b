// The Environment page models (OptEnvironmentPages.h).
#include "lumide/options/pages/model/OptEnvironmentPages.h"

#include "lumide/base/IdeState.h"
#include "lumide/options/ConfigFile.h"

#include <algorithm>

namespace lumide::optpages {

namespace {

const char* kBaseLibOption = "baselibpath";

// GetString may give null, and building a std::string from a null pointer is undefined, so null
// becomes an empty string.
std::string TextOf(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString()) : std::string();
}

// The edit's text, or fallback when it is empty.
Cy_XString OrDefault(const std::string& text, const Cy_XString& fallback)
{
    return text.empty() ? fallback : Cy_XString(text.c_str());
}

}  // namespace

// ---- General ----

void OptGeneralPage::Load()
{
    const COptEnvGeneral& general = m_site.Items().envGeneral;
    recentFile = IntText(general.recentfile);
    recentProject = IntText(general.recentprj);
    workFolder = TextOf(general.workfolder);
    generatePath = TextOf(m_site.Items().html5.outputpath);
    // The enable flag follows IsProjectOpen, while the path below depends on the environment
    // pointer. The path is cleared first so that reloading without an environment leaves no text
    // from an earlier project.
    baseLibEnabled = m_site.IsProjectOpen();
    baseLibPath.clear();
    if (ProjectEnvironmentPort* environment = m_site.ProjectEnvironment())
        baseLibPath = TextOf(environment->GetOption(kBaseLibOption, EngineLibraryFolder()));
}

int OptGeneralPage::SaveOptions()
{
    COptEnvGeneral& general = m_site.Items().envGeneral;
    // Both list lengths are held to 1..16: an edit of "0" is stored as 1 and "40" as 16.
    general.recentfile = std::clamp(EditInt(recentFile), 1, 16);
    general.recentprj = std::clamp(EditInt(recentProject), 1, 16);
    // Emptying a folder edit is how the user returns to the default: the IdeState folder is stored
    // in place of the empty text.
    general.workfolder = OrDefault(workFolder, IdeState::Get().defaultProjectFolder);
    m_site.Items().html5.outputpath = OrDefault(generatePath, IdeState::Get().defaultOutputFolder);
    if (ProjectEnvironmentPort* environment = m_site.ProjectEnvironment()) {
        // The path is resolved once so that the project option and the site receive the same
        // folder, including when the edit is empty and the engine's library folder stands in.
        const Cy_XString path = OrDefault(baseLibPath, EngineLibraryFolder());
        environment->SetOption(kBaseLibOption, path);
        m_site.SetBaseLibraryFolder(path);
    }
    return 0;
}

// ---- Startup ----

void OptStartupPage::Load()
{
    // A mutable reference, unlike in the other Load methods here, because loading this page also
    // writes to the items.
    COptStartUpNew& startUp = m_site.Items().startUp;
    autoOpen = startUp.autoopen != 0;
    bsFileLink = startUp.bsfilelink != 0;
    startUp.whatsnew = 0;
    whatsNew = false;
    whatsNewVisible = false;
}

int OptStartupPage::SaveOptions()
{
    COptStartUpNew& startUp = m_site.Items().startUp;
    startUp.autoopen = autoOpen ? 1 : 0;
    startUp.bsfilelink = bsFileLink ? 1 : 0;
    startUp.whatsnew = whatsNew ? 1 : 0;
    return 0;
}

// ---- Auto Recover ----

void OptAutoRecoverPage::Load()
{
    const COptAutoRecorver& recover = m_site.Items().autoRecover;
    useAutoRecovery = recover.useautorecovery != 0;
    makeBak = recover.makebak != 0;
    // The text is cut to three characters but not clamped, while the spin is clamped. A stored 500
    // shows as "500" with the spin at 120, and saving then stores 120.
    interval = IntText(recover.autosavetime).substr(0, kMaxLength);
    spin = std::clamp(recover.autosavetime, kMinMinutes, kMaxMinutes);
    intervalEnabled = useAutoRecovery;
}

void OptAutoRecoverPage::TypeInterval(const std::string& text)
{
    // The edit is rebuilt from the typed text, dropping everything but digits and stopping at
    // three: "12x5" becomes "125". The spin then takes 120, but the text stays "125" until
    // SaveOptions clamps it.
    interval.clear();
    for (char c : text)
        if (c >= '0' && c <= '9' && interval.size() < kMaxLength)
            interval += c;
    const int value = EditInt(interval);
    // A text that reads as zero puts the spin at its minimum, so the spin stays inside its range
    // while the user is still typing.
    spin = value <= 0 ? kMinMinutes : value > kMaxMinutes ? kMaxMinutes : value;
}

void OptAutoRecoverPage::ClickUseAutoRecovery(bool checked)
{
    useAutoRecovery = checked;
    intervalEnabled = checked;
}

int OptAutoRecoverPage::SaveOptions()
{
    COptAutoRecorver& recover = m_site.Items().autoRecover;
    recover.useautorecovery = useAutoRecovery ? 1 : 0;
    recover.makebak = makeBak ? 1 : 0;
    // The value comes from the edit's text, not from spin, so code that moves the spin must also
    // update interval for the change to be saved.
    recover.autosavetime = std::clamp(EditInt(interval), kMinMinutes, kMaxMinutes);
    return 0;
}

// ---- Project Explorer ----

// The value means what the project explorer reads it as (0 file names only,
// 1 every form, 2 the listed services' forms), the radios' own order.
int OptProjectExplorerPage::LoadTypeOf(int radio)
{
    return std::clamp(radio, static_cast<int>(kNone), static_cast<int>(kServices));
}

int OptProjectExplorerPage::RadioOf(int loadType)
{
    // Every value other than 0 and 1 selects kServices, negative ones included. LoadTypeOf differs
    // in that it clamps, so it turns -1 into 0.
    return loadType == 0 ? kNone : loadType == 1 ? kAll : kServices;
}

// Derives the three dependent states from radio and the open project. It has to run after each
// change of radio, which is why Load and ClickRadio both end with it.
void OptProjectExplorerPage::ApplyRules()
{
    // Two conditions are needed: with no project open the services edit stays disabled even when
    // its radio is selected.
    servicesEnabled = m_site.IsProjectOpen() && radio == kServices;
    treeTitleEnabled = radio == kAll || radio == kServices;
    noteVisible = radio == kNone;
}

void OptProjectExplorerPage::Load()
{
    const COptProjectExplorer& explorer = m_site.Items().projectExplorer;
    radio = RadioOf(explorer.projectloadtype);
    services.clear();
    if (ProjectEnvironmentPort* environment = m_site.ProjectEnvironment())
        services = TextOf(environment->MarkedServicesText());
    showTreeTitle = explorer.showtreetitle != 0;
    showTabTitle = explorer.showtabtitle != 0;
    ApplyRules();
}

void OptProjectExplorerPage::ClickRadio(int clicked)
{
    radio = std::clamp(clicked, static_cast<int>(kNone), static_cast<int>(kServices));
    ApplyRules();
}

int OptProjectExplorerPage::SaveOptions()
{
    COptProjectExplorer& explorer = m_site.Items().projectExplorer;
    explorer.projectloadtype = LoadTypeOf(radio);
    if (ProjectEnvironmentPort* environment = m_site.ProjectEnvironment()) {
        // Spaces are stripped from a local copy, so "a; b" reaches the environment as "a;b" while
        // the page's own text stays as typed. The services are written whichever radio is
        // selected.
        std::string names = services;
        names.erase(std::remove(names.begin(), names.end(), ' '), names.end());
        environment->MarkServices(Cy_XString(names.c_str()));
    }
    explorer.showtabtitle = showTabTitle ? 1 : 0;
    explorer.showtreetitle = showTreeTitle ? 1 : 0;
    return 0;
}

// ---- Script ----

void OptScriptPage::Load()
{
    const COptScript& script = m_site.Items().script;
    removeFunc = script.removefunc != 0;
    intellisense = IntText(script.intellisense);
    // The spin is clamped but the text shows the stored number as it is: a stored 50 gives "50"
    // beside a spin at 30, and SaveOptions then stores 30.
    spin = std::clamp(script.intellisense, kMinItems, kMaxItems);
}

int OptScriptPage::SaveOptions()
{
    COptScript& script = m_site.Items().script;
    script.removefunc = removeFunc ? 1 : 0;
    // Taken from the edit's text rather than the spin; "2" is stored as 5.
    script.intellisense = std::clamp(EditInt(intellisense), kMinItems, kMaxItems);
    return 0;
}

// ---- Launch ----

void OptLaunchPage::Load()
{
    noQuickViewPopup = m_site.Items().launch.nonequickviewpopup != 0;
}

int OptLaunchPage::SaveOptions()
{
    m_site.Items().launch.nonequickviewpopup = noQuickViewPopup ? 1 : 0;
    return 0;
}

}  // namespace lumide::optpages

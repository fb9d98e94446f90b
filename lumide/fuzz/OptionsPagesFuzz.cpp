// Hunts for crashes, hangs and leaks when the options dialog's pages meet
// a configuration file from outside (with or without "extrnaltools", with
// children no page expects): the file is loaded, every page of the main
// tree loads, each page's controls are changed by the first byte (the
// project open or not, an adaptor chosen, tools added, edited and
// deleted, font entries edited) and OK stores them and writes the file;
// the written file is loaded and shown once more. The project environment
// file and the adaptor list are fixed, so no input writes more than the
// configuration.
#include "FuzzScratch.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/pages/model/CQDOptionsTree.h"
#include "lumide/options/pages/model/FontCatalogue.h"
#include "lumide/options/pages/model/OptDesignPages.h"
#include "lumide/options/pages/model/OptEnvironmentPages.h"
#include "lumide/options/pages/model/OptExternalToolsPage.h"
#include "lumide/options/pages/model/OptFontPage.h"
#include "lumide/options/pages/model/OptSCMPage.h"

#include <cstdint>

namespace {

using namespace lumide::optpages;

class FixedFonts : public FontCatalogue {
public:
    std::vector<std::string> Families() override { return {"Courier New", "@Tall", "Fixed"}; }
    std::vector<FontScript> Scripts(const std::string&) override { return {{"Western", 0}, {"Greek", 161}}; }
    bool IsScalable(const std::string& face) override { return face != "Fixed"; }
    std::vector<int> PixelHeights(const std::string&) override { return {13, 0, 16}; }
};

class FixedChoice : public ScmChoice {
public:
    std::vector<std::string> ToolNames() override { return {"svn", "SourceSafe"}; }
    bool Bind(const std::string& tool) override { return tool == "svn"; }
    std::vector<std::pair<std::string, std::string>> Options() override
    {
        return {{"Check svn status when opened project", "BOOL"}, {"Client", "FILENAME"}, {"x", "INT"}};
    }
    void SetOption(const std::string&, const std::string&) override {}
    void ReopenProject() override {}
    void RebuildToolbar(bool) override {}
};

class Site : public OptionsPagesSite {
public:
    CQdOptionItems& Items() override { return items; }
    CTiFileItem* ConfigureFile() override { return config.Get(); }
    void ShowMessage(uint32_t, const std::string&, const char*, BoxIcon) override {}
    CQdOptionItems items;
    Cy_ObjectPtrT<CTiFileItem> config;
};

void Edit(CQDOptionsTree& tree, uint8_t choice, const std::string& program)
{
    if (auto* general = tree.PageOf<OptGeneralPage>("Environment", "General")) {
        general->recentFile = choice & 1 ? "99" : "";
        general->workFolder.clear();
    }
    if (auto* recover = tree.PageOf<OptAutoRecoverPage>("Environment", "Auto Recover"))
        recover->TypeInterval(choice & 2 ? "999" : "0");
    if (auto* explorer = tree.PageOf<OptProjectExplorerPage>("Environment", "Project Explorer"))
        explorer->ClickRadio(choice % 3);
    if (auto* design = tree.PageOf<OptDesignPage>("Form Design", "General"))
        design->gridSize = "1";
    if (auto* font = tree.PageOf<OptFontPage>("Environment", "Font and Color")) {
        font->SelectPosition(choice % 25);
        font->ChooseFace(choice & 4 ? "Fixed" : "Courier New");
        font->ChooseForeColour(choice * 0x010203u);
        font->TypeTabSize("12");
        if (choice & 8)
            font->SetGeneral();
        if (choice & 16)
            font->SetDefault();
    }
    if (auto* tools = tree.PageOf<OptExternalToolsPage>("", "External Tools")) {
        tools->AddTool("fuzz", program, "a \"b\"");
        if (!tools->rows.empty()) {
            tools->EditCell(0, choice % 3, choice & 32 ? "" : "fuzz2");
            tools->BrowsePath(static_cast<int>(tools->rows.size()) - 1, program);
        }
        if (choice & 64)
            tools->DeleteRows({0, 1, 2});
    }
    if (auto* scm = tree.PageOf<OptSCMPage>("", "Source Control")) {
        scm->SelectTool(choice % 3);
        scm->BrowseFile(1, "/opt/my tool/svn");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const std::string program = lumide_fuzz::WriteInput("tool", reinterpret_cast<const uint8_t*>("x"), 1);
    lumide_fuzz::WriteInput("lumetra_configure.xml", data + 1, size - 1);
    FixedFonts fonts;
    FixedChoice choice;
    for (int pass = 0; pass < 2; ++pass) {
        Site site;
        site.config = new CTiFileItem;
        if (LoadConfiguration(site.config.Get(), site.items)) {
            CQDOptionsTree tree(site);
            BuildMainOptionsTree(tree, site, fonts, [&] { return std::make_unique<OptSCMPage>(site, choice); });
            tree.Initialize();
            if (pass == 0)
                Edit(tree, data[0], program);
            tree.OnOK();
        }
        site.config->Close();
    }
    return 0;
}

// The main frame's options tree (BuildMainOptionsTree in CQDOptionsTree.h).
#include "lumide/options/pages/model/CQDOptionsTree.h"

#include "lumide/options/pages/model/OptDesignPages.h"
#include "lumide/options/pages/model/OptEnvironmentPages.h"
#include "lumide/options/pages/model/OptExternalToolsPage.h"
#include "lumide/options/pages/model/OptFontPage.h"

namespace lumide::optpages {

namespace {

// Wraps the constructor of a page that needs only the site. The site is captured by reference and
// must outlive the factory.
template <class Page>
PageFactory Make(OptionsPagesSite& site)
{
    return [&site] { return std::make_unique<Page>(site); };
}

// A category whose "General" child shares its page.
void AddGroup(CQDOptionsTree& tree, const PageFactory& make, const char* caption, unsigned templateId)
{
    // make runs twice, here and inside AddCategory, giving two page objects. The category shows
    // the shared one, and only the "General" child's caption pair is in the dispatch table, so OK
    // stores the shared page and not the category's own.
    OptionsPageModel* shared = tree.Adopt(make());
    tree.AddCategory(make, shared, Cy_XString(caption), templateId, 1);
    tree.AddSharedPage(shared, Cy_XString("General"), templateId, Cy_XString(caption));
}

}  // namespace

void BuildMainOptionsTree(CQDOptionsTree& tree, OptionsPagesSite& site, FontCatalogue& fonts,
                          const PageFactory& makeScm)
{
    // Each group is added before the pages that name it as parent, because Initialize looks for
    // parents only among items already built. The order of the calls is also the order of the
    // tree.
    const Cy_XString environment("Environment");
    AddGroup(tree, Make<OptGeneralPage>(site), "Environment", 463);
    tree.AddPage(Make<OptStartupPage>(site), Cy_XString("Startup"), 139, environment);
    tree.AddPage(Make<OptAutoRecoverPage>(site), Cy_XString("Auto Recover"), 467, environment);
    // This page needs the font catalogue besides the site, which Make cannot pass, so it has its
    // own factory.
    tree.AddPage([&site, &fonts] { return std::make_unique<OptFontPage>(site, fonts); }, Cy_XString("Font and Color"),
                 468, environment);
    tree.AddPage(Make<OptProjectExplorerPage>(site), Cy_XString("Project Explorer"), 471, environment);
    tree.AddPage(Make<OptScriptPage>(site), Cy_XString("Script"), 4041, environment);
    tree.AddPage(Make<OptLaunchPage>(site), Cy_XString("Launch"), 4118, environment);
    AddGroup(tree, Make<OptDebuggingPage>(site), "Debugging", 3066);
    const Cy_XString design("Form Design");
    AddGroup(tree, Make<OptDesignPage>(site), "Form Design", 4039);
    tree.AddPage(Make<OptPasteSpecialPage>(site), Cy_XString("Paste Special"), 481, design);
    tree.AddPage(Make<OptLayoutPage>(site), Cy_XString("Layout Manager"), 4032, design);
    // Asked once, while the tree is being built; a project opened later does not add the entry to
    // this tree.
    if (site.IsProjectOpen())
        tree.AddPage(Make<OptPositionUnitPage>(site), Cy_XString("Position Unit"), 658, design);
    // An empty parent caption puts the entry at the top level, beside the three groups. Its
    // dispatch row has a null parent, so the empty caption matches there too.
    tree.AddPage(Make<OptExternalToolsPage>(site), Cy_XString("External Tools"), 4091, Cy_XString());
    if (makeScm)
        tree.AddPage(makeScm, Cy_XString("Source Control"), 482, Cy_XString());
}

}  // namespace lumide::optpages

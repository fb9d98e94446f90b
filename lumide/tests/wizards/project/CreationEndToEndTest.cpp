// A project made the way a user makes one: the new project wizard's
// default App1, a form Form0 from the new form wizard and a user object
// Customer; the project model opens it again with the form and the script
// in its tree, and the real generator takes the application.
#include "tests/wizards/project/CreationHosts.h"

#include "lumide/options/ConfigFile.h"

#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace lumide::wizards;
namespace fs = std::filesystem;

namespace CreationEndToEndTest {

class CreationEndToEnd : public new_project_scene::NewProjectScene {};

TEST_F(CreationEndToEnd, NewProjectFormAndUserObjectGenerate)
{
    GetOptionItems().designGeneral.defaultwidth = 1024;
    GetOptionItems().designGeneral.defaultheight = 768;
    host.defaultFolder = Path("P").c_str();
    wizard.Start();
    wizard.ChangeName(u"App1");
    wizard.screens.AddRow();
    ASSERT_TRUE(wizard.Finish());

    new_project_scene::FormHost formHost(host);
    NewFormWizard form(formHost, messages);
    form.FillServiceList();
    form.name = u"Form0";
    ASSERT_TRUE(form.Finish());

    new_project_scene::RecordingUserObjectHost objectHost(host);
    NewUserObject object(objectHost, messages);
    object.baseClass = u"Div";
    object.ChangeClassName(u"Customer");
    object.location = u"Base";
    object.insertToTypedef = false;
    ASSERT_EQ(1, object.Create());
    EXPECT_TRUE(messages.Take().empty());

    ASSERT_EQ(1, host.model.ReopenProject());
    const auto& tree = host.model.GetTree();
    bool formListed = false;
    bool scriptListed = false;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE)) {
        const std::string text = tree.GetItemText(item).GetString();
        formListed = formListed || text.find("Form0") != std::string::npos;
        scriptListed = scriptListed || text.find("Customer") != std::string::npos;
    }
    EXPECT_TRUE(formListed);
    EXPECT_TRUE(scriptListed);

    // The generator's sanitizer build loses its style map's temporary
    // instances over a type definition of script components (its own
    // matter, seen with any such project): leaks are not counted in it.
    plat::StartOptions options;
    options.environment.push_back({"ASAN_OPTIONS", std::string("detect_leaks=0")});
    plat::ProcessId generator = 0;
    int outputRead = -1;
    ASSERT_TRUE(plat::StartProcessWith(LUM_EMIT_PROGRAM,
                                       {"-A", App("App1.jadl"), "-O", Path("out"), "-B",
                                        fs::absolute(LUM_FIRST_LIBRARY).string()},
                                       options, generator, outputRead));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(generator, code));
    EXPECT_EQ(0, code);
    EXPECT_TRUE(Exists(Path("out/App1/Base/Form0.jfdl.js")));
    EXPECT_TRUE(Exists(Path("out/App1/Base/Customer.jjs.js")));
}

}  // namespace CreationEndToEndTest

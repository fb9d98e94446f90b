// "&QuickView" from the real form view: the view answers for its form
// (item, group, unsaved edits, the save) and the frame's port for the
// rest; the runtime starts with the form's group and file, an edited
// form saved first unless "Save changes?" is answered No.
#include "tests/formdesigner/script/ScriptViewScene.h"

#include "lumide/formdesigner/quickview/FormViewQuickView.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace form_view_quick_view_test {

using namespace script_view_test;
using namespace lumide::quickview;

// The frame's answers: a generated script and the empty application
// definition that exist, a generate folder, and the runtime's start
// recorded.
class FramePort : public QuickViewPort {
public:
    std::string GeneratedScriptPath() override { return generated; }
    void GenerateForm() override { events.push_back("generate"); }
    Cy_XString EmptyApplicationDefinitionPath() override { return Cy_XString(emptyAdl.c_str()); }
    lumide::LaunchProject Project() override
    {
        return lumide::LaunchProject{Cy_XString(generateFolder.c_str()), Cy_XString("Demo.jprj"), Cy_XString()};
    }
    bool StartRuntime(const std::vector<std::string>& arguments) override
    {
        started.push_back(arguments);
        return true;
    }

    std::string generated, emptyAdl, generateFolder;
    std::vector<std::string> events;
    std::vector<std::vector<std::string>> started;
};

class FormViewQuickView : public ScriptViewFixture {
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::filesystem::path root = std::filesystem::path(formPath).parent_path();
        frame.generateFolder = (root / "out").string();
        std::filesystem::create_directories(frame.generateFolder);
        frame.generated = (root / "out" / "design.jfdl.js").string();
        std::ofstream(frame.generated) << "// generated\n";
        frame.emptyAdl = (root / "empty.jadl").string();
        std::ofstream(frame.emptyAdl) << "<ADL/>";
        viewSites.quickView = [this](CFormDesignView* asked, int debug, int askVariables) {
            return QuickViewOfForm(asked, &frame, debug, askVariables);
        };
    }
    static std::string FileText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    FramePort frame;
};

TEST_F(FormViewQuickView, QuickViewCommandStartsTheFormsRuntime)
{
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    const std::string group = view->GetServiceId().GetString();
    const std::string file = std::filesystem::path(formPath).filename().string();

    // Unchanged and generated: started at once, nothing saved or generated.
    view->SendMessage(WM_COMMAND, 25047, 0);
    ASSERT_EQ(frame.started.size(), 1u);
    const std::vector<std::string>& first = frame.started[0];
    ASSERT_GE(first.size(), 6u);
    EXPECT_EQ(first[0], "-VQ");
    EXPECT_EQ(first[1], "true");
    EXPECT_EQ(first[4], "-i");
    EXPECT_EQ(first[5], group + "::" + file);
    EXPECT_TRUE(frame.events.empty());

    // Right after an edit on the script page, "Save changes?" answered No:
    // started on the file as last saved, which is left as it was.
    const std::string saved = FileText(formPath);
    view->SetAsker([this](const FormMessage& message) {
        asked.push_back(message);
        return IDNO;
    });
    view->ShowPage(kScript);
    TypeAtEnd(view->ScriptEditor(), u"\nvar typed;");
    ASSERT_TRUE(view->IsModified());
    view->SendMessage(WM_COMMAND, 25047, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].stringId, kIdsSaveChanges);
    EXPECT_EQ(frame.started.size(), 2u);
    EXPECT_TRUE(frame.events.empty());
    EXPECT_EQ(FileText(formPath), saved);
    EXPECT_TRUE(view->IsModified());

    // Answered Yes: saved with the script page's text, generated, started.
    view->SetAsker([this](const FormMessage& message) {
        asked.push_back(message);
        return IDYES;
    });
    view->SendMessage(WM_COMMAND, 25047, 0);
    EXPECT_EQ(frame.events, std::vector<std::string>{"generate"});
    EXPECT_EQ(frame.started.size(), 3u);
    EXPECT_NE(FileText(formPath).find("var typed;"), std::string::npos);
    EXPECT_FALSE(view->IsModified());
}

}  // namespace form_view_quick_view_test

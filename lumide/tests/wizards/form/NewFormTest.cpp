// The new form wizard without windows, over a project the new project
// wizard made: the service list and the name and path checks, the size,
// layout and position pages, and the form file Finish writes byte for byte
// with what it hands to the project tree and the options.
#include "tests/wizards/project/CreationHosts.h"

#include "lumide/options/ConfigFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace lumide::wizards;
using new_project_scene::FormHost;
namespace fs = std::filesystem;

namespace NewFormTest {

// Each test starts from a project that the new project wizard has just finished, and from a form
// wizard ready to finish on its first page. Both wizards report through the same message recorder,
// and the form host is laid over the project's host, so what a test changes in host reaches the
// form wizard too.
class NewForm : public new_project_scene::NewProjectScene {
protected:
    void SetUp() override
    {
        NewProjectScene::SetUp();
        GetOptionItems().designGeneral.defaultwidth = 1024;
        GetOptionItems().designGeneral.defaultheight = 768;
        host.defaultFolder = Path("P").c_str();
        wizard.Start();
        wizard.ChangeName(u"App1");
        wizard.screens.AddRow();
        ASSERT_TRUE(wizard.Finish());
        // The wizard takes the options' default size as it is made.
        form.emplace(formHost, messages);
        form->FillServiceList();
        form->name = u"Form0";
    }
    // The layouts come in with their own indentation and line ends. The size in the text is the
    // 1024 x 768 that SetUp puts into the options.
    static std::string Form0(const std::string& layouts)
    {
        return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"1.5\">\n"
               "  <TypeDefinition url=\"../default_typedef.xml\"/>\n"
               "  <Form id=\"Form0\" classname=\"Form0\" left=\"0\" top=\"0\" width=\"1024\" height=\"768\" "
               "titletext=\"New Form\">\n    <Layouts>\n" + layouts + "    </Layouts>\n  </Form>\n</FDL>\n";
    }

    FormHost formHost{host};
    std::optional<NewFormWizard> form;
};

TEST_F(NewForm, FinishOnTheLocationPageWritesTheDefaultForm)
{
    ASSERT_EQ(std::vector<CString>{u"Base"}, form->services);
    ASSERT_TRUE(form->Finish()) << (messages.shown.empty() ? "" : messages.shown[0]);
    EXPECT_EQ(Form0("      <Layout/>\n"), Read(App("Base/Form0.jfdl")));
    EXPECT_EQ((std::vector<std::string>{"InsertFormItem(Base, Form0.jfdl, " + App("Base/Form0.jfdl") + ", document)"}),
              formHost.calls);
    EXPECT_EQ(0, formHost.optionWrites);
    EXPECT_STREQ("Base", form->servicePrefix.GetString());

    // The same name again is refused.
    NewFormWizard again(formHost, messages);
    again.FillServiceList();
    again.name = u"Form0";
    EXPECT_FALSE(again.Finish());
    // Take hands over what was shown since the last call, so this exact list also proves that the
    // first Finish showed nothing.
    EXPECT_EQ(std::vector<std::string>{"FDL is already exist.\n\"" + App("Base/Form0.jfdl") + "\"|Error|16"},
              messages.Take());
}

TEST_F(NewForm, LayoutPageRowsFromTheScreens)
{
    Cy_XmlDoc application;
    // Phone has no formlayoutwidth, so its row takes the screenwidth, 360. Tablet has both, and
    // 768 wins over the screenwidth of 1.
    ASSERT_TRUE(application.LoadXML("<Application><ScreenInfo><Screen name=\"Phone\" screenwidth=\"360\" "
                                    "formlayoutheight=\"640\"/><Screen name=\"Tablet\" screenwidth=\"1\" "
                                    "formlayoutwidth=\"768\" formlayoutheight=\"1024\"/></ScreenInfo></Application>",
                                    -1));
    host.application = application.GetRootNode();
    form->ShowLayoutPage();
    ASSERT_EQ(2u, form->layouts.size());
    EXPECT_EQ(CString(u"Layout02"), form->NextLayoutName());
    ASSERT_TRUE(form->Finish()) << (messages.shown.empty() ? "" : messages.shown[0]);
    // With rows to write, the leading unnamed Layout carries the form's own size; without rows it
    // is the empty element the first test expects.
    EXPECT_EQ(Form0("      <Layout width=\"1024\" height=\"768\"/>\n"
                    "      <Layout name=\"Layout00\" screenid=\"Phone\" width=\"360\" height=\"640\"/>\n"
                    "      <Layout name=\"Layout01\" screenid=\"Tablet\" width=\"768\" height=\"1024\"/>\n"),
              Read(App("Base/Form0.jfdl")));
    // The node belongs to the local document, so the host drops it before that document is
    // destroyed.
    host.application = nullptr;
}

TEST_F(NewForm, PositionUnitsAreKeptOnlyWhenThePageWasShown)
{
    form->positionShown = true;
    // The order is left, top, width, height, right, bottom, as the comparison with the stored
    // struct below spells out.
    form->units = {1, 1, 0, 0, 1, 0};
    form->saveAsDefault = true;
    EXPECT_EQ((PositionUnits{0, 1, 0, 1, 0, 1}), formHost.ReadLayoutRect());
    ASSERT_TRUE(form->Finish());
    _ST_POSITIONUNIT stored{};
    // The units are looked up by service prefix and form path; saveAsDefault makes the same six
    // the defaults as well, which ReadLayoutRect then returns.
    CQDOptionsFileItem::GetInstance()->GetFormPositionUnits(&stored, "Base", App("Base/Form0.jfdl").c_str());
    EXPECT_EQ((PositionUnits{1, 1, 0, 0, 1, 0}),
              (PositionUnits{stored.left, stored.top, stored.width, stored.height, stored.right, stored.bottom}));
    EXPECT_EQ((PositionUnits{1, 1, 0, 0, 1, 0}), formHost.ReadLayoutRect());
    // The options object is shared by the whole process, so the defaults read at the start go back
    // for the tests that follow.
    CQDOptionsFileItem::GetInstance()->SetPositionUnits(0, 1, 0, 1, 0, 1);
}

TEST_F(NewForm, PageChecksRefuseWithTheirExactTexts)
{
    struct Row {
        const char16_t* name;
        const char16_t* width;
        const char16_t* height;
        std::string shown;
    } rows[] = {
        {u"", u"1", u"1", "Form name is empty. Enter form name.|Warning|48"},
        {u"1Form", u"1", u"1", "Number cannot be used as a first character.|Error|16"},
        {u"Ok", u"", u"1", "Width is empty. Enter width.|Warning|48"},
        {u"Ok", u"1", u"", "Heigh is empty. Enter heigh.|Warning|48"},
    };
    // With the size page counted as shown, Finish checks the edits. Each row has a single mistake:
    // the first two keep a valid size, the last two a valid name.
    form->sizeShown = true;
    for (const Row& row : rows) {
        form->name = row.name;
        form->width = row.width;
        form->height = row.height;
        EXPECT_FALSE(form->Finish());
        EXPECT_EQ(std::vector<std::string>{row.shown}, messages.Take()) << row.shown;
    }
    for (const char16_t* refused : {u"My-Form", u"My#Form"}) {
        form->name = refused;
        EXPECT_FALSE(form->Finish());
        EXPECT_EQ(1u, messages.Take().size());
    }
    // A width of 0 passes the size page; only an empty edit is refused.
    form->name = u"Zero";
    form->width = u"0";
    form->height = u"10";
    EXPECT_TRUE(form->Finish());

    // A screen without a layout height leaves the row's height empty.
    form->layouts = {{u"Layout00", u"Phone", u"360", u"", u""}};
    form->layoutShown = true;
    form->name = u"Rows";
    EXPECT_FALSE(form->Finish());
    EXPECT_EQ(std::vector<std::string>{"Layout height is Empty.|Warninig|48"}, messages.Take());
    EXPECT_FALSE(Exists(App("Base/Rows.jfdl")));
}

TEST_F(NewForm, ServiceListAndItsQuestion)
{
    Cy_XmlDoc typedefs;
    // Lib is left out for its js type, the type form is matched without regard to case, and the
    // names come back sorted: Work, Base, Out in the document become Base, Out, Work.
    ASSERT_TRUE(typedefs.LoadXML("<Services><Service prefixid=\"Work\" type=\"form\" url=\"./Work/\"/>"
                                 "<Service prefixid=\"Lib\" type=\"js\" url=\"./Lib/\"/>"
                                 "<Service prefixid=\"Base\" type=\"FORM\" url=\"./Base/\"/>"
                                 "<Service prefixid=\"Out\" type=\"form\" url=\"../../Out/\"/></Services>",
                                 -1));
    formHost.services = typedefs.GetRootNode();
    formHost.selected = "Work";
    formHost.selectedType = "form";
    form->FillServiceList();
    EXPECT_EQ((std::vector<CString>{u"Base", u"Out", u"Work"}), form->services);
    EXPECT_EQ(CString(u"Work"), form->location);

    // A service leading out of the project offers no place for a form->
    form->location = u"Out";
    EXPECT_FALSE(form->Finish());
    std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(0u, shown[0].find("Location is outside the project.")) << shown[0];
    EXPECT_FALSE(Exists(Path("Out/Form0.jfdl")));

    ASSERT_TRUE(typedefs.LoadXML("<Services><Service prefixid=\"Lib\" type=\"js\"/></Services>", -1));
    // Loading again replaces the tree, so the root has to be fetched anew.
    formHost.services = typedefs.GetRootNode();
    NewFormWizard none(formHost, messages);
    none.FillServiceList();
    EXPECT_TRUE(none.cancelled);
    // The question is the one call recorded, which also shows that the refused Finish above put
    // nothing into the tree.
    EXPECT_EQ(std::vector<std::string>{"ask 16562"}, formHost.calls);
    formHost.services = nullptr;
}

TEST_F(NewForm, FailedWriteIsReportedAndKeepsTheWizardOpen)
{
    // The service folder read-only, and the wizard run without root's
    // right to write there anyway.
    const std::string expected = "Fail to save file : \"" + App("Base/Form0.jfdl") + "\"";
    // Read and execute stay on, so the folder can still be entered and searched; it is creating a
    // file in it that fails.
    fs::permissions(App("Base"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int result = model_test_support::RunUnprivileged([&] {
        const bool finished = form->Finish();
        const bool reported = m_output.lines.size() == 1 && m_output.lines[0].id == 16557 &&
                              m_output.lines[0].text.rfind(expected, 0) == 0;
        // Three outcomes travel in one int: 110 means Finish refused (0), the failure was reported
        // (10) and the tree got no call (100). A Finish that returned true would add 1.
        return (finished ? 1 : 0) + (reported ? 10 : 0) + (formHost.calls.empty() ? 100 : 0);
    });
    // Write access returns before the checks, so the project folder can be removed whatever they
    // find.
    fs::permissions(App("Base"), fs::perms::owner_all);
    EXPECT_EQ(110, result);
    EXPECT_FALSE(Exists(App("Base/Form0.jfdl")));
}

}  // namespace NewFormTest

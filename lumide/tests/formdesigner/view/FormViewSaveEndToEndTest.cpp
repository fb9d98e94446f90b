// The toolbox road end to end, headless (and on GTK under a display, the
// drags as real X input through xdotool): the design-time tools build the
// engine from a copy of the canvas's fixture project and a form view opens
// its form (with a script). The Button tool is chosen, a button drawn by
// an injected drag, sized to 120 x 40 by its corner handle and given the
// text "Save" from a grid row; two Undos and two Redos come back to the
// same document. The source page then differs from the one before by the
// new element alone, and the saved file is the byte-order mark and that
// text with the script back in it, last, which xmllint accepts; the canvas
// is compared with its reference picture.
#include "tests/formdesigner/view/FormViewScene.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/controls/ControlScenes.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/formdesigner/view/FormViewPages.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace form_view_save_end_to_end_test {

std::string FixtureProject() { return std::string(LUM_IDE_FIXTURES) + "/canvas/"; }

constexpr char kScriptLine[] = "    <Script type=\"vexlang5.0\"><![CDATA[function first() { return 1; }]]></Script>\n";

// A form like the fixture's, as this version writes it, but with its script first
// (the save puts it last again).
std::string SampleWithScript()
{
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<FDL version=\"1.4\">\n"
                       "  <Form id=\"sample\" left=\"0\" top=\"0\" width=\"520\" height=\"360\">\n") +
           kScriptLine +
           "    <Layouts>\n"
           "      <Layout>\n"
           "        <Button id=\"btnOk\" left=\"20\" top=\"20\" width=\"90\" height=\"30\" text=\"OK\"/>\n"
           "        <Edit id=\"edtName\" left=\"130\" top=\"20\" width=\"160\" height=\"26\"/>\n"
           "        <Div id=\"divBox\" left=\"20\" top=\"70\" width=\"270\" height=\"90\">\n"
           "          <Layouts>\n"
           "            <Layout>\n"
           "              <Edit id=\"edtInner\" left=\"10\" top=\"10\" width=\"150\" height=\"26\"/>\n"
           "            </Layout>\n"
           "          </Layouts>\n"
           "        </Div>\n"
           "        <Grid id=\"grdRows\" left=\"20\" top=\"180\" width=\"480\" height=\"150\"/>\n"
           "      </Layout>\n"
           "    </Layouts>\n"
           "    <Style url=\"../theme/canvas.css\"/>\n"
           "    <Objects>\n"
           "      <Dataset id=\"dsOrders\"/>\n"
           "    </Objects>\n"
           "  </Form>\n"
           "</FDL>\n";
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// The lines of to that from lacks, in order.
std::vector<std::string> NewLines(const std::string& from, const std::string& to)
{
    const std::vector<std::string> old = Lines(from);
    std::vector<std::string> out;
    for (const std::string& line : Lines(to))
        if (std::find(old.begin(), old.end(), line) == old.end())
            out.push_back(line);
    return out;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace form_view_save_end_to_end_test

namespace toolbox_save = form_view_save_end_to_end_test;

class FormViewSaveEndToEnd : public form_design_view_test::FormViewFixture {
protected:
    void SetUp() override
    {
        if (TiScreen::OnGtk() && !controlscenes::CanDriveXInput())
            GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // No grid to snap to: a drag sizes by the pixels dragged.
        SetDesignOptions({1, 0, 0, 0, 1, 1, 1, 1, 1, 1024});
        viewSites.componentClasses = [] { return std::vector<Cy_XString>{Cy_XString("Button")}; };
        project = Path("project") + "/";
        std::filesystem::copy(toolbox_save::FixtureProject(), project, std::filesystem::copy_options::recursive);
        tools.emplace(std::vector<std::string>{"lumwidgets", "lumsheet"});
        tools->SetPaths(Cy_XString((project + "sample.jadl").c_str()),
                        Cy_XString((project + "typedefinition.xml").c_str()),
                        Cy_XString((project + "globalvars.xml").c_str()));
        ASSERT_NE(tools->GetPlatformGlobal(), nullptr);
        frameSites.platformGlobal = [this](const Cy_XString&) { return tools->GetPlatformGlobal(); };
        designFormSites.defaultGlobal = [this] { return tools->GetPlatformGlobal(); };
        path = project + "Base/sample.jfdl";
        std::ofstream(path, std::ios::binary) << toolbox_save::SampleWithScript();
        // The form item as the project pane opens it, with its tree.
        HTREEITEM formTree = nullptr;
        CTiFDLItem* opened = OpenInProjectModel("sample.jfdl", path, &formTree);
        ASSERT_NE(opened, nullptr);
        view = OpenView(900, 640);
        ASSERT_NE(view, nullptr) << outputLines;
        ASSERT_EQ(model->LoadFormTree(opened, formTree), 1);
        view->ShowPage(lumide::formview::kDesignPage);
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override
    {
        rows.clear();
        for (CFormDesignView* open : views)
            if (::IsWindow(open->GetSafeHwnd()))
                open->DestroyWindow();
        views.clear();
        item = nullptr;
        others.clear();
        model.reset();
        tools.reset();
        FormViewFixture::TearDown();
    }
    // A client point of the design window from a form point.
    POINT At(int x, int y)
    {
        const Cy_Point zero = form->GetZeroPos();
        return POINT{x + int(zero.x), y + int(zero.y)};
    }
    // A grid row's edit as the property pane reports it.
    LRESULT Edit(Cy_Object* component, const char* caption, const char* value)
    {
        auto* row = new CTiPropGridItem(CString(caption), CString(value).GetString());
        rows.emplace_back(row);
        return view->SendMessage(lumide::formview::kMsgPropertyChanged, reinterpret_cast<WPARAM>(component),
                                 reinterpret_cast<LPARAM>(row));
    }
    std::string SourceText()
    {
        view->ShowPage(lumide::formview::kSourcePage);
        EXPECT_EQ(view->GetCurrentPage(), lumide::formview::kSourcePage);
        std::string text = view->SourceEditor().GetTextUtf8();
        view->ShowPage(lumide::formview::kDesignPage);
        EXPECT_EQ(view->GetCurrentPage(), lumide::formview::kDesignPage);
        form = view->GetDesignForm();
        return text;
    }

    std::string project;
    std::string path;
    std::optional<CQDPlatformGlobalTools> tools;
    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
    std::vector<std::unique_ptr<CTiPropGridItem>> rows;
};

TEST_F(FormViewSaveEndToEnd, ToolboxButtonSizedNamedUndoneRedoneAndSaved)
{
    const std::string sourceBefore = SourceText();
    ASSERT_EQ(sourceBefore.find("Script"), std::string::npos) << sourceBefore;

    // The Button tool, then a rectangle dragged on the free grid.
    (void)view->SendMessage(WM_COMMAND, lumide::formview::kCmdToolFirst + 1, 0);
    TiScreen::Screen at(form->GetWindowHandle());
    at.Wait(1000);
    const POINT from = At(40, 200), to = At(120, 230);
    at.Drag(from.x, from.y, to.x, to.y);
    Cy_Object* button = form->GetObjectByIDList(Cy_XString("Button00"));
    ASSERT_NE(button, nullptr) << DocumentText(*view);
    CTiObject* own = view->GetFDLItem()->FindObjectItem(button);
    ASSERT_NE(own, nullptr);
    auto attr = [&](const char* name) { return std::string(own->GetAttrStr(name).GetString()); };
    EXPECT_EQ(attr("width") + "x" + attr("height"), "80x30");
    const std::string drawn = DocumentText(*view);

    // Its bottom right handle dragged to 120 x 40.
    at.Wait(1000);
    const Cy_Rect rect = Cy_PIDFormBase::GetRect(button);
    const POINT corner = At(int(rect.right), int(rect.bottom));
    at.Down(corner.x, corner.y);
    at.Move(corner.x + 20, corner.y + 5);
    at.Move(corner.x + 40, corner.y + 10);
    at.Up(corner.x + 40, corner.y + 10);
    EXPECT_EQ(attr("left") + "," + attr("top") + " " + attr("width") + "x" + attr("height"), "40,200 120x40");
    const std::string sized = DocumentText(*view);

    // The text from the grid.
    ASSERT_EQ(Edit(button, "text", "Save"), 0);
    EXPECT_EQ(attr("text"), "Save");
    const std::string edited = DocumentText(*view);

    // Two Undos: the text, then the size; two Redos give the edits back.
    EXPECT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), sized);
    EXPECT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), drawn);
    EXPECT_EQ(view->Redo(), 1);
    EXPECT_EQ(view->Redo(), 1);
    EXPECT_EQ(DocumentText(*view), edited);

    // The source page: the new element and nothing else.
    const std::string sourceAfter = SourceText();
    const std::vector<std::string> added = toolbox_save::NewLines(sourceBefore, sourceAfter);
    ASSERT_EQ(added.size(), 1u) << sourceAfter;
    EXPECT_EQ(added[0], "        <Button id=\"Button00\" taborder=\"1\" text=\"Save\" left=\"40\" top=\"200\" "
                        "width=\"120\" height=\"40\"/>");
    EXPECT_TRUE(toolbox_save::NewLines(sourceAfter, sourceBefore).empty()) << "no line lost";

    // Saved: the mark, then the source text with the script last in the form.
    ASSERT_EQ(view->SaveToFile(CString(path.c_str()), TRUE), TRUE) << outputLines;
    std::string expected = sourceAfter;
    const size_t formEnd = expected.find("  </Form>");
    ASSERT_NE(formEnd, std::string::npos);
    expected.insert(formEnd, toolbox_save::kScriptLine);
    EXPECT_EQ(toolbox_save::FileText(path), "\xEF\xBB\xBF" + expected);
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "' 2>/dev/null").c_str()), 0);
    EXPECT_FALSE(view->IsModified());

    // What the canvas shows after the edits.
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    (void)TiScreen::Repainted(form->GetFormBaseWnd(), at);
    // On the display, what it shows is held to the same picture.
    controlscenes::ExpectShownReference(form->GetWindowHandle(), "formview/toolbox-button-saved");
}

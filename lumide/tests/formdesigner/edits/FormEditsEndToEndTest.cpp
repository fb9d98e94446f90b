// The property, position and layout edits end to end, headless: the
// design-time tools build the engine from a copy of the canvas's fixture
// project and a form view opens its form; a button is dragged and resized
// on the canvas by injected mouse input, its text and its mouse-over colour
// are set from grid rows, the "phone" layout is shown and the button moved
// there. The saved document differs from the fixture exactly by those
// values and one new entry in "phone"; five Undos give the fixture back
// byte for byte, five Redos the edited document; the canvas's picture is
// compared with its reference. On GTK under a display the same road runs
// with real X input through xdotool.
#include "tests/formdesigner/view/FormViewScene.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/controls/ControlScenes.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumide/formdesigner/view/FormViewPages.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace form_edits_end_to_end_test {

std::string FixtureProject() { return std::string(LUM_IDE_FIXTURES) + "/canvas/"; }

// The fixture's form with its button called Button00 and a "phone" layout.
std::string SampleWithPhone()
{
    std::ifstream in(FixtureProject() + "Base/sample.jfdl", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string button = "<Button id=\"btnOk\" left=\"20\" top=\"20\" width=\"90\" height=\"30\" text=\"OK\"";
    text.replace(text.find(button), button.size(),
                 "<Button id=\"Button00\" left=\"20\" top=\"20\" width=\"90\" height=\"30\" text=\"Button00\"");
    const std::string objects = "    <Objects>";
    text.insert(text.find(objects), "    <Layout name=\"phone\" width=\"320\" height=\"480\"/>\n");
    return text;
}

// The lines of to that from lacks, in order.
std::vector<std::string> NewLines(const std::string& from, const std::string& to)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < to.size()) {
        const size_t end = to.find('\n', at);
        const std::string line = to.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (from.find(line + "\n") == std::string::npos)
            out.push_back(line);
        at = end == std::string::npos ? to.size() : end + 1;
    }
    return out;
}

}  // namespace form_edits_end_to_end_test

using namespace form_edits_end_to_end_test;

class FormEditsEndToEnd : public form_design_view_test::FormViewFixture {
protected:
    void SetUp() override
    {
        if (TiScreen::OnGtk() && !controlscenes::CanDriveXInput())
            GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // No grid to snap to: a drag moves by the pixels dragged.
        SetDesignOptions({1, 0, 0, 0, 1, 1, 1, 1, 1, 1024});
        project = Path("project") + "/";
        std::filesystem::copy(FixtureProject(), project, std::filesystem::copy_options::recursive);
        tools.emplace(std::vector<std::string>{"lumwidgets", "lumsheet"});
        tools->SetPaths(Cy_XString((project + "sample.jadl").c_str()),
                        Cy_XString((project + "typedefinition.xml").c_str()),
                        Cy_XString((project + "globalvars.xml").c_str()));
        ASSERT_NE(tools->GetPlatformGlobal(), nullptr);
        frameSites.platformGlobal = [this](const Cy_XString&) { return tools->GetPlatformGlobal(); };
        designFormSites.defaultGlobal = [this] { return tools->GetPlatformGlobal(); };
        const std::string path = project + "Base/sample.jfdl";
        std::ofstream(path, std::ios::binary) << SampleWithPhone();
        // The form item as the project pane opens it, with its tree.
        model.emplace();
        const HTREEITEM formTree = model->GetTree().InsertItem("sample.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        auto* opened = dynamic_cast<CTiFDLItem*>(model->GetTree().GetItemData(formTree));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->Open(Cy_XString(path.c_str()), 127), 1);
        others.push_back(item);
        item = opened;
        host.fileItem = item.Get();
        view = OpenView(900, 640);
        ASSERT_NE(view, nullptr) << outputLines;
        ASSERT_EQ(model->LoadFormTree(opened, formTree), 1);
        view->ShowPage(lumide::formview::kDesignPage);
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
        button = form->GetComponentObject(Cy_XString("Button00"));
        ASSERT_NE(button, nullptr);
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

    // A point of the button in the design window's client area: its left
    // edge plus dx (its right edge for dx < 0), its middle height.
    POINT OnButton(int dx)
    {
        const Cy_Rect rect = Cy_PIDFormBase::GetRect(button);
        const Cy_Point zero = form->GetZeroPos();
        const int x = dx >= 0 ? int(rect.left) + dx : int(rect.right);
        return POINT{x + int(zero.x), int((rect.top + rect.bottom) / 2) + int(zero.y)};
    }
    // The user drags with the left button from a client point by dx.
    void Drag(POINT from, int dx)
    {
        TiScreen::Screen at(form->GetWindowHandle());
        at.Down(from.x, from.y);
        at.Move(from.x + dx / 2, from.y);
        at.Move(from.x + dx, from.y);
        at.Up(from.x + dx, from.y);
    }
    void Click(POINT point)
    {
        TiScreen::Screen at(form->GetWindowHandle());
        at.Click(point.x, point.y);
        at.Wait(700);  // the next press is no double click
    }
    // A grid row's edit as the property pane reports it.
    LRESULT Edit(const char* caption, const char* value, bool style = false)
    {
        auto* row = new CTiPropGridItem(CString(caption), CString(value).GetString());
        if (style)
            row->SetPropType(row->GetPropType() | TI_ROW_STYLE);
        rows.emplace_back(row);
        return view->SendMessage(lumide::formview::kMsgPropertyChanged, reinterpret_cast<WPARAM>(button),
                                 reinterpret_cast<LPARAM>(row));
    }
    std::string Attr(const char* name)
    {
        CTiObject* own = view->GetFDLItem()->FindObjectItem(button);
        return own ? std::string(own->GetAttrStr(name).GetString()) : std::string("<no item>");
    }
    plat::headless::Image FormPicture()
    {
        TiScreen::Screen screen(form->GetWindowHandle());
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        (void)TiScreen::Repainted(form->GetFormBaseWnd(), screen);
        plat::headless::Image shown;
        EXPECT_TRUE(plat::headless::GetComposedImage(form->GetWindowHandle(), &shown));
        return shown;
    }

    std::string project;
    std::optional<CQDPlatformGlobalTools> tools;
    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
    Cy_Object* button = nullptr;
    std::vector<std::unique_ptr<CTiPropGridItem>> rows;
};

TEST_F(FormEditsEndToEnd, DragResizeRowsAndPhoneThenUndoAndRedo)
{
    const std::string fixture = DocumentText(*view);
    ASSERT_EQ(Attr("left"), "20");

    // Dragged 30 pixels to the right, then its right edge to 160 wide.
    Click(OnButton(40));
    Drag(OnButton(40), 30);
    EXPECT_EQ(Attr("left"), "50");
    Drag(OnButton(-1), 70);
    EXPECT_EQ(Attr("width"), "160");

    // The text and the mouse-over colour from the grid.
    CanvasSiteSlots& pane = frameSites;
    ASSERT_EQ(Edit("text", "OK"), 0);
    pane.pseudoState = [] { return Cy_XString("mouseover"); };
    ASSERT_EQ(Edit("color", "blue", true), 0);
    pane.pseudoState = nullptr;

    // "phone" shown, the button moved there.
    view->SetLayoutBarShown(1);
    ASSERT_EQ(view->SelectLayoutTab(1), 1);
    Drag(OnButton(40), 20);
    view->SetLayoutBarShown(0);

    const std::string edited = DocumentText(*view);
    EXPECT_EQ(NewLines(fixture, edited),
              (std::vector<std::string>{
                  "      <Button id=\"Button00\" left=\"50\" top=\"20\" width=\"160\" height=\"30\" text=\"OK\" "
                  "style=\":mouseover {color:blue;}\"/>",
                  "    <Layout name=\"phone\" width=\"320\" height=\"480\">",
                  "      <Button id=\"Button00\" left=\"70\" top=\"20\" width=\"160\" height=\"30\"/>"}))
        << edited;

    // The canvas shows "phone" with the button moved there (the composed
    // picture is the headless back end's).
    if (!controlscenes::OnDisplay()) {
        controlscenes::ExpectReference(FormPicture(), "formedits/phone-after-edits");
    } else {
        plat::WindowPixels pixels;
        ASSERT_TRUE(plat::ReadWindowPixels(form->GetWindowHandle(), &pixels));
        plat::headless::Image shown{pixels.width, pixels.height, std::move(pixels.bgra)};
        for (size_t i = 3; i < shown.bgra.size(); i += 4)
            shown.bgra[i] = 255;
        EXPECT_TRUE(plat::headless::SaveImagePng(
            shown, (std::filesystem::temp_directory_path() / "lumide-formedits-phone-shown.png").string()));
    }

    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(view->Undo(), 1) << n;
    EXPECT_EQ(DocumentText(*view), fixture);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(view->Redo(), 1) << n;
    EXPECT_EQ(DocumentText(*view), edited);
}

// The form view end to end, headless: the design-time tools build the
// engine from a copy of the canvas's fixture project and a form view in a
// main frame opens the project's form: the picture of the whole view (the
// design page with the form, the page tabs with the zoom controls on
// their strip), and the three pages driven by injected clicks and typing:
// a source edit shown on the design page, a typed function reaching the
// document as CDATA, an unparsable source kept on its page.
#include "tests/formdesigner/view/FormViewScene.h"
#include "tests/designsurface/TiScreen.h"
#include "tests/controls/ControlScenes.h"
#include "tests/controls/XInputRunner.h"

#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumide/engines/CQDPlatformGlobalTools.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/formdesigner/view/FormViewPages.h"
#include "tests/wizards/base/WizardHarness.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

using namespace lumide::formview;

namespace form_view_end_to_end_test {

using namespace lumide::formview;
using wizardharness::ServeUntil;

std::string FixtureProject() { return std::string(LUM_IDE_FIXTURES) + "/canvas/"; }

// Pixels of exactly one colour (r, g, b) inside a rectangle of a picture.
int PixelsOf(const plat::headless::Image& shown, const CRect& area, int r, int g, int b)
{
    int n = 0;
    for (int y = std::max(0, int(area.top)); y < std::min(shown.height, int(area.bottom)); ++y)
        for (int x = std::max(0, int(area.left)); x < std::min(shown.width, int(area.right)); ++x) {
            const size_t at = (size_t(y) * size_t(shown.width) + size_t(x)) * 4;
            n += shown.bgra[at] == b && shown.bgra[at + 1] == g && shown.bgra[at + 2] == r;
        }
    return n;
}

// The fixture's form with the button's text "Button00" and a script
// element between the style and the layout (index 1 of the form's
// elements).
std::string SampleWithScript(const char* buttonText)
{
    std::ifstream in(FixtureProject() + "Base/sample.jfdl", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string ok = "text=\"OK\"";
    text.replace(text.find(ok), ok.size(), std::string("text=\"") + buttonText + "\"");
    const std::string style = "<Style url=\"../theme/canvas.css\"/>\n";
    text.insert(text.find(style) + style.size(),
                "    <Script type=\"vexlang5.0\"><![CDATA[function first() { return 1; }]]></Script>\n");
    return text;
}

// The part of a picture inside a rectangle.
plat::headless::Image Crop(const plat::headless::Image& shown, const CRect& area)
{
    plat::headless::Image part;
    part.width = area.Width();
    part.height = area.Height();
    for (int y = area.top; y < area.bottom; ++y) {
        const auto from = shown.bgra.begin() + std::ptrdiff_t((size_t(y) * size_t(shown.width) + size_t(area.left)) * 4);
        part.bgra.insert(part.bgra.end(), from, from + std::ptrdiff_t(size_t(area.Width()) * 4));
    }
    return part;
}

}  // namespace form_view_end_to_end_test

using namespace form_view_end_to_end_test;

class FormViewEndToEnd : public form_design_view_test::FormViewFixture {
protected:
    void SetUp() override
    {
        // The display run has a test of its own; the others compose
        // pictures and inject input headless.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const bool displayRun = name.find("ByXInput") != std::string::npos;
        if (TiScreen::OnGtk() && !displayRun)
            GTEST_SKIP() << "the composed picture and injected input are the headless back end's";
        if (displayRun && !controlscenes::CanDriveXInput())
            GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The project copied, so the pages may change its form.
        project = Path("project") + "/";
        std::filesystem::copy(FixtureProject(), project, std::filesystem::copy_options::recursive);
        tools.emplace(std::vector<std::string>{"lumwidgets", "lumsheet"});
        tools->SetPaths(Cy_XString((project + "sample.jadl").c_str()),
                        Cy_XString((project + "typedefinition.xml").c_str()),
                        Cy_XString((project + "globalvars.xml").c_str()));
        ASSERT_NE(tools->GetPlatformGlobal(), nullptr);
        frameSites.platformGlobal = [this](const Cy_XString&) { return tools->GetPlatformGlobal(); };
        designFormSites.defaultGlobal = [this] { return tools->GetPlatformGlobal(); };
    }
    void TearDown() override
    {
        for (CFormDesignView* view : views)
            if (::IsWindow(view->GetSafeHwnd()))
                view->DestroyWindow();
        views.clear();
        tools.reset();
        FormViewFixture::TearDown();
    }
    // The project's form, with its text changed first when given.
    CFormDesignView* OpenSample(const std::string& text = std::string())
    {
        const std::string path = project + "Base/sample.jfdl";
        if (!text.empty())
            std::ofstream(path, std::ios::binary) << text;
        others.push_back(item);
        item = new CTiFDLItem();
        if (!item->Open(Cy_XString(path.c_str()), 127))
            return nullptr;
        host.fileItem = item.Get();
        return OpenView(900, 640);
    }
    plat::headless::Image Picture(CFormDesignView& view)
    {
        CQDPIDFormBase* form = view.GetDesignForm();
        TiScreen::Screen screen(form->GetWindowHandle());
        view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        (void)TiScreen::Repainted(form->GetFormBaseWnd(), screen);
        plat::headless::Image composed;
        if (!controlscenes::OnDisplay()) {
            EXPECT_TRUE(plat::headless::GetComposedImage(view.GetSafeHwnd(), &composed));
            return composed;
        }
        // What the display shows, opaque.
        plat::WindowPixels pixels;
        EXPECT_TRUE(plat::ReadWindowPixels(view.GetSafeHwnd(), &pixels));
        composed.width = pixels.width;
        composed.height = pixels.height;
        composed.bgra = std::move(pixels.bgra);
        for (size_t i = 3; i < composed.bgra.size(); i += 4)
            composed.bgra[i] = 255;
        return composed;
    }
    // The screen point at the middle of a window's client rectangle.
    static POINT MiddleOf(CWnd& window)
    {
        CRect client;
        window.GetClientRect(&client);
        POINT at = client.CenterPoint();
        window.ClientToScreen(&at);
        return at;
    }
    static std::string At(POINT point) { return std::to_string(point.x) + " " + std::to_string(point.y); }
    // A real click on a page tab through the X server.
    void XClickTab(CFormDesignView& view, int page, int expected)
    {
        CRect tab;
        ASSERT_TRUE(view.GetPageTabs().GetItemRect(page, &tab));
        view.GetPageTabs().ClientToScreen(&tab);
        x.Run("mousemove " + At(tab.CenterPoint()) + " sleep 0.2 click 1");
        EXPECT_TRUE(ServeUntil([&] { return !x.Busy() && view.GetCurrentPage() == expected; })) << page;
    }
    // Real keys typed into an editor, the pointer over it (the X focus
    // follows the pointer where no window manager runs).
    void XType(CLumcodeedit& editor, const std::string& steps, const std::function<bool()>& done)
    {
        // The keyboard goes to the window with the focus inside the frame.
        const int start = editor.GetSelStart(), end = editor.GetSelEnd();
        editor.SetFocus();
        editor.SetSel(start, end);
        x.Run("mousemove " + At(MiddleOf(editor)) + " sleep 0.2 " + steps);
        EXPECT_TRUE(ServeUntil([&] { return !x.Busy() && done(); })) << steps;
    }

    // The user clicks a page tab.
    void ClickTab(CFormDesignView& view, int page)
    {
        CRect tab;
        ASSERT_TRUE(view.GetPageTabs().GetItemRect(page, &tab));
        view.GetPageTabs().ClientToScreen(&tab);
        ASSERT_TRUE(plat::headless::Click(tab.CenterPoint().x, tab.CenterPoint().y));
        wizardharness::PumpPreTranslated();
    }
    // The user selects text in an editor (all of it when what is empty)
    // and types over it.
    void TypeOver(CLumcodeedit& editor, const std::u16string& what, const std::u16string& typed)
    {
        editor.SetFocus();
        if (what.empty()) {
            editor.SelectAll();
        } else {
            const std::u16string text = editor.GetText().GetString();
            const size_t at = text.find(what);
            ASSERT_NE(at, std::u16string::npos);
            editor.SetSel(int(at), int(at + what.size()));
        }
        ASSERT_TRUE(plat::headless::Characters(typed));
        wizardharness::PumpPreTranslated();
    }
    // The form window's part of the view's picture.
    plat::headless::Image FormPicture(CFormDesignView& view)
    {
        const plat::headless::Image shown = Picture(view);
        CRect form;
        ::GetWindowRect(view.GetDesignForm()->GetWindowHandle(), &form);
        view.ScreenToClient(&form);
        form.IntersectRect(form, CRect(0, 0, shown.width, shown.height));
        return Crop(shown, form);
    }

    std::string project;
    std::optional<CQDPlatformGlobalTools> tools;
    controlscenes::XInputRunner x;
};

TEST_F(FormViewEndToEnd, TheViewOfTheSampleForm)
{
    CFormDesignView* view = OpenSample();
    ASSERT_NE(view, nullptr) << outputLines;
    CQDPIDFormBase* form = view->GetDesignForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetComponentObjectCount(), 5);

    const plat::headless::Image shown = Picture(*view);
    ASSERT_EQ(shown.width, 900);
    ASSERT_EQ(shown.height, 640);
    const auto written = std::filesystem::temp_directory_path() / "lumide-formview-sample.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(shown, written.string()));

    // The zoom bar sits on the tab strip at the bottom right, on its own
    // charcoal ground, with the button left of it.
    CRect bar;
    view->GetZoomScrollBar().GetWindowRect(&bar);
    view->ScreenToClient(&bar);
    EXPECT_EQ(bar, CRect(900 - 5 - 150, 640 - 19, 900 - 5, 640 - 2));
    EXPECT_GT(PixelsOf(shown, bar, 57, 57, 60), 150 * 17 / 4) << written;
    CRect button;
    view->GetZoomButton()->GetWindowRect(&button);
    view->ScreenToClient(&button);
    EXPECT_EQ(button.right, bar.left);
    // The design page shows the form's div in its theme's ground.
    EXPECT_GT(PixelsOf(shown, CRect(0, 0, 900, 600), 0xee, 0xf2, 0xf6), 270 * 60) << written;

    // The page tab strip against its reference: the pane above it has a
    // caption that depends on the string tables the run registered.
    plat::headless::Image strip;
    strip.width = shown.width;
    strip.height = 24;
    const size_t row = size_t(shown.width) * 4;
    strip.bgra.assign(shown.bgra.end() - std::ptrdiff_t(row * 24), shown.bgra.end());
    controlscenes::ExpectReference(strip, "formview/form-view-strip");
}

// A sheet changed on disk and applied again reaches the components already
// drawn: the div takes its new ground at once.
TEST_F(FormViewEndToEnd, AChangedSheetRecoloursTheDrawnDiv)
{
    CFormDesignView* view = OpenSample();
    ASSERT_NE(view, nullptr) << outputLines;
    const CRect page(0, 0, 900, 600);
    ASSERT_GT(PixelsOf(Picture(*view), page, 0xee, 0xf2, 0xf6), 270 * 60);

    const std::string sheet = project + "theme/canvas.css";
    std::ifstream in(sheet, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string ground = "background: #eef2f6;";
    ASSERT_NE(text.find(ground), std::string::npos);
    text.replace(text.find(ground), ground.size(), "background: #a83c50;");
    std::ofstream(sheet, std::ios::binary) << text;
    ASSERT_EQ(1, view->GetCanvasHost()->ApplyStyles(1));

    // What the view paints of itself: nothing asks it to redraw.
    for (int i = 0; i < 5; ++i)
        wizardharness::PumpPreTranslated();
    plat::headless::Image shown;
    ASSERT_TRUE(plat::headless::GetComposedImage(view->GetSafeHwnd(), &shown));
    const auto written = std::filesystem::temp_directory_path() / "lumide-formview-restyled.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(shown, written.string()));
    EXPECT_GT(PixelsOf(shown, page, 0xa8, 0x3c, 0x50), 270 * 60) << written;
    EXPECT_EQ(PixelsOf(shown, page, 0xee, 0xf2, 0xf6), 0) << written;
}

TEST_F(FormViewEndToEnd, ThreePagesOverOneDocument)
{
    CFormDesignView* view = OpenSample(SampleWithScript("Button00"));
    ASSERT_NE(view, nullptr) << outputLines;
    CLumcodeedit& source = view->SourceEditor();
    CLumcodeedit& script = view->ScriptEditor();
    Cy_XmlDoc* document = view->GetCanvasHost()->GetFormDoc();
    ASSERT_EQ(GetScriptIndex(document), 1);

    // The source page shows the definition without its script.
    ClickTab(*view, kSourcePage);
    ASSERT_EQ(view->GetCurrentPage(), kSourcePage);
    EXPECT_TRUE(source.IsWindowVisible());
    EXPECT_EQ(source.GetTextUtf8().find("Script"), std::string::npos);
    EXPECT_NE(source.GetTextUtf8().find("text=\"Button00\""), std::string::npos);

    // The button's text edited there shows on the design page.
    TypeOver(source, u"text=\"Button00\"", u"text=\"OK\"");
    ClickTab(*view, kDesignPage);
    ASSERT_EQ(view->GetCurrentPage(), kDesignPage);
    EXPECT_TRUE(asked.empty() || asked.back().caption != std::u16string(u"Error")) << "no refusal";
    document = view->GetCanvasHost()->GetFormDoc();
    std::string saved = DocumentText(*view);
    EXPECT_NE(saved.find("text=\"OK\""), std::string::npos);
    EXPECT_EQ(saved.find("Button00"), std::string::npos);
    EXPECT_EQ(GetScriptIndex(document), 1) << "the script stays where it was";
    EXPECT_NE(saved.find("function first()"), std::string::npos);
    const plat::headless::Image edited = FormPicture(*view);
    const auto written = std::filesystem::temp_directory_path() / "lumide-formview-pages.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(Picture(*view), written.string()));

    // The same as a form that said "OK" from the start.
    CFormDesignView* plain = OpenSample(SampleWithScript("OK"));
    ASSERT_NE(plain, nullptr);
    const plat::headless::Image expected = FormPicture(*plain);
    EXPECT_EQ(edited.width, expected.width);
    EXPECT_EQ(edited.height, expected.height);
    EXPECT_TRUE(edited.bgra == expected.bgra) << "the design page shows the edited text; " << written;
    // The display run's picture is held to this one.
    controlscenes::ExpectReference(edited, "formview/form-view-edited");
    plain->DestroyWindow();
    views.pop_back();

    // A function typed on the script page reaches the document as CDATA.
    ClickTab(*view, kScriptPage);
    ASSERT_EQ(view->GetCurrentPage(), kScriptPage);
    EXPECT_EQ(script.GetTextUtf8(), "function first() { return 1; }");
    script.SetFocus();
    script.SetSel(script.GetLength(), script.GetLength());
    ASSERT_TRUE(plat::headless::Characters(u"\nfunction added(a) { return a < 2; }"));
    wizardharness::PumpPreTranslated();
    ClickTab(*view, kSourcePage);
    ASSERT_EQ(view->GetCurrentPage(), kSourcePage);
    saved = DocumentText(*view);
    EXPECT_NE(saved.find("<![CDATA[function first() { return 1; }\nfunction added(a) { return a < 2; }]]>"),
              std::string::npos)
        << saved;
    EXPECT_EQ(GetScriptIndex(view->GetCanvasHost()->GetFormDoc()), 1);
    EXPECT_EQ(source.GetTextUtf8().find("added"), std::string::npos) << "the source page shows no script";

    // An unparsable source keeps the user on the source page and the
    // document as it was, byte for byte.
    const std::string before = DocumentText(*view);
    asked.clear();
    TypeOver(source, u"", u"<FDL><Form id=\"broken\">");
    ClickTab(*view, kDesignPage);
    EXPECT_EQ(view->GetCurrentPage(), kSourcePage);
    EXPECT_EQ(view->GetPageTabs().GetCurSel(), kSourcePage);
    EXPECT_TRUE(source.IsWindowVisible());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::u16string(asked[0].caption), u"Error");
    EXPECT_EQ(std::u16string(asked[0].text.GetString()).rfind(u"Fail to load xml.", 0), 0u);
    EXPECT_EQ(DocumentText(*view), before);
}

TEST_F(FormViewEndToEnd, ReloadingTheDesignKeepsTheSelection)
{
    CFormDesignView* view = OpenSample();
    ASSERT_NE(view, nullptr) << outputLines;
    CQDPIDFormBase* form = view->GetDesignForm();
    Cy_Object* div = form->GetComponentObject(Cy_XString("divBox"));
    ASSERT_NE(div, nullptr);
    Cy_Object* inner = div->GetChildObject("edtInner");
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, form->GetComponentObject(Cy_XString("btnOk")), 0), 1);
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, inner, 1), 1);
    ASSERT_EQ(form->GetSelectedCompCount(), 2);

    view->ReloadDesign();
    ASSERT_EQ(form->GetSelectedCompCount(), 2);
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        Cy_Object* selected = form->GetSelectedComp(i);
        ASSERT_NE(selected, nullptr);
        names.push_back(selected->GetName());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"btnOk", "edtInner"}));
}

TEST_F(FormViewEndToEnd, TwoLayoutsShowTheLayoutBarOverTheCanvas)
{
    std::ifstream in(FixtureProject() + "Base/sample.jfdl", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string end = "    </Layout>\n    <Objects>";
    text.insert(text.find(end) + std::strlen("    </Layout>\n"),
                "    <Layout name=\"phone\" width=\"360\" height=\"640\"/>\n");
    CFormDesignView* view = OpenSample(text);
    ASSERT_NE(view, nullptr) << outputLines;
    ASSERT_EQ(view->IsLayoutBarShown(), 1);
    EXPECT_EQ(view->GetLayoutBar().GetLayoutCount(), 2);

    const plat::headless::Image shown = Picture(*view);
    const auto written = std::filesystem::temp_directory_path() / "lumide-formview-layouts.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(shown, written.string()));
    // The bar and the form under it against their reference (the pane of
    // invisible objects below is left out: its caption follows the string
    // tables the run registered).
    plat::headless::Image top;
    top.width = shown.width;
    top.height = 500;
    top.bgra.assign(shown.bgra.begin(), shown.bgra.begin() + std::ptrdiff_t(size_t(shown.width) * 4 * 500));
    controlscenes::ExpectReference(top, "formview/form-view-layouts");
    // The bar's tabs on top of the page, the canvas filling the rest of it.
    CRect tabs;
    CRect canvas;
    view->GetLayoutBar().GetTabCtrl().GetWindowRect(&tabs);
    view->GetCanvasHost()->GetWindowRect(&canvas);
    view->ScreenToClient(&tabs);
    view->ScreenToClient(&canvas);
    EXPECT_GT(canvas.top, tabs.top + 10) << "under the tab row";
    EXPECT_GE(canvas.left, tabs.left);
    EXPECT_LE(canvas.right, tabs.right);
    EXPECT_LE(canvas.bottom, tabs.bottom);
    // The form keeps its own size under the default tab.
    const Cy_Rect rect = Cy_PIDFormBase::GetRect(view->GetDesignForm());
    EXPECT_EQ(rect.right - rect.left, 520);
    EXPECT_EQ(rect.bottom - rect.top, 360);
}

// The same three pages on the GTK back end, driven by real X input: clicks
// on the page tabs, keys typed into the editors; the design page's picture
// is the headless run's.
TEST_F(FormViewEndToEnd, TheThreePagesOnTheDisplayByXInput)
{
    CFormDesignView* view = OpenSample(SampleWithScript("Button00"));
    ASSERT_NE(view, nullptr) << outputLines;
    mainFrame->SetForegroundWindow();
    ASSERT_TRUE(ServeUntil([&] { return view->IsWindowVisible() != FALSE; }));
    CLumcodeedit& source = view->SourceEditor();
    CLumcodeedit& script = view->ScriptEditor();

    XClickTab(*view, kSourcePage, kSourcePage);
    ASSERT_EQ(view->GetCurrentPage(), kSourcePage);
    EXPECT_EQ(source.GetTextUtf8().find("Script"), std::string::npos);
    const std::u16string text = source.GetText().GetString();
    const size_t at = text.find(u"Button00");
    ASSERT_NE(at, std::u16string::npos);
    source.SetSel(int(at), int(at + 8));
    XType(source, "type OK", [&] { return source.GetTextUtf8().find("text=\"OK\"") != std::string::npos; });

    XClickTab(*view, kDesignPage, kDesignPage);
    ASSERT_EQ(view->GetCurrentPage(), kDesignPage);
    std::string saved = DocumentText(*view);
    EXPECT_NE(saved.find("text=\"OK\""), std::string::npos);
    EXPECT_EQ(GetScriptIndex(view->GetCanvasHost()->GetFormDoc()), 1);
    // Let the display settle on the redrawn page, then read what it shows.
    (void)ServeUntil([] { return false; });
    const plat::headless::Image edited = FormPicture(*view);
    const auto written = std::filesystem::temp_directory_path() / "lumide-formview-pages-screen.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(Picture(*view), written.string()));
    controlscenes::ExpectReference(edited, "formview/form-view-edited");

    XClickTab(*view, kScriptPage, kScriptPage);
    script.SetSel(script.GetLength(), script.GetLength());
    XType(script, "key Return type 'function added(a) { return a < 2; }'",
          [&] { return script.GetTextUtf8().find("return a < 2; }") != std::string::npos; });
    XClickTab(*view, kSourcePage, kSourcePage);
    saved = DocumentText(*view);
    EXPECT_NE(saved.find("<![CDATA[function first() { return 1; }\nfunction added(a) { return a < 2; }]]>"),
              std::string::npos)
        << saved;

    const std::string before = DocumentText(*view);
    asked.clear();
    source.SelectAll();
    XType(source, "type '<FDL><Form id=\"broken\">'",
          [&] { return source.GetTextUtf8() == "<FDL><Form id=\"broken\">"; });
    CRect tab;
    ASSERT_TRUE(view->GetPageTabs().GetItemRect(kDesignPage, &tab));
    view->GetPageTabs().ClientToScreen(&tab);
    x.Run("mousemove " + At(tab.CenterPoint()) + " sleep 0.2 click 1");
    EXPECT_TRUE(ServeUntil([&] { return !x.Busy() && !asked.empty(); })) << "the refusal";
    EXPECT_EQ(view->GetCurrentPage(), kSourcePage);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::u16string(asked[0].caption), u"Error");
    EXPECT_EQ(DocumentText(*view), before);
}

// Edits made at the screen, then Undo until there is nothing to undo and
// Redo until there is nothing to redo: the saved file is the original one
// byte for byte, then the one saved after the last edit. The edits: three
// buttons drawn with the Button tool, the middle one deleted with the
// Delete key, the first brought to the front, a user property added and
// the dataset renamed.
class FormViewUndoEndToEnd : public FormViewEndToEnd {
protected:
    static std::string FileText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    void Run()
    {
        viewSites.componentClasses = [] { return std::vector<Cy_XString>{Cy_XString("Button")}; };
        // The design options' own default limit.
        GetOptionItems().designGeneral.undomax = 1024;
        // The form item as the project pane opens it, with the tree of its
        // objects.
        const std::string path = project + "Base/sample.jfdl";
        HTREEITEM formTree = nullptr;
        CTiFDLItem* opened = OpenInProjectModel("sample.jfdl", path, &formTree);
        ASSERT_NE(opened, nullptr);
        CFormDesignView* view = OpenView(900, 640);
        ASSERT_NE(view, nullptr) << outputLines;
        ASSERT_EQ(model->LoadFormTree(opened, formTree), 1);
        if (controlscenes::OnDisplay()) {
            mainFrame->SetForegroundWindow();
            ASSERT_TRUE(ServeUntil([&] { return view->IsWindowVisible() != FALSE; }));
        }
        CQDPIDFormBase* form = view->GetDesignForm();
        CQDFormCtrl* canvas = view->GetCanvasHost();
        auto save = [&] {
            EXPECT_EQ(view->SaveToFile(CString(path.c_str()), TRUE), TRUE) << outputLines;
            return FileText(path);
        };
        // The fixture is of an older version, which the open upgraded: the
        // original file is the form as the IDE writes it, before any edit.
        const std::string original = save();
        EXPECT_NE(original.find("<FDL version=\"1.4\">"), std::string::npos) << original;
        TiScreen::Screen at(form->GetWindowHandle());
        at.Pump();
        auto X = [&](int x) { return form->GetZeroPos().x + x; };
        auto Y = [&](int y) { return form->GetZeroPos().y + y; };

        // Three buttons drawn over the grid (no container: they go on the
        // form), each a tool pick and a drag.
        for (int i = 0; i < 3; ++i) {
            (void)view->SendMessage(WM_COMMAND, kCmdToolFirst + 1, 0);
            at.Wait(1000);
            at.Drag(X(40 + 100 * i), Y(200), X(120 + 100 * i), Y(230));
        }
        for (const char* id : {"Button00", "Button01", "Button02"})
            ASSERT_NE(form->GetObjectByIDList(Cy_XString(id)), nullptr) << id << DocumentText(*view);
        // The middle one clicked and deleted with the Delete key.
        at.Wait(1000);
        at.Click(X(180), Y(215));
        ASSERT_EQ(form->GetSelectedCompCount(), 1);
        ASSERT_STREQ(form->GetSelectedComp(0)->GetName(), "Button01") << DocumentText(*view);
        at.Key(VK_DELETE);
        ASSERT_EQ(form->GetObjectByIDList(Cy_XString("Button01")), nullptr);
        // The first clicked and brought to the front.
        at.Wait(1000);
        at.Click(X(60), Y(215));
        ASSERT_STREQ(form->GetSelectedComp(0)->GetName(), "Button00");
        (void)view->SendMessage(WM_COMMAND, kCmdOrderFirst, 0);
        // A user property from the property pane, and the dataset renamed on
        // the surface.
        CTiFDLItem* fdl = view->GetFDLItem();
        ASSERT_EQ(canvas->OnUserPropertyAdded(fdl->FindObjectItem("Button02"), Cy_XString("foo")), 1);
        Cy_Object* dataset = form->GetInvObjByIDList(Cy_XString("dsOrders"));
        ASSERT_NE(dataset, nullptr);
        form->GetSelectedInvItems().Clear();
        (void)form->GetSelectedInvItems().Add(fdl->FindObjectItem(dataset));
        dataset->SetName("dsLines");
        (void)form->OnUpdateInvProperty(Cy_XString("id"));
        (void)form->OnUndoPoint();

        // What the edits look like: Button02 left of Button00, which is on
        // top, the middle one gone.
        const std::string picture = controlscenes::OnDisplay() ? "lumide-formview-undo-screen.png"
                                                               : "lumide-formview-undo.png";
        EXPECT_TRUE(plat::headless::SaveImagePng(FormPicture(*view),
                                                 (std::filesystem::temp_directory_path() / picture).string()));
        const std::string edited = save();
        for (const char* part : {"id=\"Button00\"", "id=\"Button02\"", "foo=\"\"", "id=\"dsLines\""})
            EXPECT_NE(edited.find(part), std::string::npos) << part << edited;
        EXPECT_EQ(edited.find("Button01"), std::string::npos) << edited;
        EXPECT_LT(edited.find("id=\"Button02\""), edited.find("id=\"Button00\"")) << edited;

        int undone = 0;
        while (view->CanUndo() && undone < 64)
            undone += view->Undo();
        EXPECT_EQ(undone, 7) << DocumentText(*view);
        EXPECT_EQ(save(), original);
        int redone = 0;
        while (view->CanRedo() && redone < 64)
            redone += view->Redo();
        EXPECT_EQ(redone, undone);
        EXPECT_EQ(save(), edited);
    }
    void TearDown() override
    {
        // The views let their items go before the tree that owns them.
        for (CFormDesignView* open : views)
            if (::IsWindow(open->GetSafeHwnd()))
                open->DestroyWindow();
        views.clear();
        item = nullptr;
        others.clear();
        model.reset();
        GetOptionItems().designGeneral.undomax = 0;
        FormViewEndToEnd::TearDown();
    }
};

TEST_F(FormViewUndoEndToEnd, UndoAllAndRedoAllGiveTheSavedFiles) { Run(); }

TEST_F(FormViewUndoEndToEnd, UndoAllAndRedoAllGiveTheSavedFilesByXInput) { Run(); }

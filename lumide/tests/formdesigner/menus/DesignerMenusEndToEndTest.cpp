// The design page's menus and the script page end to end, headless, with
// input injected at the screen: a double-click on a button makes its click
// handler and puts the caret in it, "this." on the script page offers the
// form's components and Return takes one, a right click on a grid opens
// the canvas menu whose "&Bind Dataset ..." entry is picked, the first
// button is made bold from the format toolbar's command, and the quick
// view saves, generates and starts the runtime (the argument recorder in
// its place) on the form. The view is saved as a picture to look at.
#include "tests/formdesigner/script/ScriptViewScene.h"
#include "tests/controls/ControlScenes.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumide/formdesigner/quickview/FormViewQuickView.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/formdesigner/quickview/QuickViewForm.h"
#include "lumide/launch/RunQuickView.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"

#include <libxml/tree.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace designer_menus_end_to_end_test {

using namespace script_view_test;
using namespace lumide::quickview;
namespace fs = std::filesystem;

constexpr char kLayouts[] =
    "    <Layout>\n"
    "      <Button id=\"Button00\" left=\"20\" top=\"20\" width=\"100\" height=\"30\" text=\"Order\""
    " style=\"font:12 arial;\"/>\n"
    "      <Button id=\"Button01\" left=\"140\" top=\"20\" width=\"100\" height=\"30\" text=\"Cancel\""
    " style=\"font:12 arial;\"/>\n"
    "      <Grid id=\"Grid00\" left=\"20\" top=\"70\" width=\"300\" height=\"120\"/>\n"
    "    </Layout>\n"
    "    <Objects><Dataset id=\"dsOrders\"/></Objects>\n";

// A view that records the dataset-bind commands the canvas menu sends.
class BindingView : public CFormDesignView {
    LUM_DECLARE_DYNCREATE(BindingView)
public:
    BindingView() = default;
    explicit BindingView(const lumide::CanvasSites& sites) : CFormDesignView(sites) {}
    void OnBindDataset(UINT id) { bound.push_back(id); }
    std::vector<UINT> bound;
    LUM_DECLARE_MESSAGE_MAP()
};
LUM_IMPLEMENT_DYNCREATE(BindingView, CFormDesignView)
LUM_BEGIN_MESSAGE_MAP(BindingView, CFormDesignView)
    LUM_ON_COMMAND_RANGE(42001, 43000, OnBindDataset)
LUM_END_MESSAGE_MAP()

// The runtime's start over a scratch install folder whose "lumetra" is the
// argument recorder.
struct LaunchHost : lumide::ILaunchHost {
    Cy_XString InstallFolder() override { return Cy_XString(install.c_str()); }
    lumide::LaunchProject Project() override { return project; }
    Cy_XString GetProjectLibraryPath() override { return Cy_XString("/lib/"); }
    uint64_t ReportNumber() override { return 1; }
    void RouteToGenerateManager(UINT) override {}
    plat::ProcessId GeneratorProcessId() override { return -1; }
    void DebugProcess(plat::ProcessId) override {}
    std::string install;
    lumide::LaunchProject project;
};

class FramePort : public QuickViewPort {
public:
    std::string GeneratedScriptPath() override { return generated; }
    void GenerateForm() override
    {
        events.push_back("generate");
        std::ofstream(generated) << "// generated\n";
    }
    Cy_XString EmptyApplicationDefinitionPath() override { return Cy_XString(emptyAdl.c_str()); }
    lumide::LaunchProject Project() override { return host.project; }
    lumide::ILaunchHost* LaunchHost() override { return &host; }
    int Ask(const lumide::formview::FormMessage& message) override
    {
        events.push_back("asked: " + message.text.ToUtf8());
        return IDYES;
    }
    std::string generated, emptyAdl;
    std::vector<std::string> events;
    struct LaunchHost host;
};

// The view after the edits, against the stored picture (menus/scenes/
// beside this test, drawn with the bundled font set).
constexpr char kViewPicture[] = "../formdesigner/menus/designer-menus";

POINT OnScreen(HWND window, POINT point)
{
    (void)::ClientToScreen(window, &point);
    return point;
}

class DesignerMenusEndToEnd : public ScriptViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }
    void SetUp() override
    {
        // The panes' captions come from the IDE's tables, whichever test ran
        // before.
        lumide::RegisterStudioResources();
        ScriptViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        plat::ModuleHandle sheet = plat::LoadModule("lumsheet");
        ASSERT_TRUE(sheet);
        (void)scene->Global()->RegisterModuleClasses(sheet);
        root = fs::path(formPath).parent_path();
        fs::create_directories(root / "bin");
        fs::create_directories(root / "out");
        fs::copy_file(LUM_ARGV_RECORDER, root / "bin" / "lumetra", fs::copy_options::overwrite_existing);
        frame.host.install = (root / "bin").string();
        frame.host.project = lumide::LaunchProject{Cy_XString((root / "out").c_str()), Cy_XString("Demo.jprj"),
                                                   Cy_XString("/p/Demo/Application.jadl")};
        // The application is generated: the runtime's start asks nothing.
        fs::create_directories(root / "out" / "Demo");
        std::ofstream(root / "out" / "Demo" / "Application.jadl.js") << "//\n";
        frame.generated = (root / "out" / "design.jfdl.js").string();
        frame.emptyAdl = (root / "empty.jadl").string();
        std::ofstream(frame.emptyAdl) << "<ADL/>";
        InstallFormViewQuickView(&frame);
    }
    // The centre of a component on the screen.
    POINT CentreOf(const char* id)
    {
        CQDPIDFormBase* form = view->GetDesignForm();
        Cy_Rect rect = form->GetRectRoot(form->GetObjectByIDList(Cy_XString(id)), CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
        form->ConvertToBaseRect(rect, 0, 1);
        return OnScreen(view->GetCanvasHost()->GetDesignFormWnd()->GetSafeHwnd(),
                        POINT{int(rect.left + rect.right) / 2, int(rect.top + rect.bottom) / 2});
    }
    std::vector<std::string> Recorded()
    {
        const fs::path record = root / "bin" / "lumetra.argv";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(record, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> args;
        std::string current;
        for (char c : bytes) {
            if (c) {
                current += c;
                continue;
            }
            args.push_back(current);
            current.clear();
        }
        return args;
    }

    fs::path root;
    FramePort frame;
    BindingView* view = nullptr;
};

TEST_F(DesignerMenusEndToEnd, HandlerCompletionBindBoldAndQuickView)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "injected input is the headless back end's";
    view = OpenTreeView<BindingView>();
    ASSERT_NE(view, nullptr) << outputLines;
    view->SetAsker([this](const FormMessage& message) {
        asked.push_back(message);
        return IDYES;
    });
    CLumcodeedit& editor = view->ScriptEditor();

    // 1. A double-click on the first button: its handler on the script
    //    page, the caret on the body's tab line.
    const POINT button = CentreOf("Button00");
    ASSERT_TRUE(plat::headless::Click(button.x, button.y));
    ASSERT_TRUE(plat::headless::Click(button.x, button.y));
    wizardharness::PumpPreTranslated();
    ASSERT_EQ(view->GetCurrentPage(), kScript);
    EXPECT_NE(editor.GetTextUtf8().find("\r\nthis.Button00_onclick = function(obj:Button, e:lumetra.ClickEventInfo)"
                                        "\r\n{\r\n\t\r\n}\r\n"),
              std::string::npos);
    EXPECT_EQ(editor.GetLine(editor.GetCaretLine()).ToUtf8(), "\t");

    // 2. "this." offers the components; Return takes the one picked.
    editor.SetFocus();
    ASSERT_TRUE(plat::headless::Characters(u"this."));
    wizardharness::PumpPreTranslated();
    const auto list = codeedit::DescribeMemberList(editor);
    ASSERT_TRUE(list.shown);
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"Grid00"), list.rows.end());
    ASSERT_TRUE(plat::headless::Characters(u"Gri"));
    wizardharness::PumpPreTranslated();
    (void)plat::headless::KeyDown(VK_RETURN);
    (void)plat::headless::KeyUp(VK_RETURN);
    wizardharness::PumpPreTranslated();
    EXPECT_EQ(editor.GetLine(editor.GetCaretLine()).ToUtf8(), "\tthis.Grid00");

    // 3. A right click on the grid: the canvas menu, "&Bind Dataset ..."
    //    and its dataset picked.
    view->ShowPage(0);
    wizardharness::PumpPreTranslated();
    std::vector<std::string> captions;
    plat::headless::ScriptWhenBlocked([&captions] {
        CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(open, nullptr);
        CXTPControl* bind = nullptr;
        for (int i = 0; i < open->GetControls()->GetCount(); ++i) {
            captions.push_back(CString(open->GetControl(i)->GetCaption()).ToUtf8());
            if (captions.back() == "&Bind Dataset ...")
                bind = open->GetControl(i);
        }
        ASSERT_NE(bind, nullptr);
        const POINT at = OnScreen(open->GetSafeHwnd(), bind->GetRect().CenterPoint());
        (void)plat::headless::Click(at.x, at.y);
        plat::headless::ScriptWhenBlocked([bind] {
            CXTPCommandBar* datasets = bind->GetCommandBar();
            ASSERT_NE(datasets, nullptr);
            ASSERT_EQ(CString(datasets->GetControl(0)->GetCaption()).ToUtf8(), "dsOrders");
            const POINT at = OnScreen(datasets->GetSafeHwnd(), datasets->GetControl(0)->GetRect().CenterPoint());
            (void)plat::headless::MouseMove(at.x, at.y);
            plat::headless::ScriptWhenBlocked([at] { (void)plat::headless::Click(at.x, at.y); });
        });
    });
    const POINT grid = CentreOf("Grid00");
    ASSERT_TRUE(plat::headless::Click(grid.x, grid.y, VK_RBUTTON));
    wizardharness::PumpPreTranslated();
    EXPECT_EQ(view->bound, (std::vector<UINT>{42001}));

    // 4. The first button made bold by the toolbar's command.
    const POINT first = CentreOf("Button00");
    ASSERT_TRUE(plat::headless::Click(first.x, first.y));
    wizardharness::PumpPreTranslated();
    ASSERT_EQ(view->GetDesignForm()->GetMainSelectedComp(), view->GetDesignForm()->GetObjectByIDList(Cy_XString("Button00")));
    view->SendMessage(WM_COMMAND, 25103, 0);
    EXPECT_NE(ItemOf(*view, "Button00")->GetAttrStr("style").Find("bold"), -1)
        << ItemOf(*view, "Button00")->GetAttrStr("style").GetString();

    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    wizardharness::PumpPreTranslated();
    controlscenes::ExpectShownReference(view->GetSafeHwnd(), kViewPicture);

    // 5. Quick view: saved (asked), generated, and the runtime started on
    //    the form.
    ASSERT_TRUE(view->IsModified());
    view->SendMessage(WM_COMMAND, 25047, 0);
    EXPECT_EQ(frame.events, std::vector<std::string>{"generate"});
    EXPECT_FALSE(view->IsModified());
    const std::vector<std::string> args = Recorded();
    ASSERT_GE(args.size(), 6u);
    EXPECT_EQ(args[0], "-VQ");
    EXPECT_EQ(args[1], "true");
    EXPECT_EQ(args[2], "-S");
    EXPECT_EQ(args[3], "file://" + (root / "out" / "Demo" / "start.json").string());
    EXPECT_EQ(args[4], "-i");
    EXPECT_EQ(args[5], std::string(view->GetServiceId().GetString()) + "::" + fs::path(formPath).filename().string());
    std::ifstream saved(formPath, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("this.Grid00"), std::string::npos);
    EXPECT_NE(text.find("onclick=\"Button00_onclick\""), std::string::npos);
}

// The same steps on the GTK back end, every click and key as X input
// through xdotool; the canvas menu's picks are driven from a timer while
// the menu tracks.
namespace {

// Runs each xdotool command in turn on a thread of its own.
class XDriver {
public:
    ~XDriver() { Join(); }
    void Run(const std::string& arguments)
    {
        Join();
        const std::string command = "xdotool " + arguments;
        m_thread = std::thread([command] { (void)std::system(command.c_str()); });
    }
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

std::string At(POINT point) { return std::to_string(point.x) + " " + std::to_string(point.y); }

// Pumps until the condition holds or the time is up; whether it holds.
template <class Condition>
bool PumpUntil(Condition condition, int milliseconds = 10000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        wizardharness::PumpPreTranslated();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

bool SavePixels(plat::WindowPixels pixels, const char* name)
{
    plat::headless::Image image;
    image.width = pixels.width;
    image.height = pixels.height;
    image.bgra = std::move(pixels.bgra);
    for (size_t i = 3; i < image.bgra.size(); i += 4)
        image.bgra[i] = 255;
    return plat::headless::SaveImagePng(image, (fs::temp_directory_path() / name).string());
}

// The menu's steps, from a timer while it tracks: "&Bind Dataset ..."
// clicked, then its first dataset.
XDriver* g_menuDriver = nullptr;
int g_menuStep = 0;
CXTPControl* g_bindControl = nullptr;
void DriveCanvasMenu(HWND, UINT, UINT_PTR, DWORD)
{
    CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup();
    if (!open || !g_menuDriver)
        return;
    CXTPControl* bind = nullptr;
    for (int i = 0; i < open->GetControls()->GetCount(); ++i)
        if (CString(open->GetControl(i)->GetCaption()).ToUtf8() == "&Bind Dataset ...")
            bind = open->GetControl(i);
    if (g_menuStep == 0 && bind) {
        g_menuStep = 1;
        g_bindControl = bind;
        plat::WindowPixels pixels;
        if (plat::ReadPresentedPixels(open->GetSafeHwnd(), &pixels))
            (void)SavePixels(std::move(pixels), "lumide-canvas-context-menu-gtk.png");
        g_menuDriver->Run("mousemove " + At(OnScreen(open->GetSafeHwnd(), bind->GetRect().CenterPoint())) + " click 1");
        return;
    }
    // The drop-down is the open popup now.
    CXTPCommandBar* datasets = g_bindControl ? g_bindControl->GetCommandBar() : nullptr;
    if (g_menuStep == 1 && datasets && ::IsWindowVisible(datasets->GetSafeHwnd()) && datasets->GetControls()->GetCount() > 0) {
        g_menuStep = 2;
        g_menuDriver->Run("mousemove " +
                          At(OnScreen(datasets->GetSafeHwnd(), datasets->GetControl(0)->GetRect().CenterPoint())) +
                          " click 1");
    }
}

}  // namespace

TEST_F(DesignerMenusEndToEnd, TheSameStepsByXInputOnTheDisplay)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    view = OpenTreeView<BindingView>();
    ASSERT_NE(view, nullptr) << outputLines;
    view->SetAsker([this](const FormMessage& message) {
        asked.push_back(message);
        return IDYES;
    });
    CWnd* top = view->GetParent();
    top->ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(view->GetSafeHwnd()) != FALSE; }));
    PumpUntil([] { return false; }, 400);
    XDriver x;
    CLumcodeedit& editor = view->ScriptEditor();

    // 1. The double-click.
    x.Run("mousemove " + At(CentreOf("Button00")) + " click --repeat 2 --delay 60 1");
    ASSERT_TRUE(PumpUntil([&] { return view->GetCurrentPage() == kScript; })) << "the handler's page";
    x.Join();
    EXPECT_NE(editor.GetTextUtf8().find("this.Button00_onclick = function(obj:Button, e:lumetra.ClickEventInfo)"),
              std::string::npos);

    // 2. "this." typed with the pointer over the editor; Return takes Grid00.
    RECT place{};
    editor.GetWindowRect(&place);
    x.Run("mousemove " + std::to_string((place.left + place.right) / 2) + " " +
          std::to_string((place.top + place.bottom) / 2) + " type --delay 60 'this.'");
    ASSERT_TRUE(PumpUntil([&] { return codeedit::DescribeMemberList(editor).shown; })) << "the list";
    x.Join();
    x.Run("type --delay 60 Gri");
    x.Join();
    PumpUntil([] { return false; }, 300);
    x.Run("key Return");
    EXPECT_TRUE(PumpUntil([&] { return editor.GetLine(editor.GetCaretLine()).ToUtf8() == "\tthis.Grid00"; }))
        << editor.GetLine(editor.GetCaretLine()).ToUtf8();
    x.Join();

    // 3. The canvas menu by a right click, its entries by the timer.
    view->ShowPage(0);
    PumpUntil([] { return false; }, 300);
    XDriver menu;
    g_menuDriver = &menu;
    g_menuStep = 0;
    g_bindControl = nullptr;
    const UINT_PTR timer = ::SetTimer(view->GetSafeHwnd(), 0x4192, 100, &DriveCanvasMenu);
    x.Run("mousemove " + At(CentreOf("Grid00")) + " click 3");
    EXPECT_TRUE(PumpUntil([&] { return !view->bound.empty(); }, 20000)) << "menu step " << g_menuStep;
    ::KillTimer(view->GetSafeHwnd(), timer);
    menu.Join();
    g_menuDriver = nullptr;
    x.Join();
    EXPECT_EQ(view->bound, (std::vector<UINT>{42001}));

    // 4. Bold on the first button, selected by a click.
    Cy_Object* first = view->GetDesignForm()->GetObjectByIDList(Cy_XString("Button00"));
    x.Run("mousemove " + At(CentreOf("Button00")) + " click 1");
    ASSERT_TRUE(PumpUntil([&] { return view->GetDesignForm()->GetMainSelectedComp() == first; }));
    x.Join();
    view->SendMessage(WM_COMMAND, 25103, 0);
    EXPECT_NE(ItemOf(*view, "Button00")->GetAttrStr("style").Find("bold"), -1);
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpUntil([] { return false; }, 300);
    controlscenes::ExpectPresentedReference(view->GetSafeHwnd(), kViewPicture);

    // 5. Quick view.
    view->SendMessage(WM_COMMAND, 25047, 0);
    const std::vector<std::string> args = Recorded();
    ASSERT_GE(args.size(), 6u);
    EXPECT_EQ(args[0], "-VQ");
    EXPECT_EQ(args[4], "-i");
}

}  // namespace designer_menus_end_to_end_test

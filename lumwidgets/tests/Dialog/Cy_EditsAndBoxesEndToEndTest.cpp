// The masked, spin and multi-line edits and the platform's boxes together,
// as an application user meets them: a form opened by the application in
// the library's own child frame, with a dataset whose columns the three
// edits are bound to and a button whose script asks a confirm box and, on
// yes, shows an alert. Keys and clicks go in through the headless window
// layer; the boxes run their modal loops inside the script's calls, and the
// steps queued here act on them while they wait. The scenes of the form
// and of the confirm box over it are compared with the reference images
// beside this file (scenes/edits-form.png, scenes/edits-confirm.png) on the
// headless back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on
// the screen (the -gtk images are such screenshots, taken under Xvfb); a
// scene that differs writes what it showed to <name>-actual.png in the
// working folder.
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_Spin.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_Dataset.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/Display/DisplayScene.h"
#include "tests/Display/WindowShot.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"
#include "tests/doubles/Cy_TestScriptGlobal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using lum_display_test::Over;
using lum_display_test::ReadShot;
using lum_display_test::Shot;

namespace {

using ScriptGlobal = Cy_TestScriptGlobal;

constexpr char kForm[] = R"(<?xml version="1.0"?><FDL version="1.0"><Form id="entry" position="absolute 0 0 340 200" titletext="Entry" background="#f4f1ea">
<Objects><Dataset id="ds"><ColumnInfo><Column id="amount" type="DECIMAL" size="16"/><Column id="qty" type="INT" size="4"/><Column id="memo" type="STRING" size="2000"/></ColumnInfo><Rows><Row><Col id="qty">0</Col></Row></Rows></Dataset></Objects>
<Layout>
<MaskEdit id="amount" left="10" top="10" width="160" height="24" type="number" mask="#,##0.00" color="#1a202c" font="antialias 11 DejaVu Sans" background="#ffffff" border="1px solid #5a6470" padding="0 2 0 2"/>
<Spin id="qty" left="180" top="10" width="80" height="24" min="0" max="10" increment="1" value="0" color="#1a202c" font="antialias 11 DejaVu Sans" background="#ffffff" border="1px solid #5a6470"/>
<TextArea id="memo" left="10" top="42" width="250" height="110" wordwrap="english" scrollbars="autoboth" color="#1a202c" font="antialias 11 DejaVu Sans" background="#ffffff" border="1px solid #5a6470"/>
<Button id="save" left="10" top="160" width="80" height="24" text="Save" onclick="save_onclick" color="#202020" font="antialias 11 DejaVu Sans" background="#f2f2f2" border="1px solid #707070"/>
</Layout>
<Bind><BindItem id="b1" compid="amount" propid="value" datasetid="ds" columnid="amount"/><BindItem id="b2" compid="qty" propid="value" datasetid="ds" columnid="qty"/><BindItem id="b3" compid="memo" propid="value" datasetid="ds" columnid="memo"/></Bind>
<Script type="vexlang4.0"><![CDATA[
var heard = "";
function save_onclick(obj, e) {
    var yes = confirm("Save?\nNow");
    heard += yes;
    if (yes)
        alert("Saved");
}
]]></Script>
</Form></FDL>)";

class EditsAndBoxesEndToEnd : public AppDataFolderTest {
protected:
    void SetUp() override
    {
        AppDataFolderTest::SetUp();
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        plat::headless::Reset();
        global->scope = new Cy_JGlobalObject();
        ASSERT_EQ(global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        Cy_ObjectPtrT<Cy_XmlDoc> definition(new Cy_XmlDoc());
        const char text[] = "<Application id=\"app\"/>";
        ASSERT_TRUE(definition->LoadXML(text, int(sizeof text - 1)));
        Cy_XmlNode root(definition->GetRootNode());
        (void)global->BuildThemeStyle();
        ASSERT_TRUE(global->GetStyleSheets().IsParsed());
        ASSERT_EQ(App().BuildApplication(&root, global.Get(), &global->GetStyleSheets()), 0);
        library = plat::LoadModule("lumwidgets");
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(global->RegisterModuleClasses(library), 0);
        for (const char* name : {"ChildFrame", "Alert", "Confirm", "MaskEdit", "Spin", "TextArea"})
            ASSERT_NE(global->GetClassObjectManager().Find(name), nullptr) << name;
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        frame = nullptr;
        global->OnDestroy();
        global->scope.Release();
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
        plat::headless::ResetServices();
        plat::headless::Reset();
        if (library)
            plat::FreeModule(library);
        AppDataFolderTest::TearDown();
    }

    Cy_ApplicationObject& App() { return *global->GetApplication(); }

    // Opens the form modeless in a frame of the library, as the
    // application's open does.
    Cy_FormBase* Open()
    {
        std::vector<Cy_Variant> args{Cy_Variant(Cy_XString("entry")), Cy_Variant(Cy_XString(kForm)), Cy_Variant(),
                                     Cy_Variant(), Cy_Variant(Cy_XString("")), Cy_Variant(int32_t(0)),
                                     Cy_Variant(int32_t(0)), Cy_Variant(int32_t(340)), Cy_Variant(int32_t(200))};
        Cy_Variant result;
        if (App().CallMethod(Cy_XString("open"), args.data(), int(args.size()), result) != 0)
            return nullptr;
        frame = dynamic_cast<Cy_ChildFrame*>(App().GetPopupFrames().Lookup("entry"));
        return frame ? frame->GetMainForm() : nullptr;
    }
    template <class Component>
    Component* Get(Cy_FormBase& form, const char* id)
    {
        return dynamic_cast<Component*>(form.GetComponentObject(Cy_XString(id)));
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    Cy_ObjectPtrT<ScriptGlobal> global = new ScriptGlobal();
    Cy_ObjectPtrT<Cy_ChildFrame> frame;
    plat::ModuleHandle library = nullptr;
};

// Runs the thread's messages as a window's own loop does: each is offered
// to its window's pre-translation (where forms take Enter and Tab) first.
void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        Cy_Window* window = Cy_Window::GetWindowObject(msg.hwnd);
        if (window && window->WalkPreTranslateTree(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
void Press(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    Pump();
}
void Type(const std::u16string& text)
{
    plat::headless::Characters(text);
    Pump();
}
void Focus(Cy_Component& component)
{
    Cy_Variant ignored;
    EXPECT_EQ(component.CallMethod(Cy_XString("setFocus"), nullptr, 0, ignored), 0);
    Pump();
}
// The centre of the component on the screen.
POINT Centre(Cy_Component& component)
{
    Cy_Rect at;
    Cy_Canvas* canvas = component.GetComponentCanvas();
    if (canvas)
        (void)canvas->GetCanvasRect(at, CY_COORD_SCREEN);
    return POINT{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
}
std::string Cell(Cy_FormBase& form, const char* column)
{
    auto* ds = dynamic_cast<Cy_Dataset*>(form.GetObjectList().Lookup("ds"));
    if (!ds)
        return "no dataset";
    Cy_Variant cell;
    (void)ds->GetColumn(0, ds->GetColIndex(column), cell);
    return cell.IsEmptyOrNull() ? "NULL" : std::string(cell.ToString().GetString());
}

TEST_F(EditsAndBoxesEndToEnd, TypedValuesReachTheCellsAndTheScriptAsks)
{
    Cy_FormBase* form = Open();
    ASSERT_NE(form, nullptr);
    auto* amount = Get<Cy_MaskEdit>(*form, "amount");
    auto* qty = Get<Cy_Spin>(*form, "qty");
    auto* memo = Get<Cy_TextArea>(*form, "memo");
    auto* save = Get<Cy_Button>(*form, "save");
    ASSERT_TRUE(amount && qty && memo && save);

    Focus(*amount);
    Type(u"1234.5");
    Focus(*qty);
    for (int i = 0; i < 2; ++i)
        Press(VK_UP);
    Focus(*memo);
    // Two lines of 150 characters, words of nine letters, that the area
    // wraps at its width.
    std::u16string line;
    for (int i = 0; i < 150; ++i)
        line += char16_t(i % 10 == 9 ? ' ' : 'a' + i % 26);
    Type(line);
    Press(VK_RETURN);
    Type(line);

    std::vector<std::string> seen;
    plat::headless::ScriptWhenBlocked([&] {
        seen.push_back("confirm");
        plat::headless::KeyDown(VK_RETURN);
    });
    plat::headless::ScriptWhenBlocked([&] {
        seen.push_back("alert");
        plat::headless::KeyDown(VK_RETURN);
        plat::headless::KeyUp(VK_RETURN);
    });
    const POINT at = Centre(*save);
    plat::headless::Click(at.x, at.y);
    Pump();

    EXPECT_EQ(seen, (std::vector<std::string>{"confirm", "alert"}));
    // Shown through the display mask again; without a locale the group
    // separator is none.
    EXPECT_STREQ(amount->GetText().GetString(), "1234.50");
    EXPECT_EQ(Cell(*form, "amount"), "1234.5");
    EXPECT_EQ(Cell(*form, "qty"), "2");
    const std::string memoText(line.begin(), line.end());
    EXPECT_EQ(Cell(*form, "memo"), memoText + "\r\n" + memoText);
    Cy_Variant heard;
    ASSERT_EQ(form->GetVariable(Cy_XString("heard"), heard, 0), 0);
    EXPECT_STREQ(heard.Deref().ToString().GetString(), "true");
}

// --- the scenes ----------------------------------------------------------------------------

// Compares the image with scenes/<name>.png; LUM_EDITS_SCENE_SAVE names a
// folder that takes what was shown as <name>.png (a screen run's
// screenshots, kept beside the references).
void ExpectScene(const plat::WindowPixels& shown, const std::string& name)
{
    lum_display_test::ExpectSceneIn(shown, name, "Dialog", "LUM_EDITS_SCENE_SAVE");
}

// The boxes are acted on from a timer, which runs inside their modal loops
// on either back end (the headless one moves its clock while it waits).
class EditsAndBoxesPaint : public EditsAndBoxesEndToEnd {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        EditsAndBoxesEndToEnd::SetUp();
        current = this;
    }
    void TearDown() override
    {
        current = nullptr;
        if (global->GetApplication())
            EditsAndBoxesEndToEnd::TearDown();
    }

    // The box of the active window, the frame of the library that shows it.
    template <class Box>
    static Box* ActiveBox(Cy_Window*& window)
    {
        window = Cy_Window::GetWindowObject(::GetActiveWindow());
        Cy_Canvas* canvas = window ? window->GetAttachedCanvas() : nullptr;
        auto* shown = canvas ? dynamic_cast<Cy_ChildFrame*>(canvas->GetAttachedObject()) : nullptr;
        Cy_FormBase* form = shown ? shown->GetMainForm() : nullptr;
        for (const char* id : {"__xalert__", "__xconfirm__"})
            if (auto* box = form ? dynamic_cast<Box*>(form->GetChildObject(id)) : nullptr)
                return box;
        return nullptr;
    }
    static std::string TextOf(Cy_Object& box)
    {
        Cy_Variant text;
        (void)box.GetProperty(Cy_XString("text"), text);
        return text.Deref().ToString().GetString();
    }
    static void Click(Cy_Button* button)
    {
        Cy_Variant ignored;
        if (button)
            (void)button->CallMethod(Cy_XString("click"), nullptr, 0, ignored);
    }
    // The confirm box: shot over the form, then Yes.
    static void OnConfirm(HWND, UINT, UINT_PTR id, DWORD)
    {
        (void)KillTimer(nullptr, id);
        Cy_Window* window = nullptr;
        auto* box = ActiveBox<Cy_Confirm>(window);
        if (!box || !current) {
            ADD_FAILURE() << "no confirm box open";
            return;
        }
        current->seen.push_back("confirm:" + TextOf(*box));
        PaintAll(*window);
        current->boxShot = ReadShot(*window);
        (void)SetTimer(nullptr, 0, 50, &OnAlert);
        Click(box->GetOKButton());
    }
    static void OnAlert(HWND, UINT, UINT_PTR id, DWORD)
    {
        (void)KillTimer(nullptr, id);
        Cy_Window* window = nullptr;
        auto* box = ActiveBox<Cy_Alert>(window);
        if (!box || !current) {
            ADD_FAILURE() << "no alert box open";
            return;
        }
        current->seen.push_back("alert:" + TextOf(*box));
        Click(box->GetOKButton());
    }
    static void PaintAll(Cy_Window& window)
    {
        window.GetAttachedCanvas()->RedrawCanvas(4);
        window.UpdateWindow();
        Pump();
    }

    static inline EditsAndBoxesPaint* current = nullptr;
    std::vector<std::string> seen;
    Shot boxShot;
};

TEST_F(EditsAndBoxesPaint, SceneOfTheFormAndItsConfirmBox)
{
    Cy_FormBase* form = Open();
    ASSERT_NE(form, nullptr);
    auto* spin = Get<Cy_Spin>(*form, "qty");
    auto* save = Get<Cy_Button>(*form, "save");
    ASSERT_TRUE(spin && save && frame->GetWindow());
    for (Cy_Button* part : {spin->spinupbutton.Get(), spin->spindownbutton.Get()}) {
        ASSERT_NE(part, nullptr);
        for (auto [name, value] : {std::pair{"background", "#dde3ea"}, {"border", "1px solid #5a6470"},
                                   {"color", "#1a202c"}, {"font", "antialias 9 DejaVu Sans"}})
            EXPECT_EQ(part->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    ASSERT_NE(spin->spinedit.Get(), nullptr);
    for (auto [name, value] : {std::pair{"color", "#1a202c"}, {"font", "antialias 11 DejaVu Sans"},
                               {"background", "#ffffff"}, {"padding", "0 2 0 2"}})
        EXPECT_EQ(spin->spinedit->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    (void)spin->spinupbutton->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("+")));
    (void)spin->spindownbutton->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("-")));
    // The values the keys of the first test typed, here put in the cells
    // so the scene does not hang on the back end's input.
    auto* ds = dynamic_cast<Cy_Dataset*>(form->GetObjectList().Lookup("ds"));
    ASSERT_NE(ds, nullptr);
    ASSERT_GE(ds->SetColumn(0, ds->GetColIndex("amount"), Cy_Variant(1234.5)), 0);
    ASSERT_GE(ds->SetColumn(0, ds->GetColIndex("qty"), Cy_Variant(int32_t(2))), 0);
    ASSERT_GE(ds->SetColumn(0, ds->GetColIndex("memo"),
                            Cy_Variant(Cy_XString("The order ships on Monday with the spare parts the customer "
                                                  "asked for last week.\r\nCall before noon."))),
              0);
    Focus(*save);
    PaintAll(*frame->GetWindow());
    const Shot formShot = ReadShot(*frame->GetWindow());
    ExpectScene(formShot.pixels, "edits-form");

    (void)SetTimer(nullptr, 0, 50, &OnConfirm);
    Click(save);
    Pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"confirm:Save?\r\nNow", "alert:Saved"}));
    ASSERT_GT(boxShot.pixels.width, 0);
    // The theme gives the title strip no background of its own: it shows
    // the box's white, never what lay under the window.
    const uint8_t* strip = &boxShot.pixels.bgra[(size_t(10) * boxShot.pixels.width + boxShot.pixels.width / 2) * 4];
    EXPECT_EQ(std::vector<int>(strip, strip + 4), (std::vector<int>{255, 255, 255, 255}));
    ExpectScene(Over(formShot, boxShot), "edits-confirm");
}

}  // namespace

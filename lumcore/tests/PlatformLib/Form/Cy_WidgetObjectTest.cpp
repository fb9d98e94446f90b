// The desktop widget: what init takes, the window it makes from its
// background image, where a background may come from, the title it shows,
// what it refuses after creation, dragging by the body and the class the
// registry knows it by.
#include "lumcore/PlatformLib/Form/Cy_WidgetObject.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A 24-bit bottom-up BMP of the size, one colour.
std::string Bitmap(int width, int height)
{
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets 16,
    // while the widths 200 and 20 used here need 600 and 60 and get no padding.
    const int row = (width * 3 + 3) & ~3;
    // The pixels follow a 14-byte file header and a 40-byte info header, so a 200 x 100 image
    // takes 54 + 600 * 100 = 60054 bytes.
    const uint32_t size = uint32_t(54 + row * height);
    std::string bytes(size, '\0');
    // Writes the value low byte first, as BMP headers store numbers, whatever the byte order of
    // the machine.
    auto put32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + size_t(i)] = char((value >> (8 * i)) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    // A positive height is what marks the rows as stored from the bottom up.
    put32(22, uint32_t(height));
    // The plane count and, below, the bit depth are 16-bit fields; one byte is enough because the
    // buffer starts zeroed. The compression field stays zero too, which means uncompressed pixels.
    bytes[26] = 1;
    bytes[28] = 24;
    for (size_t i = 54; i < bytes.size(); ++i)
        bytes[i] = char(0x40);
    return bytes;
}

// A main form whose canvas covers the widget's 200 x 100.
class MainForm : public Cy_FormBase {
public:
    int IsValidBase() const override { return 1; }
    // Gives the form a canvas without a loaded form definition. The form keeps the canvas, the
    // caller gets a plain pointer, and a failed creation comes back as null.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override
    {
        if (CreateCanvas(object, parentCanvas, owner, Cy_Rect(0, 0, 200, 100), 0, GetCanvasCreateFlag()) != 0)
            return nullptr;
        return canvas.Get();
    }
};

// x and y count from the target canvas, screenX and screenY from the screen. A caller has to keep
// the two pairs consistent with where the window stands, as dragging is checked against the
// window's place on the screen.
CY_WINMSG_MOUSE_ARG Mouse(uint32_t code, Cy_Canvas* target, int x, int y, int screenX, int screenY)
{
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof(CY_WINMSG_MOUSE_ARG);
    record.code = code;
    record.target = target;
    record.x = x;
    record.y = y;
    record.screenX = screenX;
    record.screenY = screenY;
    return record;
}

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// Gives each test an application directory with an image in it, a second image beside that
// directory, and a platform global that widgets reach through a shared run base form.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's files.
        m_dir = std::filesystem::temp_directory_path() / ("widget-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "app");
        std::ofstream(m_dir / "app" / "bg.bmp", std::ios::binary) << Bitmap(200, 100);
        // This image really exists, so a test that finds it not loaded knows that its place was
        // the reason and not a missing file.
        std::ofstream(m_dir / "outside.bmp", std::ios::binary) << Bitmap(20, 10);
        // Relative names such as "bg.bmp" resolve against the directory of this URL. The app.xadl
        // file itself is never written.
        global->SetBaseUrl(FileUrl("app/app.xadl"));
        runBase->SetPlatformGlobal(global.Get());
    }
    void TearDown() override
    {
        // Widgets are destroyed while the run base still has its platform global and the image
        // files still exist; the references, the global and the directory go afterwards.
        for (auto& widget : widgets)
            widget->Destroy();
        widgets.clear();
        runBase->SetPlatformGlobal(nullptr);
        std::filesystem::remove_all(m_dir);
    }

    Cy_XString FileUrl(const std::string& name) const
    {
        // Joining paths does not normalise them, so a ".." in the name reaches the widget as
        // written. The background test depends on that.
        return Cy_XString(("file://" + (m_dir / name).string()).c_str());
    }

    // The returned pointer is borrowed: the list holds the reference until TearDown. The run base
    // is set before init, since that is where the widget gets its platform global from.
    Cy_WidgetObject* MakeWidget()
    {
        Cy_ObjectPtrT<Cy_WidgetObject> widget(new Cy_WidgetObject());
        widget->SetRunBaseObject(runBase.Get());
        widgets.push_back(widget);
        return widget.Get();
    }

    // Calls init by name, as a script does, and returns the status of the call. That status is 0
    // even when init refuses its arguments, so a test must check the widget's state to learn what
    // was taken.
    static int32_t Init(Cy_WidgetObject* widget, std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        return widget->CallMethod(Cy_XString("init"), args.data(), int(args.size()), result);
    }
    static int32_t Show(Cy_WidgetObject* widget)
    {
        Cy_Variant result;
        return widget->CallMethod(Cy_XString("show"), nullptr, 0, result);
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_FormBase> runBase = new Cy_FormBase();
    std::vector<Cy_ObjectPtrT<Cy_WidgetObject>> widgets;
    std::filesystem::path m_dir;
};

}  // namespace

TEST_F(WidgetTest, InitTakesThePlaceFormAndBackgroundOnlyAsASet)
{
    Cy_WidgetObject* bare = MakeWidget();
    Cy_Variant result;
    // Called directly, SetInit reports the missing id that the script method hides, and the
    // widget's status flags stay untouched.
    EXPECT_EQ(bare->SetInit(nullptr, 0, result), -1);
    EXPECT_EQ(bare->statusFlags, 0);
    EXPECT_EQ(Init(bare, {}), 0);  // the script method answers 0 regardless

    // Id, left, top and URL: only the id counts.
    Cy_WidgetObject* four = MakeWidget();
    EXPECT_EQ(Init(four, {Text("w4"), Cy_Variant(10), Cy_Variant(20), Text("a.xfdl")}), 0);
    EXPECT_STREQ(four->GetName(), "w4");
    EXPECT_EQ(four->GetInitLeft(), 0);
    EXPECT_EQ(four->GetInitTop(), 0);
    EXPECT_TRUE(four->formurl.IsEmpty());
    EXPECT_EQ(four->GetPlatformGlobal(), global.Get());
    // The id alone is enough to start creation, even though the place and the URL were dropped.
    EXPECT_NE(four->statusFlags & CY_COMPONENT_CREATING, 0);

    Cy_WidgetObject* five = MakeWidget();
    // The fifth argument completes the set, so the same place and URL that were ignored above are
    // now taken.
    EXPECT_EQ(Init(five, {Text("w5"), Cy_Variant(10), Cy_Variant(20), Text("a.xfdl"), Text("")}), 0);
    EXPECT_EQ(five->GetInitLeft(), 10);
    EXPECT_EQ(five->GetInitTop(), 20);
    EXPECT_EQ(five->formurl, "a.xfdl");
    // A second init renames without creating again.
    EXPECT_EQ(Init(five, {Text("again")}), 0);
    EXPECT_STREQ(five->GetName(), "again");

    Cy_Variant name;
    ASSERT_EQ(five->GetProperty(Cy_XString("name"), name), 0);
    EXPECT_EQ(name.ToString(), "again");
}

TEST_F(WidgetTest, AWidgetWithoutPositionTakesItsBackgroundsSizeAtTheInitPlace)
{
    Cy_WidgetObject* widget = MakeWidget();
    ASSERT_EQ(Init(widget, {Text("w"), Cy_Variant(30), Cy_Variant(40), Text(""), Text("bg.bmp")}), 0);
    ASSERT_NE(widget->GetBackgroundBitmap(), nullptr);
    EXPECT_EQ(widget->backgroundimagewidth, 200);
    EXPECT_EQ(widget->backgroundimageheight, 100);
    // The init place plus the image size: 30 + 200 = 230 and 40 + 100 = 140.
    EXPECT_EQ(widget->position->GetRect(), Cy_Rect(30, 40, 230, 140));

    ASSERT_EQ(Show(widget), 0);
    EXPECT_EQ(widget->IsInit(), 0);
    Cy_Window* window = widget->GetFormWindow();
    ASSERT_NE(window, nullptr);
    // The widget is its own frame, so both calls lead to the same window.
    EXPECT_EQ(widget->GetFrameWindow(), window);
    Cy_Rect rect;
    window->GetWindowRect(rect);
    EXPECT_EQ(rect, Cy_Rect(30, 40, 230, 140));
    EXPECT_EQ(widget->GetComponentCanvas()->GetRootWindow(), window);
    // The canvas is as large as the whole window, so no border or title bar takes space from the
    // image.
    EXPECT_EQ(widget->GetComponentCanvas()->GetCanvasRect().Width(), 200);
    EXPECT_EQ(widget->GetComponentCanvas()->GetCanvasRect().Height(), 100);

    Cy_Variant width;
    ASSERT_EQ(widget->GetProperty(Cy_XString("backgroundimagewidth"), width), 0);
    EXPECT_EQ(width.ToInt32(), 200);
}

TEST_F(WidgetTest, ABackgroundFromOutsideTheApplicationIsNotLoaded)
{
    struct Case {
        std::string url;
        bool loaded;
    };
    // A relative name and a full URL inside the application load. The fourth URL begins with the
    // application directory but climbs out of it, so comparing the start of the text would not be
    // enough to refuse it. The last lies inside but does not exist.
    const Case cases[] = {
        {"bg.bmp", true},
        {FileUrl("app/bg.bmp").GetString(), true},
        {FileUrl("outside.bmp").GetString(), false},
        {FileUrl("app/../outside.bmp").GetString(), false},
        {"missing.bmp", false},
    };
    for (const Case& c : cases) {
        Cy_WidgetObject* widget = MakeWidget();
        // Init answers 0 for a background that is refused or missing as well; the bitmap pointer
        // is what tells the cases apart.
        ASSERT_EQ(Init(widget, {Text("w"), Cy_Variant(5), Cy_Variant(6), Text(""), Text(c.url.c_str())}), 0);
        EXPECT_EQ(widget->GetBackgroundBitmap() != nullptr, c.loaded) << c.url;
        if (!c.loaded) {
            // Nothing to size the widget: it keeps its place and no size.
            EXPECT_EQ(widget->position->GetRect().Width(), 0) << c.url;
            EXPECT_EQ(widget->backgroundimagewidth, 0) << c.url;
        }
    }
}

TEST_F(WidgetTest, TheTitleIsTheWidgetsTextThenTheFormsTitle)
{
    struct Case {
        const char* own;
        const char* form;
        const char* title;
    };
    // The separator appears when both texts are present; one text alone stands without it.
    const Case cases[] = {{"T", "M", "T - M"}, {"", "M", "M"}, {"T", "", "T"}, {"", "", ""}};
    for (const Case& c : cases) {
        Cy_WidgetObject* widget = MakeWidget();
        widget->SetTitleTextValue(Cy_XString(c.own));
        Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
        form->SetTitleTextValue(Cy_XString(c.form));
        // Set directly instead of through SetMainForm, as the title needs no canvas or window.
        widget->mainForm = form;
        // The old text shows that GetTitleText overwrites its result, which matters in the last
        // case, where the title is empty.
        Cy_XString title("stale");
        widget->GetTitleText(title);
        EXPECT_STREQ(title.GetString(), c.title) << c.own << "|" << c.form;
        widget->mainForm = nullptr;
    }
}

TEST_F(WidgetTest, WhatAScriptCanNoLongerChangeOnceTheWidgetIsShown)
{
    Cy_WidgetObject* widget = MakeWidget();
    ASSERT_EQ(Init(widget, {Text("w"), Cy_Variant(0), Cy_Variant(0), Text(""), Text("bg.bmp")}), 0);
    Cy_Variant yes;
    yes.SetBoolean(1);
    ASSERT_EQ(widget->SetProperty(Cy_XString("showontaskbar"), yes), 0);
    EXPECT_EQ(widget->showontaskbar, 1);
    ASSERT_EQ(Show(widget), 0);

    Cy_Variant no;
    no.SetBoolean(0);
    // The write still answers 0, so a script gets no error; the unchanged value below is the sole
    // sign that it was ignored.
    ASSERT_EQ(widget->SetProperty(Cy_XString("showontaskbar"), no), 0);
    EXPECT_EQ(widget->showontaskbar, 1);

    // getOwnerFrame answers null, and only the main form can be closed.
    Cy_Variant owner(1);
    ASSERT_EQ(widget->CallMethod(Cy_XString("getOwnerFrame"), nullptr, 0, owner), 0);
    EXPECT_TRUE(owner.IsNull());
    Cy_ObjectPtrT<Cy_FormBase> stranger(new Cy_FormBase());
    // A form that is not the widget's main form is refused, and the window stays.
    EXPECT_EQ(widget->CloseForm(stranger.Get()), -1);
    EXPECT_NE(widget->GetFormWindow(), nullptr);

    // A second show after hiding only sets visible back.
    ASSERT_EQ(widget->SetProperty(Cy_XString("visible"), no), 0);
    EXPECT_EQ(widget->GetFormWindow()->IsVisible(), 0);
    ASSERT_EQ(Show(widget), 0);
    Cy_Variant visible;
    ASSERT_EQ(widget->GetProperty(Cy_XString("visible"), visible), 0);
    EXPECT_TRUE(visible.ToBoolean());
}

TEST_F(WidgetTest, TheClassIsKnownAsWidgetAndIsAFrame)
{
    Cy_ObjectPtr made(Cy_WidgetObject::GetClassObject()->CreateInstanceObject());
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetTypeName(), "Widget");
    for (const char* name : {"Widget", "FrameBase", "FormBase", "Component", "VisualObject"})
        EXPECT_TRUE(made->IsInstanceOf(name)) << name;
    EXPECT_TRUE(made->IsInstanceOf(Cy_FrameBase::_TypeCode()));
    // The parent is only ever an application.
    auto* widget = static_cast<Cy_WidgetObject*>(made.Get());
    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
    // The setter drops a form without reporting it, so the parent remains null.
    widget->SetParentObject(form.Get());
    EXPECT_EQ(widget->GetParentObject(), nullptr);
}

TEST_F(WidgetTest, DraggingTheMainFormsBodyMovesTheWindow)
{
    Cy_WidgetObject* widget = MakeWidget();
    ASSERT_EQ(Init(widget, {Text("w"), Cy_Variant(30), Cy_Variant(40), Text(""), Text("bg.bmp")}), 0);
    ASSERT_EQ(Show(widget), 0);
    Cy_ObjectPtrT<MainForm> form(new MainForm());
    // The fixture does not know this form, so the test connects it to the platform global and
    // disconnects it again at the end.
    form->SetPlatformGlobal(global.Get());
    ASSERT_EQ(widget->SetMainForm(form.Get()), 0);
    EXPECT_EQ(widget->GetMainForm(), form.Get());
    Cy_Canvas* body = form->GetComponentCanvas();
    ASSERT_NE(body, nullptr);

    // With the window at 30, 40, the point 10, 10 in the body is 40, 50 on the screen.
    CY_WINMSG_MOUSE_ARG down = Mouse(1041, body, 10, 10, 40, 50);
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> downInfo(new Cy_WinMsgEventInfo(&down));
    widget->OnLButtonDown(body, downInfo.Get());
    // The press captures the mouse for the body, and it is this capture that makes the next move a
    // drag.
    ASSERT_EQ(widget->GetCapture(), body);

    CY_WINMSG_MOUSE_ARG move = Mouse(1024, body, 30, 40, 60, 80);
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> moveInfo(new Cy_WinMsgEventInfo(&move));
    widget->OnMouseMove(body, moveInfo.Get());
    Cy_Rect rect;
    widget->GetFormWindow()->GetWindowRect(rect);
    // The pointer went from 40, 50 to 60, 80 on the screen, so the window moves by 20 and 30 from
    // 30, 40 to 50, 70 and keeps its 200 x 100.
    EXPECT_EQ(rect, Cy_Rect(50, 70, 250, 170));

    CY_WINMSG_MOUSE_ARG up = Mouse(1042, body, 30, 40, 60, 80);
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> upInfo(new Cy_WinMsgEventInfo(&up));
    widget->OnLButtonUp(body, upInfo.Get());
    EXPECT_EQ(widget->GetCapture(), nullptr);
    // Without the capture a move does nothing.
    widget->OnMouseMove(body, moveInfo.Get());
    widget->GetFormWindow()->GetWindowRect(rect);
    EXPECT_EQ(rect, Cy_Rect(50, 70, 250, 170));
    form->SetPlatformGlobal(nullptr);
}

TEST_F(WidgetTest, MinimisingAndRestoringShowInTheOpenStatus)
{
    Cy_WidgetObject* widget = MakeWidget();
    ASSERT_EQ(Init(widget, {Text("w"), Cy_Variant(0), Cy_Variant(0), Text(""), Text("bg.bmp")}), 0);
    ASSERT_EQ(Show(widget), 0);
    auto status = [&] {
        Cy_Variant value;
        EXPECT_EQ(widget->GetProperty(Cy_XString("openstatus"), value), 0);
        return std::string(value.ToString().GetString());
    };
    EXPECT_EQ(status(), "normal");
    (void)widget->onminimize(nullptr, nullptr);
    // The handler is called directly, with no event data, and moves the current status into the
    // previous one.
    EXPECT_EQ(widget->GetCurOpenStatus(), CY_OPENSTATUS_MINIMIZE);
    EXPECT_EQ(widget->GetPrevOpenStatus(), CY_OPENSTATUS_NORMAL);
    EXPECT_EQ(status(), "minimize");
    (void)widget->onrestore(nullptr, nullptr);
    EXPECT_EQ(widget->GetCurOpenStatus(), CY_OPENSTATUS_RESTORED);
    // Restored is a status of its own inside the widget, but a script reads it as "normal", the
    // same text as before minimising.
    EXPECT_EQ(status(), "normal");
}

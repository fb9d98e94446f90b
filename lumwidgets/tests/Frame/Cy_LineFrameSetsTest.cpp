// The frame sets that lay their children out themselves: side by side,
// one below the other and in lines of a tile set, with minimised and
// maximised children, the separate sizes, a child dragged over another
// (by the pointer too, on its title bar or on its main form), and no
// reordering while a child is maximised.
#include "tests/Frame/FrameSetScene.h"

#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_HFrameSet.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Application/Cy_BorderWindow.h"
#include "lumwidgets/Frame/Cy_TileFrameSet.h"
#include "lumwidgets/Frame/Cy_VFrameSet.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using lum_frameset_test::FrameSetScene;

// A main form for a child frame; the frame lays it over its client area.
constexpr char kMainForm[] = R"(<FDL version="2.0"><Form id="f" width="50" height="50"><Layout/></Form></FDL>)";

class LineFrameSets : public FrameSetScene {
protected:
    // Child name of set with a main form, laid out over its client area.
    Cy_ChildFrame* WithForm(Cy_FrameSet* set, const char* name)
    {
        auto* frame = dynamic_cast<Cy_ChildFrame*>(Child(set, name));
        Cy_ClassObjectBase* formClass = m_global->GetClassObjectManager().Find("Form");
        if (!frame || !formClass)
            return nullptr;
        Cy_ObjectPtrT<Cy_FormBase> form(dynamic_cast<Cy_FormBase*>(formClass->CreateInstanceObject()));
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        if (!form || !doc->LoadXML(kMainForm, int(sizeof kMainForm - 1)))
            return nullptr;
        form->SetPlatformGlobal(m_global);
        form->SetUrl(Cy_XString("http://host/app/main.xfdl"));
        if (form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            return nullptr;
        m_docs.push_back(doc);
        form->SetOwnerFrame(frame);
        (void)frame->SetMainForm(form.Get());
        (void)frame->OnRecalcLayout();
        return frame->GetMainForm() == form.Get() ? frame : nullptr;
    }
    // Press at from, move to each of the points, release at the last (a
    // second apart, so that no two presses make a double click).
    void Drag(Cy_Point from, std::initializer_list<Cy_Point> to, const std::function<void()>& pressed = {})
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(from.x, from.y);
        plat::headless::MouseDown(from.x, from.y);
        Pump();
        if (pressed)
            pressed();
        Cy_Point last = from;
        for (const Cy_Point& point : to) {
            plat::headless::MouseMove(point.x, point.y);
            Pump();
            last = point;
        }
        plat::headless::MouseUp(last.x, last.y);
        Pump();
    }
    static std::vector<Cy_Rect> RectsOf(Cy_FrameSet* set)
    {
        std::vector<Cy_Rect> rects;
        for (Cy_FrameBase* child : set->Children())
            rects.push_back(RectOf(child));
        return rects;
    }
    static std::vector<int> ExtrasOf(Cy_FrameSet* set)
    {
        std::vector<int> extras;
        for (Cy_FrameBase* child : set->Children())
            extras.push_back(child->GetExtraStatus());
        return extras;
    }
};

// Children c0, c1, ... with 20-pixel title bars and no border; the named
// ones minimised in order, then the one named maximised.
TEST_F(LineFrameSets, LayoutWithMinimisedAndMaximisedChildren)
{
    struct Case {
        const char* tag;
        int children;
        std::string attributes;
        Cy_Rect set;
        std::vector<const char*> minimise;
        const char* maximise;
        std::vector<Cy_Rect> rects;
        std::vector<int> extras;  // empty: not checked
    } cases[] = {
        {"HFrameSet", 3, "", {0, 0, 300, 200}, {}, nullptr, {{0, 0, 100, 200}, {100, 0, 200, 200}, {200, 0, 300, 200}},
         {10, 10, 10}},
        // The room of a minimised child goes to the next one.
        {"HFrameSet", 3, "", {0, 0, 300, 200}, {"c1"}, nullptr,
         {{0, 0, 100, 200}, {100, 0, 120, 200}, {120, 0, 300, 200}}, {10, 12, 10}},
        // At the end it goes back to the one before.
        {"HFrameSet", 3, "", {0, 0, 300, 200}, {"c2"}, nullptr,
         {{0, 0, 100, 200}, {100, 0, 280, 200}, {280, 0, 300, 200}}, {10, 10, 12}},
        {"HFrameSet", 3, "", {0, 0, 300, 200}, {}, "c0", {{0, 0, 260, 200}, {260, 0, 280, 200}, {280, 0, 300, 200}},
         {10, 12, 12}},
        {"HFrameSet", 3, "separatesize=\"100,*,2*\"", {0, 0, 400, 200}, {}, nullptr,
         {{0, 0, 100, 200}, {100, 0, 200, 200}, {200, 0, 400, 200}}, {}},
        // Fixed sizes past the width leave the shares at no width, never
        // a negative one.
        {"HFrameSet", 3, "separatesize=\"100,*,2*\"", {0, 0, 90, 200}, {}, nullptr,
         {{0, 0, 90, 200}, {90, 0, 90, 200}, {90, 0, 90, 200}}, {}},
        {"VFrameSet", 3, "", {0, 0, 300, 300}, {}, nullptr, {{0, 0, 300, 100}, {0, 100, 300, 200}, {0, 200, 300, 300}},
         {10, 10, 10}},
        {"VFrameSet", 3, "", {0, 0, 300, 300}, {"c1"}, nullptr,
         {{0, 0, 300, 100}, {0, 100, 300, 120}, {0, 120, 300, 300}}, {10, 13, 10}},
        {"VFrameSet", 3, "", {0, 0, 300, 300}, {"c2"}, nullptr,
         {{0, 0, 300, 100}, {0, 100, 300, 280}, {0, 280, 300, 300}}, {10, 10, 13}},
        {"VFrameSet", 3, "", {0, 0, 300, 300}, {}, "c0", {{0, 0, 300, 260}, {0, 260, 300, 280}, {0, 280, 300, 300}},
         {10, 13, 13}},
        {"TileFrameSet", 6, "separatetype=\"horizontal\" separatecount=\"3\"", {0, 0, 300, 200}, {}, nullptr,
         {{0, 0, 100, 100}, {100, 0, 200, 100}, {200, 0, 300, 100},
          {0, 100, 100, 200}, {100, 100, 200, 200}, {200, 100, 300, 200}}, {}},
        {"TileFrameSet", 6, "separatecount=\"4\"", {0, 0, 300, 200}, {}, nullptr,
         {{0, 0, 75, 100}, {75, 0, 150, 100}, {150, 0, 225, 100},
          {225, 0, 300, 100}, {0, 100, 75, 200}, {75, 100, 150, 200}}, {}},
        {"TileFrameSet", 4, "separatetype=\"vertical\" separatecount=\"2\"", {0, 0, 300, 200}, {}, nullptr,
         {{0, 0, 150, 100}, {0, 100, 150, 200}, {150, 0, 300, 100}, {150, 100, 300, 200}}, {}},
        // A 20-pixel bar at the bottom, an item 150 wide; the grid above.
        {"TileFrameSet", 3, "separatecount=\"3\" minimizedchildposition=\"bottom\"", {0, 0, 300, 200}, {"c1"},
         nullptr, {{0, 0, 150, 180}, {0, 180, 150, 200}, {150, 0, 300, 180}}, {10, 13, 10}},
        // Over the whole set, the others left where they are.
        {"TileFrameSet", 4, "separatecount=\"2\"", {0, 0, 300, 200}, {}, "c1",
         {{0, 0, 150, 100}, {0, 0, 300, 200}, {0, 100, 150, 200}, {150, 100, 300, 200}}, {}},
        // Beside the bar, the others minimised into it.
        {"TileFrameSet", 3, "separatecount=\"3\" fullframemaximize=\"false\"", {0, 0, 300, 200}, {}, "c1",
         {{0, 180, 150, 200}, {0, 0, 300, 180}, {150, 180, 300, 200}}, {13, 10, 13}},
    };
    for (const Case& c : cases) {
        Cy_FrameSet* set = Make(SetOf(c.tag, c.children, c.attributes), c.set);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->IsAutoRecalcFrame(), 1);
        for (const char* name : c.minimise)
            ASSERT_EQ(Child(set, name)->onminimize(Child(set, name), nullptr), 0);
        if (c.maximise)
            ASSERT_EQ(Child(set, c.maximise)->onmaximize(Child(set, c.maximise), nullptr), 0);
        const std::string what = std::string(c.tag) + " " + c.attributes + (c.maximise ? " max " : "") +
                                 (c.minimise.empty() ? "" : " min ") + (c.maximise ? c.maximise : "");
        EXPECT_EQ(RectsOf(set), c.rects) << what;
        if (!c.extras.empty())
            EXPECT_EQ(ExtrasOf(set), c.extras) << what;
        // No reordering while a child is maximised.
        EXPECT_EQ(set->CanDragChangeChildIdx(), c.maximise ? 0 : 1) << what;
        Cy_Variant result;
        EXPECT_EQ(Run(set, "arrange", {Cy_Variant(Cy_XString("cascade"))}, result), 0);
        EXPECT_EQ(RectsOf(set), c.rects) << what << " after arrange";
    }
}

// A child dragged over another trades places with it; with
// keepseparatesizewhenswap its size entry goes along.
TEST_F(LineFrameSets, DraggingAChildOverAnother)
{
    struct Case {
        const char* tag;
        std::string attributes;
        int from;
        int to;
        std::vector<std::string> order;
        const char* text;
        std::vector<Cy_Rect> rects;
    } cases[] = {
        {"HFrameSet", "separatesize=\"100,200,*\"", 1, 2, {"c0", "c2", "c1"}, "100,*,200",
         {{0, 0, 100, 200}, {300, 0, 500, 200}, {100, 0, 300, 200}}},
        {"HFrameSet", "separatesize=\"a,b,c\"", 0, 2, {"c2", "c1", "c0"}, "b,c,a", {}},
        {"VFrameSet", "separatesize=\"10,20\"", 0, 2, {"c2", "c1", "c0"}, "10,20", {}},
        {"HFrameSet", "separatesize=\"100,200,*\" keepseparatesizewhenswap=\"false\"", 1, 2, {"c0", "c2", "c1"},
         "100,200,*", {}},
        {"HFrameSet", "separatesize=\"1,2\"", 0, 3, {"c0", "c1", "c2"}, "1,2", {}},
    };
    for (const Case& c : cases) {
        Cy_FrameSet* set = Make(SetOf(c.tag, 3, c.attributes), Cy_Rect(0, 0, 500, 200));
        ASSERT_NE(set, nullptr);
        const int answer = c.to < 3 ? 1 : 0;
        EXPECT_EQ(set->MoveIndexByDrag(c.from, c.to, nullptr), answer);
        EXPECT_EQ(Names(set), c.order) << c.attributes;
        EXPECT_EQ(Read(set, "separatesize"), c.text) << c.attributes;
        if (!c.rects.empty()) {
            std::vector<Cy_Rect> rects;
            for (const char* name : {"c0", "c1", "c2"})
                rects.push_back(RectOf(Child(set, name)));
            EXPECT_EQ(rects, c.rects) << c.attributes;
        }
        // Names still find their frames after the exchange.
        for (const std::string& name : c.order)
            EXPECT_STREQ(Child(set, name.c_str())->GetName(), name.c_str());
    }
}

// A child dragged by its title bar follows the pointer and tells the set
// of each step and of the release: it trades places with each child its
// centre comes over, and the set lays the children out in their new order
// when the button goes up.
TEST_F(LineFrameSets, AChildDraggedByItsTitleBarTradesPlaces)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, 0xFFFFFFFF);
    Cy_FrameSet* set = Make(SetOf("HFrameSet", 3), Cy_Rect(0, 0, 300, 200), root);
    ASSERT_NE(set, nullptr);
    Cy_FrameBase* dragged = Child(set, "c0");
    PaintAll();
    plat::headless::MouseMove(10, 8);
    plat::headless::MouseDown(10, 8);
    Pump();
    ASSERT_TRUE(dragged->IsDragMoving());
    plat::headless::MouseMove(130, 8);
    Pump();
    EXPECT_EQ(RectOf(dragged), Cy_Rect(120, 0, 220, 200));
    EXPECT_EQ(Names(set), (std::vector<std::string>{"c1", "c0", "c2"}));
    plat::headless::MouseMove(250, 8);
    Pump();
    EXPECT_EQ(Names(set), (std::vector<std::string>{"c1", "c2", "c0"}));
    plat::headless::MouseUp(250, 8);
    Pump();
    EXPECT_FALSE(dragged->IsDragMoving());
    EXPECT_EQ(RectsOf(set), (std::vector<Cy_Rect>{{0, 0, 100, 200}, {100, 0, 200, 200}, {200, 0, 300, 200}}));
    EXPECT_EQ(RectOf(dragged), Cy_Rect(200, 0, 300, 200));
}

TEST_F(LineFrameSets, TheDraggedChildFindsItsTargetAlongTheLine)
{
    Cy_FrameSet* set = Make(SetOf("HFrameSet", 3), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    Cy_FrameBase* first = Child(set, "c0");
    // Dragged so far right that its centre lies over c2.
    first->Cy_Component::MovePosition(Cy_Rect(190, 50, 290, 250));
    EXPECT_EQ(set->GetSwappableFrame(first), Child(set, "c2"));
    first->Cy_Component::MovePosition(Cy_Rect(-100, 0, 0, 200));
    EXPECT_EQ(set->GetSwappableFrame(first), nullptr);
    Cy_FrameSet* column = Make(SetOf("VFrameSet", 3), Cy_Rect(0, 0, 300, 300));
    ASSERT_NE(column, nullptr);
    Cy_FrameBase* top = Child(column, "c0");
    top->Cy_Component::MovePosition(Cy_Rect(500, 90, 600, 190));
    EXPECT_EQ(column->GetSwappableFrame(top), Child(column, "c1"));
}

// A minimised child as tall as the int range: the bar and the grid stay
// within reach of the coordinate arithmetic.
TEST_F(LineFrameSets, AHugeMinimiseSizeStaysInRange)
{
    Cy_FrameSet* set = Make(SetOf("TileFrameSet", 3, "separatecount=\"2\"", "minimizeheight=\"2147483647\""),
                            Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    Cy_FrameBase* child = Child(set, "c1");
    ASSERT_EQ(child->onminimize(child, nullptr), 0);
    for (const Cy_Rect& rect : RectsOf(set)) {
        EXPECT_LE(rect.left, rect.right);
        EXPECT_LE(rect.top, rect.bottom);
        EXPECT_GE(rect.top, -Cy_FrameSet::kMaxCoordinate);
        EXPECT_LE(rect.bottom, Cy_FrameSet::kMaxCoordinate);
    }
}

TEST_F(LineFrameSets, TheTileSetsKeywords)
{
    Cy_FrameSet* set = Make(SetOf("TileFrameSet", 2), Cy_Rect(0, 0, 300, 200));
    ASSERT_NE(set, nullptr);
    struct Case {
        const char* property;
        const char* written;
        const char* read;
    } cases[] = {
        {"separatetype", "vertical", "vertical"}, {"separatetype", "diagonal", "horizontal"},
        {"separatecount", "0", "1"},              {"separatecount", "-7", "1"},
        {"separatecount", "3", "3"},              {"fullframemaximize", "false", "false"},
        {"keepseparatesizewhenswap", "", "false"}, {"minimizedchildposition", "middle", "bottom"},
    };
    for (const Case& c : cases) {
        Write(set, c.property, c.written);
        EXPECT_EQ(Read(set, c.property), c.read) << c.property << " " << c.written;
    }
    EXPECT_EQ(set->IsHiddenChildMinimize(), 0);
}

}  // namespace

namespace {

// With the application's framemovetype "border" a child dragged by its
// title bar leaves its place alone while the outline follows the pointer;
// the release places it where the outline was and the set lays it out.
// The outline is a window of its own, owned by the platform window.
class OutlineFrameSets : public LineFrameSets {
protected:
    OutlineFrameSets() { m_withPlatformWindow = true; }
};

TEST_F(OutlineFrameSets, TheOutlineFollowsTheDragAndPlacesTheChild)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, 0xFFFFFFFF);
    Cy_FrameSet* set = Make(SetOf("HFrameSet", 3), Cy_Rect(0, 0, 300, 200), root);
    ASSERT_NE(set, nullptr);
    Cy_ApplicationObject* app = m_global->GetApplication();
    ASSERT_NE(app, nullptr);
    app->SetPlatformGlobal(m_global);
    // The application's settings count once it is made.
    ASSERT_EQ(app->RunOnCreate(nullptr, nullptr, nullptr, 0), 0);
    ASSERT_EQ(app->SetProperty(Cy_XString("framemovetype"), Cy_Variant(Cy_XString("border"))), 0);
    ASSERT_NE(app->GetBorderWindow(), nullptr);
    Cy_FrameBase* dragged = Child(set, "c0");
    PaintAll();
    Cy_Rect screen;
    (void)dragged->GetCanvasCoord(screen, CY_COORD_SCREEN);
    plat::headless::MouseMove(10, 8);
    plat::headless::MouseDown(10, 8);
    Pump();
    ASSERT_TRUE(dragged->IsDragMoving());
    // The outline shows only over the set's client area. The press puts it
    // on the frame, hidden until the pointer moves.
    Cy_Rect client;
    (void)set->GetClientCoord(client, CY_COORD_SCREEN);
    EXPECT_EQ(app->GetBorderWindow()->GetBoundsRect(), client);
    Cy_Rect outline;
    int visible = 1;
    ASSERT_EQ(dragged->GetDragOutline(outline, visible), 0);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(outline, screen);
    plat::headless::MouseMove(130, 8);
    Pump();
    EXPECT_EQ(RectOf(dragged), Cy_Rect(0, 0, 100, 200));
    EXPECT_EQ(Names(set), (std::vector<std::string>{"c0", "c1", "c2"}));
    ASSERT_EQ(dragged->GetDragOutline(outline, visible), 0);
    EXPECT_EQ(visible, 1);
    screen.Offset(120, 0);
    EXPECT_EQ(outline, screen);
    plat::headless::MouseUp(130, 8);
    Pump();
    EXPECT_FALSE(dragged->IsDragMoving());
    ASSERT_EQ(dragged->GetDragOutline(outline, visible), 0);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"c1", "c0", "c2"}));
    EXPECT_EQ(RectOf(dragged), Cy_Rect(100, 0, 200, 200));
    (void)app->SetProperty(Cy_XString("framemovetype"), Cy_Variant(Cy_XString("default")));
}

// Where the child lets its client area drag it ("dragmovetype" "all"), a
// press on its main form drags it as one on its title bar does: it follows
// the pointer, trades places on the way and lands in its new place.
TEST_F(LineFrameSets, AChildDraggedByItsMainFormTradesPlaces)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, 0xFFFFFFFF);
    Cy_FrameSet* set = Make(SetOf("HFrameSet", 3, "", "dragmovetype=\"all\""), Cy_Rect(0, 0, 300, 200), root);
    ASSERT_NE(set, nullptr);
    Cy_ChildFrame* dragged = WithForm(set, "c0");
    ASSERT_NE(dragged, nullptr);
    PaintAll();
    Drag({50, 100}, {{170, 100}}, [&] {
        EXPECT_TRUE(dragged->IsDragMoving());
    });
    EXPECT_FALSE(dragged->IsDragMoving());
    EXPECT_EQ(Names(set), (std::vector<std::string>{"c1", "c0", "c2"}));
    EXPECT_EQ(RectsOf(set), (std::vector<Cy_Rect>{{0, 0, 100, 200}, {100, 0, 200, 200}, {200, 0, 300, 200}}));
    // On the way the child followed the pointer.
    Drag({150, 100}, {{180, 110}}, [&] {
        plat::headless::MouseMove(190, 120);
        Pump();
        EXPECT_EQ(RectOf(dragged), Cy_Rect(140, 20, 240, 220));
    });
    // A move reported while a drag and drop from the press runs ends the
    // frame's drag: it stays.
    const Cy_Rect placed = RectOf(dragged);
    Drag({150, 100}, {{150, 100}}, [&] {
        EXPECT_TRUE(dragged->IsDragMoving());
        Cy_FormBase* form = dragged->GetMainForm();
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
        g_DragDropMgr.SetDragSourceCanvas(form->GetComponentCanvas());
        Cy_Point point(190, 120);
        dragged->OnChildMouseMove(form, &point);
        g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
        g_DragDropMgr.SetDragSourceCanvas(nullptr);
        EXPECT_FALSE(dragged->IsDragMoving());
        dragged->OnChildMouseMove(form, &point);
    });
    EXPECT_EQ(RectOf(dragged), placed);
}

// A press on the main form drags nothing where the child keeps its client
// area still: its title bar is shown and "dragmovetype" is "normal", or it
// is "none".
TEST_F(LineFrameSets, AMainFormDragsNothingWhereTheChildRefuses)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, 0xFFFFFFFF);
    Cy_FrameSet* set = Make(SetOf("HFrameSet", 3), Cy_Rect(0, 0, 300, 200), root);
    ASSERT_NE(set, nullptr);
    Cy_ChildFrame* dragged = WithForm(set, "c0");
    ASSERT_NE(dragged, nullptr);
    const struct {
        const char* what;
        std::function<void()> setUp;
    } cases[] = {
        {"title bar shown", [] {}},
        {"none without title bar",
         [&] {
             Write(dragged, "showtitlebar", "false");
             Write(dragged, "dragmovetype", "none");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        (void)dragged->OnRecalcLayout();
        PaintAll();
        const Cy_Rect before = RectOf(dragged);
        const std::vector<std::string> order = Names(set);
        Drag({50, 150}, {{170, 150}}, [&] {
            EXPECT_FALSE(dragged->IsDragMoving());
        });
        EXPECT_EQ(RectOf(dragged), before);
        EXPECT_EQ(Names(set), order);
    }
}

// The same by the main form of a child whose client area drags it: the
// outline follows, the child stays until the release places it.
TEST_F(OutlineFrameSets, TheOutlineFollowsADragByTheMainForm)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, 0xFFFFFFFF);
    Cy_FrameSet* set = Make(SetOf("HFrameSet", 3, "", "showtitlebar=\"false\""), Cy_Rect(0, 0, 300, 200), root);
    ASSERT_NE(set, nullptr);
    Cy_ApplicationObject* app = m_global->GetApplication();
    ASSERT_NE(app, nullptr);
    app->SetPlatformGlobal(m_global);
    ASSERT_EQ(app->RunOnCreate(nullptr, nullptr, nullptr, 0), 0);
    ASSERT_EQ(app->SetProperty(Cy_XString("framemovetype"), Cy_Variant(Cy_XString("border"))), 0);
    Cy_ChildFrame* dragged = WithForm(set, "c0");
    ASSERT_NE(dragged, nullptr);
    PaintAll();
    Cy_Rect screen;
    (void)dragged->GetCanvasCoord(screen, CY_COORD_SCREEN);
    Cy_Rect outline;
    int visible = 0;
    Drag({50, 100}, {{90, 100}, {170, 110}}, [&] {
        ASSERT_TRUE(dragged->IsDragMoving());
        ASSERT_EQ(dragged->GetDragOutline(outline, visible), 0);
        EXPECT_EQ(visible, 0);
        EXPECT_EQ(outline, screen);
        plat::headless::MouseMove(130, 110);
        Pump();
        EXPECT_EQ(RectOf(dragged), Cy_Rect(0, 0, 100, 200));
        EXPECT_EQ(Names(set), (std::vector<std::string>{"c0", "c1", "c2"}));
        ASSERT_EQ(dragged->GetDragOutline(outline, visible), 0);
        EXPECT_EQ(visible, 1);
        Cy_Rect moved = screen;
        moved.Offset(80, 10);
        EXPECT_EQ(outline, moved);
    });
    EXPECT_FALSE(dragged->IsDragMoving());
    ASSERT_EQ(dragged->GetDragOutline(outline, visible), 0);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"c1", "c0", "c2"}));
    EXPECT_EQ(RectOf(dragged), Cy_Rect(100, 0, 200, 200));
    (void)app->SetProperty(Cy_XString("framemovetype"), Cy_Variant(Cy_XString("default")));
}

}  // namespace

// Component geometry: the two position models kept in step (edges to
// pixels with rounded percentages, pixels back to edges by the anchor),
// the designer's exported conversions, move and resize, anchored children
// of a container that grows, "fixed" placement in a scrolled container,
// margins and non-client sizes, the stacking moves, the move effect, the
// step check and the coordinate conversions under an unbounded zoom.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentGeometry.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

// A form whose client area has a set size.
class GeoForm : public Cy_FormBase {
public:
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = client;
        return 1;
    }
    Cy_Rect client{0, 0, 301, 200};
};

// A component whose canvas is a container canvas of its pixel rectangle;
// style values named in values answer instead of the style.
class Box : public Cy_Component {
public:
    Cy_Canvas* CreateComponentCanvas(Cy_Object* object, Cy_Canvas* parentCanvas, Cy_Object* owner) override
    {
        if (CreateCanvas(object, parentCanvas, owner, position->GetRect(), 0, GetCanvasCreateFlag()) != 0)
            return nullptr;
        return canvas.Get();
    }
    using Cy_Component::GetStyleValue;
    int32_t GetStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out,
                          Cy_StyleFetcher fetcher) override
    {
        auto it = values.find(name.GetString());
        if (it == values.end())
            return Cy_Component::GetStyleValue(holder, name, out, fetcher);
        out.SetObject(it->second.Get(), 0);
        return 0;
    }
    std::map<std::string, Cy_ObjectPtr> values;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Int(int32_t value)
{
    return Cy_Variant(value);
}

std::string Saved(const Cy_Object* value)
{
    Cy_XString out;
    if (value)
        value->Save(out);
    return out.GetString();
}

template <class T>
Cy_ObjectPtrT<T> Value(const char* text)
{
    Cy_ObjectPtrT<T> value(new T(nullptr));
    (void)value->Load(Cy_XString(text));
    return value;
}

// A form of 301 x 200 and created boxes on it; a box goes into the canvas
// of the box given as its container, else it stands alone.
struct Scene {
    ~Scene()
    {
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
            (*it)->DestroyComponentCanvas(it->Get());
            (*it)->SetParentObject(nullptr);
        }
    }
    // position2 text, or a pixel rectangle with positiontype "position".
    Box& Add(const char* edges, Box* container = nullptr, Cy_Rect pixels = Cy_Rect())
    {
        Cy_ObjectPtrT<Box> box(new Box);
        box->SetParentObject(form.Get());
        if (edges) {
            box->position2->Load(Cy_XString(edges));
            box->position2->RecalcRect();
        } else {
            // Creation derives the edges from these pixels, then restores
            // the class's "position2", which the box is set back from.
            box->position->SetValueRect(pixels);
            box->positionType->Load(Cy_XString("position"));
        }
        Cy_PVOIDArray params;
        Cy_Component::PackWndParam(params, nullptr, container ? container->canvas.Get() : nullptr, nullptr);
        box->ImplementCanvas(params);
        box->RunOnCreated();
        if (!edges) {
            EXPECT_EQ(box->SetProperty(Cy_XString("positiontype"), Text("position")), 0);
        }
        boxes.push_back(box);
        return *box;
    }
    Cy_ObjectPtrT<GeoForm> form{new GeoForm};
    std::vector<Cy_ObjectPtrT<Box>> boxes;
};

Cy_Rect CanvasRect(Box& box)
{
    return box.canvas->GetCanvasRect();
}

}  // namespace

TEST(Cy_ComponentGeometryTest, EdgesResolveAgainstTheParentForm)
{
    struct Row {
        const char* edges;
        Cy_Rect rect;
        const char* anchor;
    };
    const Row rows[] = {
        // 10 % of 301 is 30.1, rounded 30; 50 % is 150.5, rounded 151.
        {"l:10% w:50% t:0 h:10", {30, 0, 181, 10}, ""},
        // With left, right and width set, right and width win.
        {"l:5 r:11 w:40 t:0 h:10", {250, 0, 290, 10}, "top right"},
        {"r:1 w:20 b:10 h:5", {280, 185, 300, 190}, "right bottom"},
        {"l:1 r:1 t:2 b:2", {1, 2, 300, 198}, "all"},
    };
    Scene scene;
    Box& box = scene.Add("l:0 t:0 w:1 h:1");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edges);
        EXPECT_EQ(box.SetProperty(Cy_XString("position2"), Text(row.edges)), 0);
        EXPECT_EQ(box.GetRect(), row.rect);
        EXPECT_EQ(CanvasRect(box), row.rect);
        EXPECT_EQ(Saved(box.anchor.Get()), row.anchor);
    }

    // One edge at a time moves the component too.
    EXPECT_EQ(box.SetProperty(Cy_XString("position2"), Text("l:0 t:0 w:10 h:10")), 0);
    EXPECT_EQ(box.SetProperty(Cy_XString("width"), Text("50%")), 0);
    EXPECT_EQ(box.SetProperty(Cy_XString("left"), Int(7)), 0);
    EXPECT_EQ(CanvasRect(box), Cy_Rect(7, 0, 158, 10));
    Cy_Variant width;
    EXPECT_EQ(box.GetProperty(Cy_XString("width"), width), 0);
    EXPECT_EQ(width.ToString(), Cy_XString("50%"));

    // The designer's conversion truncates the same percentages.
    Cy_ObjectPtrT<Cy_Position2> edges(new Cy_Position2);
    Cy_ObjectPtrT<Cy_Position> pixels(new Cy_Position);
    edges->Load(Cy_XString("l:10% w:50% t:0 h:10"));
    EXPECT_EQ(ConvertPosition2ToPosition(edges.Get(), Cy_Rect(0, 0, 301, 200), pixels.Get(), nullptr), 0);
    EXPECT_EQ(pixels->GetRect(), Cy_Rect(30, 0, 180, 10));
    EXPECT_EQ(ConvertPosition2ToPosition(nullptr, Cy_Rect(0, 0, 301, 200), pixels.Get(), nullptr), -1);
}

TEST(Cy_ComponentGeometryTest, PixelsGoBackToTheEdgesTheAnchorKeeps)
{
    struct Row {
        const char* anchor;
        const char* edges;
    };
    // The rectangle (10, 20, 60, 50) in 301 x 200.
    const Row rows[] = {
        {"", "absolute l:10 w:50 t:20 h:30"},
        {"right", "absolute r:241 w:50 t:20 h:30"},
        {"bottom", "absolute l:10 w:50 b:150 h:30"},
        {"all", "absolute l:10 r:241 t:20 b:150"},
        {"none", "absolute l:10 w:50 t:20 h:30"},
    };
    Scene scene;
    Box& box = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 5, 5));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.anchor);
        EXPECT_EQ(box.SetProperty(Cy_XString("anchor"), Text(row.anchor)), 0);
        const Cy_Variant args[] = {Int(10), Int(20), Int(60), Int(50)};
        Cy_Variant result;
        EXPECT_EQ(box.CallMethod(Cy_XString("move"), args, 4, result), 0);
        EXPECT_EQ(Saved(box.position2.Get()), row.edges);
    }
    EXPECT_EQ(box.SetProperty(Cy_XString("anchor"), Text("   ")), 0x5000003);
    EXPECT_EQ(box.SetProperty(Cy_XString("positiontype"), Text("sideways")), 0x5000003);

    // The exported conversion counts sides at their default as not set.
    Cy_ObjectPtrT<Cy_Position> pixels(new Cy_Position);
    Cy_ObjectPtrT<Cy_Position2> edges(new Cy_Position2);
    Cy_ObjectPtrT<Cy_Anchor> anchor(new Cy_Anchor);
    pixels->SetValueRect(Cy_Rect(10, 20, 60, 50));
    EXPECT_EQ(ConvertPositionToPosition2(pixels.Get(), anchor.Get(), Cy_Rect(0, 0, 301, 200), edges.Get()), 0);
    EXPECT_EQ(Saved(edges.Get()), "absolute l:10 w:50 t:20 h:30");
    EXPECT_EQ(ConvertPositionToPosition2(pixels.Get(), nullptr, Cy_Rect(), edges.Get()), -1);

    // Without a parent form there is nothing to measure against.
    box.SetParentObject(nullptr);
    EXPECT_EQ(box.ResetPosition2ByPosition(), -1);
    box.SetParentObject(scene.form.Get());
}

TEST(Cy_ComponentGeometryTest, MoveAndResize)
{
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t answer;
        Cy_Rect rect;
    };
    // Each row starts from (100, 100, 140, 120).
    const Row rows[] = {
        {"move", {Int(5), Int(7)}, 0, {5, 7, 45, 27}},
        {"move", {Int(5), Int(7), Int(1)}, 0, {5, 7, 45, 27}},
        {"move", {Int(50), Int(60), Int(10), Int(20)}, 0, {10, 20, 50, 60}},
        {"move", {Int(5)}, CY_COMPONENT_E_ARGCOUNT, {100, 100, 140, 120}},
        {"resize", {Int(30), Int(10)}, 0, {100, 100, 130, 110}},
        {"resize", {Int(-1), Int(10)}, 0x5000002, {100, 100, 140, 120}},
        {"resize", {Int(10), Cy_Variant(-0.5)}, 0x5000002, {100, 100, 140, 120}},
        {"resize", {Int(10)}, CY_COMPONENT_E_ARGCOUNT, {100, 100, 140, 120}},
        // Far out, the edges stop at the int32 range.
        {"move", {Int(INT32_MAX - 5), Int(0)}, 0, {INT32_MAX - 5, 0, INT32_MAX, 20}},
    };
    Scene scene;
    Box& box = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 1, 1));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + "/" + std::to_string(row.args.size()));
        box.MovePosition(Cy_Rect(100, 100, 140, 120));
        Cy_Variant result;
        EXPECT_EQ(box.CallMethod(Cy_XString(row.method), row.args.data(), int(row.args.size()), result), row.answer);
        EXPECT_EQ(box.GetRect(), row.rect);
        EXPECT_EQ(CanvasRect(box), row.rect);
    }
}

TEST(Cy_ComponentGeometryTest, AnchoredChildrenFollowAGrowingContainer)
{
    struct Row {
        const char* anchor;
        Cy_Rect after;
    };
    // Each child starts at (10, 10, 50, 30); the container grows by 40 x 20.
    const Row rows[] = {
        {"right bottom", {50, 30, 90, 50}},
        {"all", {10, 10, 90, 50}},
        {"", {10, 10, 50, 30}},
        // A side anchored at neither end keeps its far edge and gives up
        // the room.
        {"right", {50, 30, 90, 30}},
    };
    Scene scene;
    Box& container = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 200, 100));
    std::vector<Box*> children;
    for (const Row& row : rows) {
        Box& child = scene.Add(nullptr, &container, Cy_Rect(10, 10, 50, 30));
        EXPECT_EQ(child.SetProperty(Cy_XString("anchor"), Text(row.anchor)), 0);
        children.push_back(&child);
    }
    // Giving up more room than there is leaves an empty rectangle, never
    // a reversed one.
    Box& narrow = scene.Add(nullptr, &container, Cy_Rect(10, 10, 30, 20));
    EXPECT_EQ(narrow.SetProperty(Cy_XString("anchor"), Text("none")), 0);
    // A child whose edges are authoritative is left to them.
    Box& byEdges = scene.Add("l:10 t:10 w:40 h:20", &container);
    byEdges.anchor->Load(Cy_XString("right bottom"));

    const Cy_Variant grow[] = {Int(240), Int(120)};
    Cy_Variant result;
    EXPECT_EQ(container.CallMethod(Cy_XString("resize"), grow, 2, result), 0);
    EXPECT_EQ(container.RecalcLayout(1), 0);
    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(rows[i].anchor);
        EXPECT_EQ(children[i]->GetRect(), rows[i].after);
        EXPECT_EQ(CanvasRect(*children[i]), rows[i].after);
    }
    EXPECT_EQ(narrow.GetRect(), Cy_Rect(50, 30, 50, 30));
    EXPECT_EQ(byEdges.GetRect(), Cy_Rect(10, 10, 50, 30));

    // The pass remembers the size it moved for: laying out again moves
    // nothing more.
    EXPECT_EQ(container.RecalcLayout(1), 0);
    EXPECT_EQ(children[0]->GetRect(), Cy_Rect(50, 30, 90, 50));
}

TEST(Cy_ComponentGeometryTest, PositionTextAndFixedPlacement)
{
    Scene scene;
    Box& container = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 200, 100));
    Box& box = scene.Add(nullptr, &container, Cy_Rect(10, 10, 50, 30));

    EXPECT_EQ(box.SetProperty(Cy_XString("position"), Text("5 6 25 36")), 0);
    EXPECT_EQ(CanvasRect(box), Cy_Rect(5, 6, 25, 36));
    EXPECT_EQ(Saved(box.position2.Get()), "absolute l:5 w:20 t:6 h:30");

    // A lone keyword is no rectangle: it goes to position2, and the
    // component keeps both its place and its rectangle.
    EXPECT_EQ(box.SetProperty(Cy_XString("position"), Text("fixed")), 0);
    EXPECT_EQ(box.GetRect(), Cy_Rect(5, 6, 25, 36));
    EXPECT_EQ(CanvasRect(box), Cy_Rect(5, 6, 25, 36));
    EXPECT_EQ(box.position2->GetStyle()->GetCurValue(), 3);
    EXPECT_EQ(box.position->GetStyle()->GetCurValue(), 2);

    // "fixed" on the authoritative model keeps the visible place while the
    // container scrolls.
    auto* scroller = static_cast<Cy_ContainerCanvas*>(container.canvas.Get());
    scroller->SetHScrollPos(30);
    scroller->SetVScrollPos(10);
    EXPECT_EQ(box.SetProperty(Cy_XString("position"), Text("fixed 5 6 25 36")), 0);
    Cy_Variant keyword;
    EXPECT_EQ(box.GetProperty(Cy_XString("position"), keyword), 0);
    EXPECT_EQ(Saved(keyword.ToObject()), "fixed");
    EXPECT_EQ(box.GetRect(), Cy_Rect(5, 6, 25, 36));
    EXPECT_EQ(CanvasRect(box), Cy_Rect(35, 16, 55, 46));
    Cy_Rect visible;
    box.canvas->GetCanvasRect(visible, CY_COORD_ROOTPLAIN);
    EXPECT_EQ(visible, Cy_Rect(5, 6, 25, 36));

    // An empty text is the default rectangle, and the component goes there.
    EXPECT_EQ(box.SetProperty(Cy_XString("position"), Text("")), 0);
    EXPECT_EQ(box.GetRect(), Cy_Rect());
}

// A position text read before creation (a version 1.0 definition's
// "absolute 10 12 60 32") places the component when it is created, and
// position2 follows from it; afterwards the component is placed by
// position2 as any other.
TEST(Cy_ComponentGeometryTest, APositionTextBeforeCreationPlacesTheComponent)
{
    Scene scene;
    Box& container = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 200, 100));
    Cy_ObjectPtrT<Box> box(new Box);
    box->SetParentObject(scene.form.Get());
    ASSERT_EQ(box->LoadPropertyItem("position", "absolute 10 12 60 32"), 0);
    Cy_PVOIDArray params;
    Cy_Component::PackWndParam(params, nullptr, container.canvas.Get(), nullptr);
    box->ImplementCanvas(params);
    box->RunOnCreated();
    scene.boxes.push_back(box);
    EXPECT_EQ(box->GetRect(), Cy_Rect(10, 12, 60, 32));
    EXPECT_EQ(CanvasRect(*box), Cy_Rect(10, 12, 60, 32));
    EXPECT_EQ(Saved(box->position2.Get()), "absolute l:10 w:50 t:12 h:20");
    Cy_Variant type;
    ASSERT_EQ(box->GetProperty(Cy_XString("positiontype"), type), 0);
    EXPECT_STREQ(type.ToString().GetString(), "position2");
}

TEST(Cy_ComponentGeometryTest, MarginAndNonClientSize)
{
    Scene scene;
    Box& box = scene.Add(nullptr, nullptr, Cy_Rect(10, 10, 110, 60));

    // The margin is taken off the canvas, not off the rectangle.
    EXPECT_EQ(box.SetProperty(Cy_XString("margin"), Text("1 2 3 4")), 0);
    EXPECT_EQ(box.GetRect(), Cy_Rect(10, 10, 110, 60));
    EXPECT_EQ(CanvasRect(box), Cy_Rect(14, 11, 108, 57));
    Cy_Variant held;
    EXPECT_EQ(box.GetProperty(Cy_XString("margin"), held), 0);
    ASSERT_TRUE(held.ToObject() && held.ToObject()->IsInstanceOf(Cy_Margin::_TypeCode()));
    EXPECT_EQ(static_cast<Cy_Margin*>(held.ToObject())->GetRedrawKind(), 256);
    EXPECT_EQ(box.SetProperty(Cy_XString("margin"), Cy_Variant::_CyNullVariant), 0);
    EXPECT_EQ(CanvasRect(box), Cy_Rect(10, 10, 110, 60));

    struct Row {
        const char* border;
        const char* left;
        int sides[4];
    };
    const Row rows[] = {
        {nullptr, nullptr, {0, 0, 0, 0}},
        {"2px solid red", nullptr, {2, 2, 2, 2}},
        {"2px solid red", "5px solid blue", {5, 2, 2, 2}},
        {"-3px solid red", nullptr, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.border ? row.border : "none");
        box.values.erase("border");
        if (row.border) {
            auto border = Value<Cy_Border>(row.border);
            if (row.left)
                (void)border->GetLeft()->Load(Cy_XString(row.left));
            box.values["border"] = border;
        }
        CyNoteStyleChange();  // the box answers its lookups from the map
        int l = -1, t = -1, r = -1, b = -1;
        EXPECT_EQ(box.GetNCSize(l, t, r, b), 1);
        EXPECT_EQ((std::vector<int>{l, t, r, b}), std::vector<int>(row.sides, row.sides + 4));
    }
    int w = 0, h = 0;
    EXPECT_EQ(box.GetSize(w, h), 1);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    EXPECT_EQ(bare->GetSize(w, h), 0);
    EXPECT_EQ(w, 0);
}

TEST(Cy_ComponentGeometryTest, StackingMovesBesideATarget)
{
    Scene scene;
    Box& parent = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 200, 100));
    std::vector<Box*> kids;
    for (int i = 0; i < 4; ++i) {
        kids.push_back(&scene.Add(nullptr, &parent, Cy_Rect(i * 10, 0, i * 10 + 10, 10)));
        kids.back()->SetParentObject(&parent);
    }
    auto order = [&] {
        std::string out;
        for (int i = 0; i < parent.canvas->GetChildCount(); ++i)
            for (size_t k = 0; k < kids.size(); ++k)
                if (parent.canvas->GetChildCanvas(i) == kids[k]->canvas.Get())
                    out += char('a' + k);
        return out;
    };
    struct Row {
        const char* method;
        int mover, target;
        const char* order;
    };
    // Each row continues from the order the one before left.
    const Row rows[] = {
        {"moveToPrev", 0, 2, "bcad"},  // after c
        {"moveToPrev", 3, 1, "bdca"},  // after b
        {"moveToNext", 0, 1, "abdc"},  // before b
        {"moveToNext", 1, 2, "adbc"},  // before c, from the left
        {"moveToNext", 3, 3, "adbc"},  // beside itself: stays
    };
    ASSERT_EQ(order(), "abcd");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.method) + " " + char('a' + row.mover));
        const Cy_Variant target = [&] {
            Cy_Variant v;
            v.SetObject(kids[row.target], 0);
            return v;
        }();
        Cy_Variant result;
        EXPECT_EQ(kids[row.mover]->CallMethod(Cy_XString(row.method), &target, 1, result), 0);
        EXPECT_EQ(order(), row.order);
    }
    // Two arguments do nothing; none is a wrong count.
    const Cy_Variant two[] = {Int(0), Int(1)};
    Cy_Variant result;
    EXPECT_EQ(kids[0]->CallMethod(Cy_XString("moveToPrev"), two, 2, result), 0);
    EXPECT_EQ(order(), "adbc");
    EXPECT_EQ(kids[0]->CallMethod(Cy_XString("moveToNext"), nullptr, 0, result), CY_COMPONENT_E_ARGCOUNT);
    for (Box* kid : kids)
        kid->SetParentObject(scene.form.Get());
}

TEST(Cy_ComponentGeometryTest, AMoveEffectTakesTheWayAndMovesLater)
{
    Scene scene;
    Box& box = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 20, 20));
    Cy_ObjectPtrT<Cy_MoveAnimation> slide(new Cy_MoveAnimation);
    slide->RunOnCreated();
    Cy_ObjectPtrT<Cy_EffectTrigger> trigger(new Cy_EffectTrigger(nullptr));
    trigger->Init(Cy_ObjectPtr(slide.Get()));
    box.values["moveeffect"] = trigger;

    // Without an easing the animation cannot run, and the component goes
    // at once.
    EXPECT_EQ(box.MovePosition(Cy_Rect(5, 5, 25, 25)), 0);
    EXPECT_EQ(box.GetRect(), Cy_Rect(5, 5, 25, 25));
    EXPECT_EQ(box.canvas->GetAnimationCount(), 0);

    ASSERT_EQ(slide->SetProperty(Cy_XString("interpolation"), Text("Interpolation.linear")), 0);
    EXPECT_EQ(box.MovePosition(Cy_Rect(30, 40, 50, 60)), 0);
    EXPECT_EQ(slide->GetFromPos(), Cy_Rect(5, 5, 25, 25));
    EXPECT_EQ(slide->GetToPos(), Cy_Rect(30, 40, 50, 60));
    EXPECT_EQ(box.GetRect(), Cy_Rect(5, 5, 25, 25));
    EXPECT_EQ(box.canvas->GetAnimationCount(), 1);

    // Not yet created, a component goes at once.
    Cy_ObjectPtrT<Box> loose(new Box);
    loose->values["moveeffect"] = trigger;
    EXPECT_EQ(loose->MovePosition(Cy_Rect(1, 2, 3, 4)), -1);
    EXPECT_EQ(loose->GetRect(), Cy_Rect(1, 2, 3, 4));
    EXPECT_EQ(slide->GetToPos(), Cy_Rect(30, 40, 50, 60));
    slide->DoStop(&box);
}

TEST(Cy_ComponentGeometryTest, PositionStepStaysWithinTheFormsSteps)
{
    // The form shows a layout of three steps.
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    Cy_ObjectPtrT<GeoForm> form(new GeoForm);
    Cy_ObjectPtrT<Box> box(new Box);
    form->SetPlatformGlobal(global.Get());
    auto layout = std::make_unique<Cy_Layout>();
    layout->name = "paged";
    layout->stepCount = 3;
    ASSERT_EQ(form->GetLayoutList().AddLayout(std::move(layout)), 0);
    form->SetCurrentLayoutName(Cy_XString("paged"));
    box->SetParentObject(form.Get());

    const struct {
        int32_t step;
        int32_t answer;
    } rows[] = {{2, 0}, {-1, 0}, {3, 0x5000002}, {-2, 0x5000002}};
    for (const auto& row : rows) {
        EXPECT_EQ(box->SetProperty(Cy_XString("positionstep"), Int(row.step)), row.answer) << row.step;
        EXPECT_EQ(box->positionStep, row.step);
    }
    box->SetParentObject(nullptr);
}

TEST(Cy_ComponentGeometryTest, CoordinateConversions)
{
    Scene scene;
    Box& container = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 300, 250));
    Box& box = scene.Add(nullptr, &container, Cy_Rect(10, 20, 60, 40));

    const Cy_Point inside = box.Component2Window(Cy_Point(3, 4));
    EXPECT_EQ(box.Window2Component(inside), Cy_Point(3, 4));
    EXPECT_EQ(box.Component2Screen(Cy_Point(3, 4)), inside);
    EXPECT_EQ(box.Screen2Component(inside), Cy_Point(3, 4));

    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    EXPECT_EQ(bare->Component2Window(Cy_Point(3, 4)), Cy_Point(3, 4));
    EXPECT_EQ(bare->Window2Component(Cy_Point(3, 4)), Cy_Point(3, 4));

    // Zoom has no bounds: coordinates scaled past the int32 range stop at
    // its ends instead of overflowing.
    EXPECT_EQ(inside, Cy_Point(13, 24));
    container.canvas->SetScaleFactor(2.0);
    EXPECT_EQ(box.Component2Window(Cy_Point(3, 4)), Cy_Point(23, 44));
    container.canvas->SetScaleFactor(1e12);
    EXPECT_EQ(box.Component2Window(Cy_Point(1000, 1000)), Cy_Point(INT32_MAX, INT32_MAX));
    container.canvas->SetScaleFactor(1e-12);
    const Cy_Point far = box.Window2Component(Cy_Point(INT32_MAX, INT32_MAX));
    EXPECT_GT(far.x, INT32_MAX - 1000);
    EXPECT_GT(far.y, INT32_MAX - 1000);
    container.canvas->SetScaleFactor(1.0);
}

// A point of a turned or flipped component goes to the window where the
// component draws it and comes back the same: the two mappings are each
// other's reverse, about the canvas's corner, its container turned too.
TEST(Cy_ComponentGeometryTest, WindowAndComponentPointsMapBothWays)
{
    Scene scene;
    Box& container = scene.Add(nullptr, nullptr, Cy_Rect(0, 0, 300, 250));
    Box& box = scene.Add(nullptr, &container, Cy_Rect(10, 20, 60, 40));
    Cy_ObjectPtrT<Cy_Transformation> boxTurn(new Cy_Transformation);
    Cy_ObjectPtrT<Cy_Transformation> containerTurn(new Cy_Transformation);
    // A zoom leaves window points between a component's whole ones: those
    // come back only to the nearest.
    struct Row {
        const char* box;
        const char* container;
        bool everyWindowPoint;
    } rows[] = {
        {"0,0 [rotate 90]", "", true},
        {"25,10 [rotate 180]", "", true},
        {"0,0 [rotate 270][translate 5,6]", "", true},
        {"0,0 [flip horizontal]", "", true},
        {"10,10 [flip VERTICAL Horizontal]", "", true},
        {"0,0 [scale 2,2][flip vertical]", "", false},
        {"0,0 [rotate 90]", "100,100 [flip horizontal]", true},
        {"", "50,40 [rotate 180]", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.box) + " in " + row.container);
        ASSERT_EQ(boxTurn->Load(Cy_XString(row.box)), 0);
        ASSERT_EQ(containerTurn->Load(Cy_XString(row.container)), 0);
        box.canvas->UpdateTransform(*row.box ? &boxTurn->GetTransform() : nullptr);
        container.canvas->UpdateTransform(*row.container ? &containerTurn->GetTransform() : nullptr);
        for (const Cy_Point p : {Cy_Point(0, 0), Cy_Point(3, 4), Cy_Point(49, 19)})
            EXPECT_EQ(box.Window2Component(box.Component2Window(p)), p) << p.x << "," << p.y;
        for (const Cy_Point w : {Cy_Point(30, 40), Cy_Point(-7, 12)})
            if (row.everyWindowPoint)
                EXPECT_EQ(box.Component2Window(box.Window2Component(w)), w) << w.x << "," << w.y;
    }
    // Half a turn about the corner: (3, 4) in lies 3 left and 4 up of it.
    ASSERT_EQ(boxTurn->Load(Cy_XString("0,0 [rotate 180]")), 0);
    box.canvas->UpdateTransform(&boxTurn->GetTransform());
    container.canvas->UpdateTransform(nullptr);
    EXPECT_EQ(box.Component2Window(Cy_Point(3, 4)), Cy_Point(7, 16));
    box.canvas->UpdateTransform(nullptr);
}

// A size notice whose handler destroys the component's canvas (a script's
// onsize calling destroy()) does not leave the move running on a freed
// canvas.
TEST(Cy_ComponentGeometryTest, AMoveSurvivesAHandlerThatDestroysTheCanvas)
{
    class SelfDestroying : public Cy_Component {
    public:
        int32_t ProcessMessageMap(void* message, int& handled) override
        {
            handled = 0;
            if (static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message)->code == 1668) {
                ++sizeNotices;
                (void)DestroyComponentCanvas(this);
            }
            return 0;
        }
        int sizeNotices = 0;
    };
    Cy_ObjectPtrT<Cy_ContainerCanvas> parent(new Cy_ContainerCanvas);
    Cy_ObjectPtrT<Cy_Component> owner(new Cy_Component);
    ASSERT_EQ(parent->Create(owner.Get(), nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0), 0);
    Cy_ObjectPtrT<SelfDestroying> component(new SelfDestroying);
    ASSERT_EQ(component->CreateCanvas(nullptr, parent.Get(), nullptr, Cy_Rect(10, 10, 50, 30), 0, 0), 0);
    component->statusFlags |= CY_COMPONENT_CREATED;

    EXPECT_EQ(component->MovePosition(Cy_Rect(20, 20, 90, 60)), 0);  // moved and resized
    EXPECT_EQ(component->sizeNotices, 1);
    EXPECT_EQ(component->canvas.Get(), nullptr);
    EXPECT_EQ(parent->GetChildCount(), 0);
    parent->AttachObject(nullptr);
}

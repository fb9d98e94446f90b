// How a component paints: its hooks drawn into a painter's back buffer
// (background, border, script hooks), the skip rectangles that spare a
// parent's background under opaque children, read back as the pixels the
// parent left unpainted, and the repaint requests, recorded by a canvas
// that notes what it is asked. The window scenes run the same through the
// window's paint road.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Painter/Cy_WindowImageBitmap.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include "lumbase/object/Cy_FunctionObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// A component whose style values come from a text of "name:value" pairs
// (parsed by each value class), the style road answering the rest; its
// running animations are the test's to say.
class StyledComponent : public Cy_Component {
public:
    using Cy_Component::GetStyleValue;
    int32_t GetStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out,
                          Cy_StyleFetcher fetcher) override
    {
        const auto it = values.find(name.GetString());
        if (it == values.end())
            return Cy_Component::GetStyleValue(holder, name, out, fetcher);
        out.SetObject(it->second.Get(), 0);
        return 0;
    }
    int GetRunningAnimationCnt() override { return animations; }

    void Style(const std::string& text)
    {
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find(';', at);
            if (end == std::string::npos)
                end = text.size();
            const std::string pair = text.substr(at, end - at);
            at = end + 1;
            const size_t colon = pair.find(':');
            if (colon == std::string::npos)
                continue;
            const std::string name = pair.substr(0, colon);
            Cy_PropertyValue_Interface* value = nullptr;
            if (name == "background")
                value = new Cy_BackGround(nullptr);
            else if (name == "border")
                value = new Cy_Border(nullptr);
            else if (name == "bordertype")
                value = new Cy_BorderType(nullptr);
            else if (name == "focusborder")
                value = new Cy_LineType(nullptr);
            else if (name == "opacity")
                value = new Cy_Scalar(nullptr);
            else if (name == "transformation")
                value = new Cy_Transformation(nullptr);
            ASSERT_NE(value, nullptr) << name;
            values[name] = value;
            (void)value->Load(Cy_XString(pair.substr(colon + 1).c_str()));
        }
        // The lookups answer from the map: the remembered answers go.
        CyNoteStyleChange();
    }

    std::map<std::string, Cy_ObjectPtr> values;
    int animations = 0;
};

// One that leaves its own area unpainted, so that what its parent left
// out shows.
class HollowComponent : public StyledComponent {
public:
    int32_t OnDrawClient(Cy_Object*) override { return 0; }
    int32_t OnDrawNC(Cy_Object*) override { return 0; }
};

// A canvas that notes the repaints it is asked for.
class RecordingCanvas : public Cy_ContainerCanvas {
public:
    int32_t RedrawCanvas(int kind) override
    {
        kinds.push_back(kind);
        return 0;
    }
    int32_t RedrawCanvasRect(const Cy_Rect& rect, int kind) override
    {
        rects.push_back(rect);
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
    std::vector<Cy_Rect> rects;
};

// Components on canvases, each child on its parent's canvas, created and
// styled; let go children first.
class Tree {
public:
    ~Tree()
    {
        while (!m_components.empty())
            m_components.pop_back();
    }

    template <class C = StyledComponent, class K = Cy_ContainerCanvas>
    C* Add(Cy_Canvas* parentCanvas, Cy_Component* parent, const Cy_Rect& rect, const char* style = nullptr,
           int position = 0)
    {
        auto* component = new C;
        m_components.emplace_back(component);
        if (parent)
            component->SetParentObject(parent);
        auto* canvas = new K;
        component->canvas = canvas;
        canvas->Create(component, parentCanvas, nullptr, rect, position, 0);
        if (style)
            component->Style(style);
        component->statusFlags |= CY_COMPONENT_CREATED;
        return component;
    }
    template <class C = StyledComponent, class K = Cy_ContainerCanvas>
    C* Add(Cy_Component* parent, const Cy_Rect& rect, const char* style = nullptr, int position = 0)
    {
        return Add<C, K>(parent ? parent->canvas.Get() : nullptr, parent, rect, style, position);
    }

private:
    std::vector<Cy_ObjectPtrT<Cy_Component>> m_components;
};

// A painter over its own back buffer, cleared to opaque black, its clip box
// the whole buffer.
class Surface {
public:
    Surface(int width, int height) : m_width(width), m_height(height), m_painter(new Cy_Painter)
    {
        EXPECT_EQ(m_painter->GetWindowImageBitmap().Init(width, height), 1);
        const Cy_Rect all(0, 0, width, height);
        EXPECT_EQ(m_painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    }
    Cy_Painter* painter() const { return m_painter.Get(); }
    uint32_t At(int x, int y) const { return m_painter->GetWindowImageBitmap().GetPixels()[y * m_width + x]; }
    // The bounding box of the pixels of colour, and how many there are.
    Cy_Rect BoxOf(uint32_t colour, int* count) const
    {
        Cy_Rect box(m_width, m_height, 0, 0);
        *count = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (At(x, y) == colour) {
                    ++*count;
                    box = Cy_Rect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                  std::max(box.bottom, y + 1));
                }
        return *count ? box : Cy_Rect();
    }

private:
    int m_width, m_height;
    Cy_ObjectPtrT<Cy_Painter> m_painter;
};

std::string Text(const Cy_Rect& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

}  // namespace

// --- hooks --------------------------------------------------------------------------------

TEST(Cy_ComponentPaintTest, HooksDrawTheStyleValuesThroughTheOwnCanvas)
{
    Tree tree;
    Cy_Component* component =
        tree.Add(nullptr, Cy_Rect(0, 0, 8, 6), "background:#ff0000;border:1px solid #0000ff");
    Surface s(8, 6);
    EXPECT_EQ(component->_OnDraw(component->canvas.Get(), s.painter()), 0);
    // The 1 px border is non-client: the background fills the 6 x 4 client
    // area, which the hook draws at its own origin.
    int red = 0;
    EXPECT_EQ(Text(s.BoxOf(kRed, &red)), "(0,0,6,4)");
    EXPECT_EQ(red, 24);
    EXPECT_EQ(component->_OnDrawNC(component->canvas.Get(), s.painter()), 0);
    int blue = 0;
    EXPECT_EQ(Text(s.BoxOf(kBlue, &blue)), "(0,0,8,6)");
    EXPECT_EQ(blue, 24);  // the one-pixel frame
    EXPECT_EQ(s.At(3, 3), kRed);
}

// The built-in routines take a painter of a class of its own as they take
// a painter, and refuse any other object.
TEST(Cy_ComponentPaintTest, TheRoutinesTakeAnyPainterAndNothingElse)
{
    class OwnPainter : public Cy_Painter {};
    Tree tree;
    Cy_Component* component = tree.Add(nullptr, Cy_Rect(0, 0, 8, 6), "background:#ff0000");
    Cy_ObjectPtrT<Cy_Painter> own(new OwnPainter);
    ASSERT_EQ(own->GetWindowImageBitmap().Init(8, 6), 1);
    const Cy_Rect all(0, 0, 8, 6);
    ASSERT_EQ(own->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    EXPECT_EQ(component->OnDrawClient(own.Get()), 0);
    EXPECT_EQ(own->GetWindowImageBitmap().GetPixels()[3 * 8 + 3], kRed);
    EXPECT_EQ(component->OnSetSkipRegion(own.Get()), 0);

    Cy_ObjectPtr other(new Cy_BackGround(nullptr));
    EXPECT_EQ(component->OnDrawClient(other.Get()), -1);
    EXPECT_EQ(component->OnDrawNC(other.Get()), -1);
    EXPECT_EQ(component->OnSetRegion(other.Get()), -1);
    EXPECT_EQ(component->OnSetNCRegion(other.Get()), -1);
    EXPECT_EQ(component->OnSetSkipRegion(other.Get()), -1);
    EXPECT_EQ(component->DoClipChildren(other.Get()), 0);
}

TEST(Cy_ComponentPaintTest, NoCanvasNoPainterOrAnEmptyClientDrawsNothing)
{
    Tree tree;
    Cy_Component* flat = tree.Add(nullptr, Cy_Rect(0, 0, 0, 6), "background:#ff0000");
    Cy_Component* low = tree.Add(nullptr, Cy_Rect(0, 0, 8, 0), "background:#ff0000");
    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    Surface s(8, 6);
    // A zero-size client answers -1 and draws nothing, but still sets its clip.
    for (Cy_Component* c : {flat, low}) {
        EXPECT_EQ(c->_OnDraw(c->canvas.Get(), s.painter()), -1);
        EXPECT_EQ(c->_OnDrawNC(c->canvas.Get(), s.painter()), -1);
        s.painter()->BeginClipping();
        EXPECT_EQ(c->_OnSetRegion(c->canvas.Get(), s.painter()), 0);
        s.painter()->EndClipping();
    }
    int red = 0;
    s.BoxOf(kRed, &red);
    EXPECT_EQ(red, 0);
    // Without a canvas or a painter every hook answers -1.
    for (Cy_Component* c : {bare.Get(), flat}) {
        Cy_Painter* painter = c == bare.Get() ? s.painter() : nullptr;
        EXPECT_EQ(c->_OnDraw(c->canvas.Get(), painter), -1);
        EXPECT_EQ(c->_OnDrawNC(c->canvas.Get(), painter), -1);
        EXPECT_EQ(c->_OnSetRegion(c->canvas.Get(), painter), -1);
        EXPECT_EQ(c->_OnSetNCRegion(c->canvas.Get(), painter), -1);
        EXPECT_EQ(c->_OnSetSkipRegion(c->canvas.Get(), painter), -1);
        EXPECT_EQ(c->DrawFocusRect(painter, Cy_Rect(0, 0, 4, 4), 0, 0), painter ? 0 : -1);
    }
    // The client clipping switch goes to the canvas.
    EXPECT_EQ(bare->SetClientClippingRect(0), 0);
    EXPECT_EQ(flat->SetClientClippingRect(0), 1);
    EXPECT_TRUE(flat->canvas->GetStatus() & CY_CANVAS_NOCLIP);
}

// A script may call a built-in routine with any object: only a painter
// draws, whatever else it is handed answers -1 and leaves the pixels.
TEST(Cy_ComponentPaintTest, BuiltInRoutinesDrawThroughAPainterOnly)
{
    Tree tree;
    Cy_Component* component =
        tree.Add(nullptr, Cy_Rect(0, 0, 8, 6), "background:#ff0000;border:1px solid #0000ff");
    Surface s(8, 6);
    Cy_ObjectPtrT<Cy_BackGround> value(new Cy_BackGround(nullptr));
    using Routine = int32_t (Cy_Component::*)(Cy_Object*);
    const Routine routines[] = {&Cy_Component::OnDrawClient, &Cy_Component::OnDrawNC, &Cy_Component::OnSetRegion,
                                &Cy_Component::OnSetNCRegion, &Cy_Component::OnSetSkipRegion};
    for (const Routine routine : routines) {
        EXPECT_EQ((component->*routine)(value.Get()), -1);
        EXPECT_EQ((component->*routine)(component->canvas.Get()), -1);
        EXPECT_EQ((component->*routine)(component), -1);
    }
    int red = 0, blue = 0;
    s.BoxOf(kRed, &red);
    s.BoxOf(kBlue, &blue);
    EXPECT_EQ(red + blue, 0);
    EXPECT_EQ(component->OnDrawClient(s.painter()), 0);
    EXPECT_EQ(Text(s.BoxOf(kRed, &red)), "(0,0,6,4)");
}

TEST(Cy_ComponentPaintTest, ScriptOnDrawGetsCanvasAndInfoAndMayCallDefaultDraw)
{
    Cy_ObjectPtrT<GraphicScriptHost> host(new GraphicScriptHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("var thePainter; var seen = '';"
                        "function OnDraw(canvas, info) {"
                        "  seen = info.eventid + ' ' + (info.fromobject == this) + ' ' + (canvas == this.canvas);"
                        "  return this.DefaultDraw(thePainter) + 10;"
                        "}",
                        result),
              0);
    Tree tree;
    Cy_Component* component = tree.Add(nullptr, Cy_Rect(0, 0, 4, 4), "background:#ff0000");
    EXPECT_EQ(component->SetOverrideMethods(host.Get()), 0);
    Surface s(4, 4);
    Cy_Variant painter;
    painter.SetObject(s.painter(), 0);
    ASSERT_EQ(host->SetVariable(Cy_XString("thePainter"), painter), 0);

    EXPECT_EQ(component->_OnDraw(component->canvas.Get(), s.painter()), 10);
    EXPECT_EQ(s.At(2, 2), kRed);
    Cy_Variant seen;
    ASSERT_EQ(host->GetVariable(Cy_XString("seen"), seen, 0), 0);
    EXPECT_EQ(std::string(seen.ToString().GetString()), "OnDraw true true");
    EXPECT_TRUE(host->reports.empty());
    // The other hooks keep their built-in routines.
    EXPECT_EQ(component->_OnSetRegion(component->canvas.Get(), s.painter()), 0);
}

TEST(Cy_ComponentPaintTest, DrawMessagesTakeThePainterFromTheRecord)
{
    Tree tree;
    Cy_Component* component = tree.Add(nullptr, Cy_Rect(0, 0, 4, 4), "background:#ff0000");
    Surface s(4, 4);
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.code = 1669;
    record.target = component->canvas.Get();
    record.lParam = reinterpret_cast<LPARAM>(s.painter());
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> empty(new Cy_WinMsgEventInfo);
    component->OnDraw(component->canvas.Get(), empty.Get());
    component->OnDraw(nullptr, info.Get());
    EXPECT_EQ(s.At(1, 1), kBlack);
    component->OnDraw(component->canvas.Get(), info.Get());
    EXPECT_EQ(s.At(1, 1), kRed);
}

// The focus rectangle: a dotted grey line by default, the "focusborder"
// line when there is one, with corners that follow a round border shrunk
// by the border's width and the inset when asked.
TEST(Cy_ComponentPaintTest, FocusRectangleDrawsTheFocusBorderInsideTheRectangle)
{
    Tree tree;
    StyledComponent* plain = tree.Add(nullptr, Cy_Rect(0, 0, 10, 10));
    StyledComponent* styled = tree.Add(nullptr, Cy_Rect(0, 0, 10, 10),
                                       "focusborder:2px solid #ff0000;bordertype:round 6 6;border:1px solid #000000");
    {
        Surface s(10, 10);
        EXPECT_EQ(plain->DrawFocusRect(s.painter(), Cy_Rect(0, 0, 10, 10), 0, 0), 0);
        int grey = 0;
        EXPECT_EQ(Text(s.BoxOf(0xFF808080u, &grey)), "(0,0,10,10)");
        EXPECT_GT(grey, 0);
        EXPECT_LT(grey, 36);  // dotted: fewer than the ring's 36 pixels
    }
    {
        Surface s(10, 10);
        EXPECT_EQ(styled->DrawFocusRect(s.painter(), Cy_Rect(0, 0, 10, 10), 1, 0), 0);
        int red = 0;
        s.BoxOf(kRed, &red);
        EXPECT_EQ(red, 64);  // the square two-pixel ring
    }
    {
        Surface s(10, 10);
        EXPECT_EQ(styled->DrawFocusRect(s.painter(), Cy_Rect(0, 0, 10, 10), 1, 1), 0);
        EXPECT_NE(s.At(0, 0), kRed);  // radius 6 - 1 - 1 rounds the corner
        EXPECT_EQ(s.At(5, 0), kRed);
        EXPECT_EQ(s.At(5, 5), kBlack);
    }
}

// --- skip rectangles ------------------------------------------------------------------------

// A red parent of 40 x 30 and one hollow child at (10, 5, 30, 25): the
// parent collects its skip rectangles and paints; the black it leaves is
// what it skipped.
TEST(Cy_ComponentPaintTest, OpaqueChildrenSpareTheirParentsBackground)
{
    struct Row {
        const char* childStyle;
        const char* hole;  // "" for none
        int childAnimations = 0;
        int parentAnimations = 0;
        bool hidden = false;
        const char* parentStyle = "";
    };
    const Row rows[] = {
        {"background:#0000ff", "(10,5,30,25)"},
        {"background:#0000ff;bordertype:round 5 5", "(10,10,30,20)"},
        {"background:#0000ff;bordertype:round 3 5 lefttop", "(10,10,30,20)"},
        {"background:#0000ff;bordertype:normal 5 5", "(10,5,30,25)"},
        {"background:#0000fffe;bordertype:round 5 5", ""},
        {"background:#0000ff;opacity:100", "(10,5,30,25)"},
        {"background:#0000ff;opacity:99", ""},
        {"background:#0000ff;transformation:0,0 [rotate 10]", ""},
        {"background:#0000ff", "", 1},
        {"background:#0000ff", "", 0, 1},
        {"background:#0000ff", "", 0, 0, true},
        {"background:#0000ff", "", 0, 0, false, ";transformation:0,0 [scale 2,2]"},
        {"", ""},
        // A negative radius rounds nothing: the whole client, never more.
        {"background:#0000ff;bordertype:round -4 -4", "(10,5,30,25)"},
    };
    for (const Row& row : rows) {
        Tree tree;
        const std::string parentStyle = std::string("background:#ff0000") + row.parentStyle;
        auto* parent = tree.Add<StyledComponent>(nullptr, Cy_Rect(0, 0, 40, 30), parentStyle.c_str());
        parent->animations = row.parentAnimations;
        auto* child = tree.Add<HollowComponent>(parent, Cy_Rect(10, 5, 30, 25), row.childStyle);
        child->animations = row.childAnimations;
        if (row.hidden)
            child->canvas->SetVisible(0, 0);
        Surface s(40, 30);
        EXPECT_EQ(parent->_OnSetSkipRegion(parent->canvas.Get(), s.painter()), 0);
        EXPECT_EQ(parent->_OnDraw(parent->canvas.Get(), s.painter()), 0);
        int black = 0;
        const Cy_Rect hole = s.BoxOf(kBlack, &black);
        if (*row.hole) {
            EXPECT_EQ(Text(hole), row.hole) << row.childStyle;
            EXPECT_EQ(black, int(hole.Width() * hole.Height())) << row.childStyle;
        } else {
            EXPECT_EQ(black, 0) << row.childStyle << row.parentStyle;
        }
    }
}

// A child whose skip answer was found in earlier paints and that changes
// afterwards: each paint (a check pass) leaves out exactly what the child
// covers now. The values the answer reads are kept from paint to paint,
// per pseudo state; a value loaded in place, set or reset, a restyle, a
// move, hiding and a pseudo state of its own are each seen.
TEST(Cy_ComponentPaintTest, AKeptSkipAnswerFollowsWhatTheChildBecomes)
{
    // A child that answers from a second set of values while focused.
    class FocusStyled : public HollowComponent {
    public:
        int32_t GetStyleValue(Cy_StyleProperty& holder, const Cy_XString& name, Cy_Variant& out,
                              Cy_StyleFetcher fetcher) override
        {
            const auto it = focused.find(name.GetString());
            if (GetCurPseudo() == CY_STATUS_FOCUSED && it != focused.end()) {
                out.SetObject(it->second.Get(), 0);
                return 0;
            }
            return HollowComponent::GetStyleValue(holder, name, out, fetcher);
        }
        std::map<std::string, Cy_ObjectPtr> focused;
    };
    Tree tree;
    auto* parent = tree.Add<StyledComponent>(nullptr, Cy_Rect(0, 0, 40, 30), "background:#ff0000");
    auto* child = tree.Add<FocusStyled>(parent, Cy_Rect(10, 5, 30, 25), "background:#0000ff");
    auto* translucent = new Cy_BackGround(nullptr);
    child->focused["background"] = translucent;
    (void)translucent->Load(Cy_XString("#0000ff80"));
    const auto background = [&] { return static_cast<Cy_BackGround*>(child->values["background"].Get()); };
    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* hole;  // "" for none
    };
    const Step steps[] = {
        {"first paint", [] {}, "(10,5,30,25)"},
        {"nothing changed", [] {}, "(10,5,30,25)"},
        {"loaded translucent in place", [&] { (void)background()->Load(Cy_XString("#0000ff80")); }, ""},
        {"loaded opaque in place", [&] { (void)background()->Load(Cy_XString("#0000ff")); }, "(10,5,30,25)"},
        {"reset in place", [&] { background()->SetDefault(); }, ""},
        {"restyled", [&] { child->Style("background:#00ff00;bordertype:round 4 4"); }, "(10,9,30,21)"},
        {"moved", [&] { (void)child->canvas->MovePosition(Cy_Rect(4, 2, 24, 22)); }, "(4,6,24,18)"},
        {"focused", [&] { (void)child->ApplyPseudoClass(CY_STATUS_FOCUSED); }, ""},
        {"unfocused", [&] { (void)child->ApplyPseudoClass(1); }, "(4,6,24,18)"},
        {"focused again", [&] { (void)child->ApplyPseudoClass(CY_STATUS_FOCUSED); }, ""},
        {"unfocused again", [&] { (void)child->ApplyPseudoClass(1); }, "(4,6,24,18)"},
        {"transformed", [&] { child->Style("background:#00ff00;transformation:0,0 [rotate 10]"); }, ""},
        {"untransformed", [&] {
             child->values.erase("transformation");
             child->Style("background:#00ff00");
         }, "(4,6,24,18)"},
        {"hidden", [&] { child->canvas->SetVisible(0, 0); }, ""},
    };
    for (const Step& step : steps) {
        step.apply();
        const Cy_StyleCheckPass pass;  // as a window's paint opens one
        Surface s(40, 30);
        EXPECT_EQ(parent->_OnSetSkipRegion(parent->canvas.Get(), s.painter()), 0);
        EXPECT_EQ(parent->_OnDraw(parent->canvas.Get(), s.painter()), 0);
        int black = 0;
        const Cy_Rect hole = s.BoxOf(kBlack, &black);
        if (*step.hole) {
            EXPECT_EQ(Text(hole), step.hole) << step.change;
            EXPECT_EQ(black, int(hole.Width() * hole.Height())) << step.change;
        } else {
            EXPECT_EQ(black, 0) << step.change;
        }
    }
}

// Paints in one check pass (as nested paints of a window run) each leave
// out what the child covers at the time: a restyle in the pass is seen by
// the next paint in it.
TEST(Cy_ComponentPaintTest, ARestyleWithinOnePassIsSeenByItsNextPaint)
{
    Tree tree;
    auto* parent = tree.Add<StyledComponent>(nullptr, Cy_Rect(0, 0, 40, 30), "background:#ff0000");
    auto* child = tree.Add<HollowComponent>(parent, Cy_Rect(10, 5, 30, 25), "background:#0000ff");
    const struct {
        const char* style;
        int holes;
    } rows[] = {
        {"background:#0000ff", 400},
        {"background:#0000ff80", 0},
        {"background:#0000ff", 400},
    };
    const Cy_StyleCheckPass pass;
    for (const auto& row : rows) {
        child->Style(row.style);
        Surface s(40, 30);
        EXPECT_EQ(parent->_OnSetSkipRegion(parent->canvas.Get(), s.painter()), 0);
        EXPECT_EQ(parent->_OnDraw(parent->canvas.Get(), s.painter()), 0);
        int black = 0;
        (void)s.BoxOf(kBlack, &black);
        EXPECT_EQ(black, row.holes) << row.style;
    }
}

// A child with no background of its own: the first lookup made it an own
// value at its default, which counts as none. Loaded in place, by no
// holder, it is seen at the next paint.
TEST(Cy_ComponentPaintTest, AnOwnValueLoadedInPlaceIsSeenAtTheNextPaint)
{
    Tree tree;
    auto* parent = tree.Add<StyledComponent>(nullptr, Cy_Rect(0, 0, 40, 30), "background:#ff0000");
    auto* child = tree.Add<HollowComponent>(parent, Cy_Rect(10, 5, 30, 25));
    const auto holes = [&] {
        const Cy_StyleCheckPass pass;
        Surface s(40, 30);
        EXPECT_EQ(parent->_OnSetSkipRegion(parent->canvas.Get(), s.painter()), 0);
        EXPECT_EQ(parent->_OnDraw(parent->canvas.Get(), s.painter()), 0);
        int black = 0;
        (void)s.BoxOf(kBlack, &black);
        return black;
    };
    // A paint makes no own value; a script's read does.
    EXPECT_EQ(holes(), 0);
    EXPECT_TRUE(child->background.IsNull());
    Cy_Variant made;
    ASSERT_EQ(child->GetProperty(Cy_XString("background"), made), 0);
    EXPECT_EQ(holes(), 0);
    auto* own = static_cast<Cy_PropertyValue_Interface*>(child->background.GetPropertyValueObjPtr());
    ASSERT_NE(own, nullptr);
    (void)own->Load(Cy_XString("#0000ff"));
    EXPECT_EQ(holes(), 400);
    own->SetDefault();
    EXPECT_EQ(holes(), 0);
}

// The border is framed from what was read of it while its values stand;
// the value its rule gave loaded in place between paints (by no holder),
// it frames as it now says, a double line and a dashed one included.
TEST(Cy_ComponentPaintTest, ABorderLoadedInPlaceFramesAsItNowSays)
{
    Tree tree;
    auto* box = tree.Add<StyledComponent>(nullptr, Cy_Rect(0, 0, 20, 10), "border:1px solid #ff0000");
    const auto frame = [&](uint32_t colour) {
        const Cy_StyleCheckPass pass;
        Surface s(20, 10);
        EXPECT_EQ(box->_OnDrawNC(box->canvas.Get(), s.painter()), 0);
        int count = 0;
        (void)s.BoxOf(colour, &count);
        return count;
    };
    EXPECT_EQ(frame(kRed), 56);
    EXPECT_EQ(frame(kRed), 56);
    Cy_Border* own = CyStyleValueOf<Cy_Border>(*box, box->border, "border");
    ASSERT_NE(own, nullptr);
    (void)own->Load(Cy_XString("2px solid #0000ff"));
    EXPECT_EQ(frame(kRed), 0);
    EXPECT_EQ(frame(kBlue), 104);
    (void)own->Load(Cy_XString("2px double #ff0000"));
    EXPECT_EQ(frame(kRed), 56);
    (void)own->Load(Cy_XString("1px dashed #0000ff"));
    const int dashed = frame(kBlue);
    EXPECT_GT(dashed, 0);
    EXPECT_LT(dashed, 56);
}

// A focus ring's border is made and loaded for each draw: that moves no
// value era, which would let every kept answer go at every focused paint.
// A value of the component's own changed after it still moves it.
TEST(Cy_ComponentPaintTest, AFocusRingLeavesTheValueEraStanding)
{
    Tree tree;
    auto* box = tree.Add<StyledComponent>(nullptr, Cy_Rect(0, 0, 20, 10), "bordertype:round 4 4");
    Surface s(20, 10);
    // The first draw's lookups make the component's own values.
    EXPECT_EQ(box->DrawFocusRect(s.painter(), Cy_Rect(0, 0, 20, 10), 1, 1), 0);
    const uint64_t before = CyStyleValueEra();
    EXPECT_EQ(box->DrawFocusRect(s.painter(), Cy_Rect(0, 0, 20, 10), 1, 1), 0);
    EXPECT_EQ(CyStyleValueEra(), before);
    int black = 0;
    (void)s.BoxOf(kBlack, &black);
    EXPECT_LT(black, 200);
    Cy_BorderType* type = CyStyleValueOf<Cy_BorderType>(*box, box->bordertype, "bordertype");
    ASSERT_NE(type, nullptr);
    (void)type->Load(Cy_XString("normal"));
    EXPECT_NE(CyStyleValueEra(), before);
}

// A paint calls a draw hook still bound to the component's own routine
// directly; a slot emptied, rebound or replaced after a paint is run as it
// stands at the next.
TEST(Cy_ComponentPaintTest, ADrawHookChangedAfterAPaintIsRunAsItStands)
{
    Tree tree;
    auto* box = tree.Add<StyledComponent>(nullptr, Cy_Rect(0, 0, 20, 10), "background:#ff0000");
    const auto red = [&](int32_t answer) {
        Surface s(20, 10);
        EXPECT_EQ(box->_OnDraw(box->canvas.Get(), s.painter()), answer);
        int count = 0;
        (void)s.BoxOf(kRed, &count);
        return count;
    };
    EXPECT_EQ(red(0), 200);
    box->ondraw->ClearHandler();
    EXPECT_EQ(red(-1), 0);
    box->ondraw->SetMemberHandler(static_cast<Cy_Component*>(box), &Cy_Component::OnDrawClient);
    EXPECT_EQ(red(0), 200);
    auto* other = tree.Add<StyledComponent>(nullptr, Cy_Rect(0, 0, 20, 10));
    box->ondraw->SetMemberHandler(static_cast<Cy_Component*>(other), &Cy_Component::OnDrawClient);
    EXPECT_EQ(red(0), 0);
    box->ondraw = new Cy_FunctionObject;
    EXPECT_EQ(red(-1), 0);
    box->ondraw->SetMemberHandler(static_cast<Cy_Component*>(box), &Cy_Component::OnDrawClient);
    EXPECT_EQ(red(0), 200);
}

// Skip rectangles stay inside the parent's client area and the clip box,
// and only children that meet the clip box are asked.
TEST(Cy_ComponentPaintTest, SkipRectanglesAreCutToTheClientAndTheClip)
{
    Tree tree;
    Cy_Component* parent = tree.Add(nullptr, Cy_Rect(0, 0, 40, 30), "background:#ff0000");
    tree.Add<HollowComponent>(parent, Cy_Rect(30, 20, 50, 40), "background:#0000ff");
    tree.Add<HollowComponent>(parent, Cy_Rect(0, 0, 5, 5), "background:#0000ff");
    Surface s(40, 30);
    s.painter()->SetClipBox(Cy_Rect(5, 5, 40, 30));
    EXPECT_EQ(parent->_OnSetSkipRegion(parent->canvas.Get(), s.painter()), 0);
    s.painter()->SetClipBox(Cy_Rect(0, 0, 40, 30));
    EXPECT_EQ(parent->_OnDraw(parent->canvas.Get(), s.painter()), 0);
    int black = 0;
    EXPECT_EQ(Text(s.BoxOf(kBlack, &black)), "(30,20,40,30)");
    EXPECT_EQ(black, 100);  // the child at the origin lies outside the clip box
}

// --- repaint requests ---------------------------------------------------------------------------

TEST(Cy_ComponentPaintTest, RedrawReachesTheCanvasOnlyWhileEveryoneAllowsIt)
{
    struct Row {
        const char* what;
        bool created, hidden;
        int own, parent;
        std::vector<int> kinds;
    };
    const Row rows[] = {
        {"all allow", true, false, 1, 1, {7}},
        {"not created", false, false, 1, 1, {}},
        {"hidden", true, true, 1, 1, {}},
        {"own off", true, false, 0, 1, {}},
        {"parent off", true, false, 1, 0, {}},
    };
    for (const Row& row : rows) {
        Tree tree;
        Cy_Component* parent = tree.Add(nullptr, Cy_Rect(0, 0, 40, 30));
        auto* child = tree.Add<StyledComponent, RecordingCanvas>(parent, Cy_Rect(0, 0, 10, 10));
        auto* canvas = static_cast<RecordingCanvas*>(child->canvas.Get());
        if (!row.created)
            child->statusFlags &= ~CY_COMPONENT_CREATED;
        if (row.hidden)
            canvas->SetVisible(0, 0);
        child->enableRedraw = row.own;
        parent->enableRedraw = row.parent;
        canvas->kinds.clear();
        child->Redraw(7);
        EXPECT_EQ(canvas->kinds, row.kinds) << row.what;
        child->RedrawRect(nullptr, Cy_Rect(), 0, 2);
        EXPECT_EQ(canvas->kinds.size(), row.kinds.size() * 2) << row.what;
    }
    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    bare->Redraw(4);
    EXPECT_EQ(bare->RedrawRect(nullptr, Cy_Rect(), 0, 1), 0);
}

TEST(Cy_ComponentPaintTest, ScriptRedrawOverridesOnlyTheOwnSwitch)
{
    Tree tree;
    Cy_Component* parent = tree.Add(nullptr, Cy_Rect(0, 0, 40, 30));
    auto* child = tree.Add<StyledComponent, RecordingCanvas>(parent, Cy_Rect(0, 0, 10, 10));
    auto* canvas = static_cast<RecordingCanvas*>(child->canvas.Get());
    Cy_Variant off, on, result;
    off.SetBoolean(0);
    on.SetBoolean(1);

    canvas->kinds.clear();
    ASSERT_EQ(child->SetProperty(Cy_XString("enableredraw"), off), 0);
    ASSERT_EQ(child->CallMethod(Cy_XString("redraw"), nullptr, 0, result), 0);
    EXPECT_EQ(canvas->kinds, std::vector<int>{4});
    EXPECT_EQ(child->enableRedraw, 0);

    parent->enableRedraw = 0;
    child->CallMethod(Cy_XString("redraw"), nullptr, 0, result);
    EXPECT_EQ(canvas->kinds, std::vector<int>{4});
    parent->enableRedraw = 1;

    // Switching it back on repaints everything once; setting it again nothing.
    child->SetProperty(Cy_XString("enableredraw"), on);
    child->SetProperty(Cy_XString("enableredraw"), on);
    child->SetProperty(Cy_XString("enableredraw"), off);
    EXPECT_EQ(canvas->kinds, (std::vector<int>{4, 4}));
    EXPECT_EQ(child->SetRedraw(1), 0);
    EXPECT_EQ(child->SetRedraw(1), 1);
    EXPECT_EQ(canvas->kinds.size(), 2u);
}

TEST(Cy_ComponentPaintTest, SetRedrawAllChildReachesEveryDescendantButNotItself)
{
    Tree tree;
    Cy_Component* root = tree.Add(nullptr, Cy_Rect(0, 0, 40, 30));
    Cy_Component* client = tree.Add(root, Cy_Rect(0, 0, 20, 20));
    Cy_Component* grandchild = tree.Add(client, Cy_Rect(0, 0, 5, 5));
    Cy_Component* bar = tree.Add(root, Cy_Rect(0, 0, 40, 4), nullptr, CY_CANVASPOS_NONCLIENT);
    Cy_Component* barChild = tree.Add(bar, Cy_Rect(0, 0, 4, 4));
    ASSERT_EQ(bar->canvas->IsNCChild(), 1);

    EXPECT_EQ(root->SetRedrawAllChild(0), 0);
    EXPECT_EQ(root->enableRedraw, 1);
    for (Cy_Component* c : {client, grandchild, bar, barChild})
        EXPECT_EQ(c->enableRedraw, 0);
    root->SetRedrawNCChild(1);
    EXPECT_EQ(bar->enableRedraw, 1);
    EXPECT_EQ(barChild->enableRedraw, 1);
    EXPECT_EQ(client->enableRedraw, 0);
    EXPECT_EQ(root->IsRedraw(), 1);
    EXPECT_EQ(grandchild->IsRedraw(), 0);
}

// --- in a window ----------------------------------------------------------------------------------

class ComponentPaintScene : public cy_paint_test::PaintScene {};

// The whole paint road: a red component's skip rectangles leave the area
// of an opaque round child unpainted but for its rounded rows, and a plain
// component draws its own background there.
TEST_F(ComponentPaintScene, OpaqueRoundChildIsSkippedOnThePaintRoad)
{
    Cy_ContainerCanvas* root = MakeWindow(60, 40, kBlack);
    Tree tree;
    StyledComponent* red = tree.Add(root, nullptr, Cy_Rect(0, 0, 60, 40), "background:#ff0000");
    tree.Add<HollowComponent>(red, Cy_Rect(5, 5, 25, 35), "background:#0000ff;bordertype:round 5 5");
    tree.Add(red, Cy_Rect(35, 5, 55, 35), "background:#0000ff");
    PaintAll();
    EXPECT_EQ(PixelAt(15, 7), kRed);  // rounded rows: the parent paints them
    EXPECT_EQ(PixelAt(15, 32), kRed);
    EXPECT_EQ(PixelAt(15, 10), kBlack);  // under the opaque part nothing is painted
    EXPECT_EQ(PixelAt(15, 29), kBlack);
    EXPECT_EQ(PixelAt(45, 20), kBlue);
    EXPECT_EQ(PixelAt(30, 20), kRed);
}

// A root that paints its whole area opaquely is painted over the stale
// buffer without the white under it: the pixels are those of a paint over
// the white. A root that does not (no background, a translucent one, an
// area past its client) still gets the white where it paints nothing.
TEST_F(ComponentPaintScene, AnOpaqueRootPaintsOverAStaleBufferAsOverTheClear)
{
    constexpr uint32_t kWhite = 0xFFFFFFFFu, kStale = 0xFF00FF00u;
    const struct {
        const char* background;
        uint32_t fill;
        int32_t margin;            // the root's non-client width on each side
        bool rootPaintsAll;        // else the white shows where it paints nothing
    } rows[] = {
        {"#ff0000", kRed, 0, true},
        {nullptr, 0, 0, false},
        {"#ff000080", 0, 0, false},
        {"#ff0000", kRed, 3, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.background ? row.background : "no background") + ", margin " +
                     std::to_string(row.margin));
        TearDown();
        SetUp();
        Cy_ContainerCanvas* root = MakeWindow(60, 40, row.fill);
        cy_paint_test::PaintComponent* own = Of(root);
        own->canvas = root;
        if (row.background)
            (void)own->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(row.background)));
        std::fill(std::begin(own->margins), std::end(own->margins), row.margin);
        Container(root, Cy_Rect(10, 10, 30, 30), kBlue);
        PaintAll();
        const plat::WindowPixels clean = Presented();
        EXPECT_EQ(root->PaintsOpaqueOver(Cy_Rect(0, 0, 60, 40)), row.rootPaintsAll);

        Cy_WindowImageBitmap& buffer = Window()->GetPainter()->GetWindowImageBitmap();
        std::fill_n(buffer.GetPixels(), size_t(buffer.GetWidth()) * buffer.GetHeight(), kStale);
        PaintAll();
        EXPECT_EQ(Presented().bgra, clean.bgra);
        EXPECT_EQ(PixelAt(1, 1), row.rootPaintsAll ? kRed : kWhite);
        own->canvas = nullptr;
    }
}

namespace {

// A hollow child that counts the skip questions it is asked.
class CountedChild : public HollowComponent {
public:
    int GetSkipRegion(Cy_Rect& rect) override
    {
        ++asked;
        return HollowComponent::GetSkipRegion(rect);
    }
    int asked = 0;
};

// A parent that runs `between` as it draws its non-client part: between
// the skip rectangles of the outer pass and those of the client pass.
class MeddlingParent : public StyledComponent {
public:
    int32_t OnDrawNC(Cy_Object* painter) override
    {
        if (between)
            between();
        return StyledComponent::OnDrawNC(painter);
    }
    std::function<void()> between;
};

}  // namespace

// Both passes of a paint list the children's skip rectangles, the second
// from the answers of the first: each child is asked once a paint. A child
// hidden between the passes is not left out of the second: its parent
// paints where it stood.
TEST_F(ComponentPaintScene, TheClientPassTakesTheSkipAnswersOfTheOuterOne)
{
    Cy_ContainerCanvas* root = MakeWindow(60, 40, kBlack);
    Tree tree;
    auto* red = tree.Add<MeddlingParent>(root, nullptr, Cy_Rect(0, 0, 60, 40), "background:#ff0000");
    auto* left = tree.Add<CountedChild>(red, Cy_Rect(5, 5, 25, 35), "background:#0000ff");
    auto* right = tree.Add<CountedChild>(red, Cy_Rect(35, 5, 55, 35), "background:#0000ff");
    PaintAll();
    EXPECT_EQ(left->asked, 1);
    EXPECT_EQ(right->asked, 1);
    EXPECT_EQ(PixelAt(15, 20), kBlack);
    EXPECT_EQ(PixelAt(45, 20), kBlack);
    EXPECT_EQ(PixelAt(30, 20), kRed);

    red->between = [&] { right->canvas->SetVisible(0, 0); };
    PaintAll();
    EXPECT_EQ(PixelAt(15, 20), kBlack);
    EXPECT_EQ(PixelAt(45, 20), kRed);
    EXPECT_EQ(PixelAt(30, 20), kRed);
}

// The client pass takes the permit region the outer pass left when
// nothing touched it in between; once something did, it lists again, with
// children and without.
TEST_F(ComponentPaintScene, TheClientPassListsAgainOnceTheRegionWasTouched)
{
    const struct {
        const char* what;
        std::function<void(Cy_VGSkipRegion&)> touch;
    } rows[] = {
        {"reset", [](Cy_VGSkipRegion& region) { region.Reset(); }},
        {"listed more", [](Cy_VGSkipRegion& region) { region.AddRect(Cy_VGRect{28, 15, 32, 25}); }},
        {"listed more and built", [](Cy_VGSkipRegion& region) {
             region.AddRect(Cy_VGRect{28, 15, 32, 25});
             (void)region.Build();
         }},
    };
    for (const bool children : {true, false}) {
        for (const auto& row : rows) {
            TearDown();
            SetUp();
            Cy_ContainerCanvas* root = MakeWindow(60, 40, kBlack);
            Tree tree;
            auto* red = tree.Add<MeddlingParent>(root, nullptr, Cy_Rect(0, 0, 60, 40), "background:#ff0000");
            CountedChild* left = nullptr;
            if (children) {
                left = tree.Add<CountedChild>(red, Cy_Rect(5, 5, 25, 35), "background:#0000ff");
                tree.Add<CountedChild>(red, Cy_Rect(35, 5, 55, 35), "background:#0000ff");
            }
            red->between = [&] { row.touch(Window()->GetPainter()->GetCurrentRasterizer()->skipRegion); };
            PaintAll();
            const char* what = children ? "with children" : "without";
            EXPECT_EQ(PixelAt(15, 20), children ? kBlack : kRed) << row.what << ", " << what;
            EXPECT_EQ(PixelAt(45, 20), children ? kBlack : kRed) << row.what << ", " << what;
            EXPECT_EQ(PixelAt(30, 20), kRed) << row.what << ", " << what;
            if (left)
                EXPECT_EQ(left->asked, 1) << row.what;
        }
    }
}

TEST_F(ComponentPaintScene, RectRedrawAsksWhetherTheRectangleMeetsTheClip)
{
    Cy_ContainerCanvas* root = MakeWindow(60, 40, kRed);
    Tree tree;
    Cy_Component* component = tree.Add<StyledComponent>(root, nullptr, Cy_Rect(10, 10, 50, 30));
    Cy_Canvas* canvas = component->canvas.Get();
    ASSERT_EQ(component->GetPainter(), Window()->GetPainter());
    ASSERT_NE(component->GetPainter(), nullptr);
    component->GetPainter()->SetClipBox(Cy_Rect(20, 15, 30, 25));
    struct Row {
        Cy_Rect rect;  // the component's canvas coordinates
        int expected;
    };
    const Row rows[] = {
        {Cy_Rect(0, 0, 15, 10), 1},    // only the bottom-right corner inside
        {Cy_Rect(10, 5, 20, 15), 1},   // only the top-left corner inside
        {Cy_Rect(0, 0, 40, 20), 1},    // covers the clip box, no corner in it
        {Cy_Rect(12, 0, 14, 20), 1},   // crosses it from top to bottom
        {Cy_Rect(0, 0, 10, 20), 0},    // ends where the clip box starts
        {Cy_Rect(25, 0, 35, 4), 0},    // above it
    };
    for (const Row& row : rows)
        EXPECT_EQ(component->IsRectRedraw(canvas, row.rect, 0), row.expected) << Text(row.rect);
    EXPECT_EQ(component->IsRectRedraw(nullptr, Cy_Rect(0, 0, 40, 20), 0), 0);

    Cy_Rect out;
    ASSERT_EQ(component->GetRedrawRect(canvas, &out, 0), 0);
    EXPECT_EQ(Text(out), "(10,5,20,15)");
    EXPECT_EQ(component->GetRedrawRect(nullptr, &out, 0), -1);

    // Hit tests take the plain canvas rectangle, rounded corners included.
    Cy_Variant type;
    type.Set(Cy_XString("round 10 10"));
    component->SetProperty(Cy_XString("bordertype"), type);
    EXPECT_EQ(component->CheckRegion(Cy_Point(10, 10), 0), 1);
    EXPECT_EQ(component->CheckRegion(Cy_Point(49, 29), 0), 1);
    EXPECT_EQ(component->CheckRegion(Cy_Point(50, 29), 0), 0);
    EXPECT_EQ(component->CheckRegion(canvas, 0, 0, CY_COORD_CANVAS), 1);
    EXPECT_EQ(component->CheckRegion(nullptr, 0, 0, CY_COORD_CANVAS), 0);
}

// One component asks to be repainted while a sibling over part of it, or a
// child of its own, has just changed how it covers what lies under it: no
// pixel of the repaint is left to what lies under the target, not even
// under a translucent cover, and the repaint shows
// what a full repaint shows there. The covers' answers of the paints
// before are kept, so each change must let them go: moved, hidden,
// restyled through the lookup, through its own holder, through a part of
// its value or through another holder sharing the value, turned, faded.
TEST_F(ComponentPaintScene, ARepaintUnderAChangedCoverShowsWhatAFullOneShows)
{
    constexpr uint32_t kStale = 0xFF00FF00u;
    const Cy_Rect area(10, 8, 42, 36);  // the target's, root-window terms
    Cy_Transform rotated;
    rotated.SetRotate(10);
    // Covers whose background their own holder keeps (the map's answer let
    // go), one of them shared with another holder, which loads it in place.
    Cy_StyleProperty sharer;
    const auto ownBackground = [&](StyledComponent& c, bool shared) {
        c.values.erase("background");
        Cy_ObjectPtr value(new Cy_BackGround(nullptr));
        (void)value->Load(Cy_XString("#20a040"));
        if (shared) {
            (void)sharer.InitRefObject(nullptr, value.Get());
            (void)c.background.InitRefObject(nullptr, value.Get());
        } else {
            (void)c.background.InitNewObject(&c, static_cast<Cy_PropertyValue_Interface*>(value.Get()));
        }
    };
    const auto translucent = Cy_Variant(Cy_XString("#20a04080"));
    const struct {
        const char* what;
        bool inside;  // the cover is the target's own child
        std::function<void(StyledComponent& cover)> change;
        // The slanted edges of a turned cover blend through other spans
        // when clipped to the target: one level either way. What the rows
        // guard against, stale pixels where a cover no longer hides what
        // is under it, is far more.
        int tolerance = 0;
        std::function<void(StyledComponent& cover)> prepare = nullptr;
        // The target keeps its colour: its restyle would let every answer
        // below it go, and the row is about what else lets them go.
        bool targetKept = false;
    } rows[] = {
        {"a child moved, nothing restyled", true,
         [](StyledComponent& c) { (void)c.canvas->MovePosition(Cy_Rect(2, 3, 20, 17)); }, 0, nullptr, true},
        {"a child hidden, nothing restyled", true, [](StyledComponent& c) { (void)c.canvas->SetVisible(0, 0); }, 0,
         nullptr, true},
        {"a child's translucent border widened, its margins measured at every request", true,
         [](StyledComponent& c) { c.Style("background:#20a040;border:4px solid #20a04080"); }, 0,
         [](StyledComponent& c) { c.canvas->ResetNCSize(0); }, true},
        {"a child faded by its style", true, [](StyledComponent& c) { c.Style("background:#20a040;opacity:50"); }, 0,
         nullptr, true},
        {"a child's own background loaded translucent", true,
         [&](StyledComponent& c) { (void)c.background.SetValue(translucent); }, 0,
         [&](StyledComponent& c) { ownBackground(c, false); }, true},
        {"a child's own background's colour set translucent", true,
         [&](StyledComponent& c) { (void)static_cast<Cy_BackGround*>(c.background.GetObject())->set_color(translucent); },
         0, [&](StyledComponent& c) { ownBackground(c, false); }, true},
        {"a child's shared background loaded translucent in place", true,
         [&](StyledComponent&) { (void)sharer.SetValue(translucent); }, 0,
         [&](StyledComponent& c) { ownBackground(c, true); }, true},
        {"an opaque cover", false, [](StyledComponent&) {}},
        {"a cover turned translucent", false, [](StyledComponent& c) { c.Style("background:#20a04080"); }},
        {"a cover at half opacity", false, [](StyledComponent& c) { (void)c.canvas->UpdateOpacity(50); }},
        {"a cover turned by its canvas", false,
         [&](StyledComponent& c) { (void)c.canvas->UpdateTransform(&rotated); }, 1},
        {"a cover moved over the middle", false,
         [](StyledComponent& c) { (void)c.canvas->MovePosition(Cy_Rect(15, 14, 35, 30)); }},
        {"a child turned translucent", true, [](StyledComponent& c) { c.Style("background:#20a04080"); }},
        {"a child at half opacity", true, [](StyledComponent& c) { (void)c.canvas->UpdateOpacity(50); }},
        {"a child turned by its style", true,
         [](StyledComponent& c) { c.Style("background:#20a040;transformation:0,0 [rotate 10]"); }, 1},
        {"a child turned by its canvas", true,
         [&](StyledComponent& c) { (void)c.canvas->UpdateTransform(&rotated); }, 1},
        {"a child moved", true, [](StyledComponent& c) { (void)c.canvas->MovePosition(Cy_Rect(2, 3, 20, 17)); }},
        {"a child hidden", true, [](StyledComponent& c) { (void)c.canvas->SetVisible(0, 0); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        Cy_ContainerCanvas* root = MakeWindow(80, 50, 0xFFC0F0D0);
        Tree tree;
        StyledComponent* form = tree.Add(root, nullptr, Cy_Rect(0, 0, 80, 50), "background:#c0f0d0");
        StyledComponent* target = tree.Add(form, Cy_Rect(10, 8, 42, 36), "background:#3060c0");
        StyledComponent* cover = row.inside ? tree.Add(target, Cy_Rect(6, 6, 24, 20), "background:#20a040")
                                            : tree.Add(form, Cy_Rect(26, 20, 60, 44), "background:#20a040");
        // Laid out as a built form is: the margins are measured once and
        // kept, so the answers found in one paint stand for the next.
        root->ResetNCSize(1);
        if (row.prepare)
            row.prepare(*cover);
        PaintAll();
        target->canvas->RedrawCanvas(4);
        Paint();
        row.change(*cover);
        if (!row.targetKept)
            target->Style("background:#e0a020");
        Cy_WindowImageBitmap& buffer = Window()->GetPainter()->GetWindowImageBitmap();
        std::fill_n(buffer.GetPixels(), size_t(buffer.GetWidth()) * buffer.GetHeight(), kStale);
        target->canvas->RedrawCanvas(4);
        Paint();
        const plat::WindowPixels partial = Presented();
        PaintAll();
        const plat::WindowPixels full = Presented();
        int unpainted = 0, differ = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const uint8_t* p = &partial.bgra[(size_t(y) * size_t(partial.width) + size_t(x)) * 4];
                const uint8_t* f = &full.bgra[(size_t(y) * size_t(full.width) + size_t(x)) * 4];
                // The stale green, the window's white or the form's
                // background, alone or under a translucent cover: every
                // colour the target and the covers paint has a green of
                // 0xa0.
                unpainted += p[1] >= 0xC0;
                differ += !std::equal(p, p + 4, f,
                                      [&](uint8_t a, uint8_t b) { return std::abs(a - b) <= row.tolerance; });
            }
        EXPECT_EQ(unpainted, 0);
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(PixelAt(12, 10), row.targetKept ? 0xFF3060C0u : 0xFFE0A020u);
    }
}

// A component whose child reaches past its client area: the client region
// keeps the child inside the border. The region's rectangle is kept from
// paint to paint, and the component's background is drawn over it too
// (seen without the child), as the border is over its kept outline, so a
// change of the component's size or of its margins must reach them: each
// change is painted over what the paints before left and must show what
// the same tree, built so from the start, shows.
TEST_F(ComponentPaintScene, TheClientRegionFollowsTheComponentsSizeAndMargins)
{
    const struct {
        const char* what;
        bool marginsKept;  // else measured at every request
        bool child;
        Cy_Rect before, after;
        const char *styleBefore, *styleAfter;
    } rows[] = {
        {"resized", true, true, Cy_Rect(10, 8, 50, 40), Cy_Rect(10, 8, 36, 30),
         "background:#3060c0;border:3px solid #e0a020", "background:#3060c0;border:3px solid #e0a020"},
        {"border widened, margins measured at every request", false, true, Cy_Rect(10, 8, 50, 40),
         Cy_Rect(10, 8, 50, 40), "background:#3060c0;border:2px solid #e0a020",
         "background:#3060c0;border:7px solid #e0a020"},
        {"moved and grown, the background alone", true, false, Cy_Rect(10, 8, 30, 24), Cy_Rect(14, 12, 60, 50),
         "background:#3060c0;border:3px solid #e0a020", "background:#3060c0;border:3px solid #e0a020"},
        {"border narrowed, the background alone", false, false, Cy_Rect(10, 8, 50, 40), Cy_Rect(10, 8, 50, 40),
         "background:#3060c0;border:7px solid #e0a020", "background:#3060c0;border:2px solid #e0a020"},
    };
    bool withChild = true;
    const auto scene = [&](bool marginsKept, const Cy_Rect& rect, const char* style,
                           const std::function<void(StyledComponent&)>& change) {
        TearDown();
        SetUp();
        Cy_ContainerCanvas* root = MakeWindow(80, 60, 0xFFC0F0D0);
        Tree tree;
        StyledComponent* form = tree.Add(root, nullptr, Cy_Rect(0, 0, 80, 60), "background:#c0f0d0");
        StyledComponent* target = tree.Add(form, rect, style);
        if (withChild)
            tree.Add(target, Cy_Rect(-5, -5, 70, 70), "background:#20a040");
        root->ResetNCSize(marginsKept ? 1 : 0);
        PaintAll();
        PaintAll();
        if (change) {
            change(*target);
            PaintAll();
        }
        return Presented();
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        withChild = row.child;
        const plat::WindowPixels fresh = scene(row.marginsKept, row.after, row.styleAfter, nullptr);
        const plat::WindowPixels changed = scene(row.marginsKept, row.before, row.styleBefore, [&](StyledComponent& c) {
            if (!(row.after == row.before))
                (void)c.canvas->MovePosition(row.after);
            if (std::string(row.styleAfter) != row.styleBefore)
                c.Style(row.styleAfter);
        });
        EXPECT_EQ(changed.bgra, fresh.bgra);
        // The border shows: the child stays inside it.
        EXPECT_EQ(PixelAt(row.after.left, row.after.top), 0xFFE0A020u);
        EXPECT_EQ(PixelAt(row.after.right - 1, row.after.bottom - 1), 0xFFE0A020u);
    }
}

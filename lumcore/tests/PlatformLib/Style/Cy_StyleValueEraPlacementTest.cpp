// The style values' era across the placement and effect values: every
// member that changes a value (Load, Init, SetDefault, a script's part
// setter, a teardown) moves the era, also when the text it is given is
// rejected; reading a value (Save, ChkDefault, getters, what drawing and
// layout work out from it) leaves the era where it was.
//
// Each row makes a value from a starting text, then runs one member. A
// member that writes after an inner change of its own (Load after its
// reset) notes its change once at its end; the rows pick texts that reach
// no other noticing member, so that each row stands on one notice.
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A placed thing in a 200 x 100 client area, keeping the pixel position
// its edges are resolved into.
class Placed final : public Cy_PositionOwner {
public:
    int GetPositionClientRect(Cy_Rect& rect) override
    {
        rect = Cy_Rect(0, 0, 200, 100);
        return 1;
    }
    Cy_Position* GetOwnedPosition() const override { return position.Get(); }
    int32_t RebuildEdgesFromPixels() override { return 0; }
    int32_t RebuildPixelsFromEdges() override { return 0; }
    int32_t MoveToPosition(const Cy_Rect&) override { return 0; }

    Cy_ObjectPtrT<Cy_Position> position{new Cy_Position};
};

struct Row {
    std::string what;
    std::function<Cy_ObjectPtr()> make;
    std::function<void(Cy_Object&)> act;
    bool moves;
};

Cy_XString X(const char* text)
{
    return Cy_XString(text);
}

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// A value of class V loaded from start (none for null), made by the row.
template <class V>
std::function<Cy_ObjectPtr()> Made(const char* start, std::function<V*()> make = [] { return new V; })
{
    return [start, make] {
        Cy_ObjectPtrT<V> value(make());
        if (start)
            value->Load(X(start));
        return Cy_ObjectPtr(value.Get());
    };
}

template <class V>
Row Moves(const char* what, const char* start, std::function<void(V&)> act,
          std::function<V*()> make = [] { return new V; })
{
    return {std::string(V::_TypeName()) + " " + what, Made<V>(start, make),
            [act](Cy_Object& value) { act(static_cast<V&>(value)); }, true};
}

template <class V>
Row Keeps(const char* what, const char* start, std::function<void(V&)> act,
          std::function<V*()> make = [] { return new V; })
{
    Row row = Moves<V>(what, start, act, make);
    row.moves = false;
    return row;
}

// What every value answers without changing: its text, its default state
// and its script parts.
void ReadAll(Cy_Object& value, std::initializer_list<const char*> parts)
{
    Cy_XString out;
    value.Save(out);
    value.Save(out, X(","));
    (void)value.ChkDefault();
    Cy_Variant part;
    for (const char* name : parts)
        value.GetProperty(X(name), part);
}

TEST(StyleValueEraPlacementTest, ChangesMoveTheEraAndReadsLeaveIt)
{
    Placed placed;
    const auto placedEdges = [&placed] { return new Cy_Position2(&placed); };
    const char* const kShadow = "outer 2,3 4 red";
    const char* const kStroke = "2 dashed red true";
    const char* const kRect = "10 20 110 220";
    const char* const kEdges = "l:10% w:50% t:0 h:10";
    const char* const kAccess = "button enable all 'Save' 'Saves' 'Press'";

    const std::vector<Row> rows = {
        // Effects. A rejected part text resets the part: a change too.
        Moves<Cy_Blur>("SetDefault", "5", [](auto& v) { v.SetDefault(); }),
        Moves<Cy_Blur>("Load", "5", [](auto& v) { v.Load(X("7")); }),
        Moves<Cy_Blur>("Init text", "5", [](auto& v) { v.Init(X("7")); }),
        Moves<Cy_Blur>("factor", "5", [](auto& v) { v.set_factor(Text("#1")); }),
        Moves<Cy_Blur>("Destroy", "5", [](auto& v) { v.Destroy(); }),
        Keeps<Cy_Blur>("reads", "5",
                       [](auto& v) {
                           ReadAll(v, {"factor"});
                           (void)v.GetFactorInt();
                       }),
        Moves<Cy_Glow>("SetDefault", "3 red", [](auto& v) { v.SetDefault(); }),
        Moves<Cy_Glow>("Load", "3 red", [](auto& v) { v.Load(X("4 blue")); }),
        Moves<Cy_Glow>("color", "3 red", [](auto& v) { v.set_color(Text("#zz")); }),
        Moves<Cy_Glow>("factor", "3 red", [](auto& v) { v.set_factor(Text("#1")); }),
        Moves<Cy_Glow>("Destroy", "3 red", [](auto& v) { v.Destroy(); }),
        Keeps<Cy_Glow>("reads", "3 red",
                       [](auto& v) {
                           ReadAll(v, {"color", "factor"});
                           (void)v.GetFactorInt();
                       }),
        Moves<Cy_Shadow>("SetDefault", kShadow, [](auto& v) { v.SetDefault(); }),
        Moves<Cy_Shadow>("Load", kShadow, [](auto& v) { v.Load(X("1,1")); }),
        Moves<Cy_Shadow>("type", kShadow, [](auto& v) { v.set_type(Text("inner")); }),
        Moves<Cy_Shadow>("color", kShadow, [](auto& v) { v.set_color(Text("#zz")); }),
        Moves<Cy_Shadow>("offset", kShadow, [](auto& v) { v.set_offset(Text("#1")); }),
        Moves<Cy_Shadow>("factor", kShadow, [](auto& v) { v.set_factor(Text("#1")); }),
        Moves<Cy_Shadow>("Destroy", kShadow, [](auto& v) { v.Destroy(); }),
        Keeps<Cy_Shadow>("reads", kShadow,
                         [](auto& v) {
                             ReadAll(v, {"type", "color", "offset", "factor"});
                             Cy_XString separator;
                             v.GetDilimiterStr(X("offset"), separator);
                             (void)(v.GetFactorInt() + v.GetOffsetX() + v.GetOffsetY());
                         }),
        Moves<Cy_Stroke>("SetDefault", kStroke, [](auto& v) { v.SetDefault(); }),
        Moves<Cy_Stroke>("Load", kStroke, [](auto& v) { v.Load(X("3 solid")); }),
        Moves<Cy_Stroke>("style", kStroke, [](auto& v) { v.set_style(Text("wavy")); }),
        Moves<Cy_Stroke>("width", kStroke, [](auto& v) { v.set_width(Text("#1")); }),
        Moves<Cy_Stroke>("color", kStroke, [](auto& v) { v.set_color(Text("#zz")); }),
        Moves<Cy_Stroke>("antialiasing", kStroke, [](auto& v) { v.set_antialiasing(Text("")); }),
        Moves<Cy_Stroke>("ClearObject", kStroke, [](auto& v) { v.ClearObject(); }),
        Moves<Cy_Stroke>("Destroy", kStroke, [](auto& v) { v.Destroy(); }),
        Keeps<Cy_Stroke>("reads", kStroke, [](auto& v) { ReadAll(v, {"style", "width", "color", "antialiasing"}); }),

        // Positions; without an owner a setter changes only the value.
        Moves<Cy_Position>("SetDefault", kRect, [](auto& v) { v.SetDefault(); }),
        Moves<Cy_Position>("Load", kRect, [](auto& v) { v.Load(X("1 2 3 4")); }),
        Moves<Cy_Position>("Init rect", kRect, [](auto& v) { v.Init(Cy_Rect(1, 2, 3, 4)); }),
        Moves<Cy_Position>("Init edges", kRect, [](auto& v) { v.Init(int64_t(1), 2, 3, 4); }),
        Moves<Cy_Position>("Init owner", kRect, [](auto& v) { v.Init(static_cast<Cy_PositionOwner*>(nullptr)); }),
        Moves<Cy_Position>("SetValueRect", kRect, [](auto& v) { v.SetValueRect(Cy_Rect(1, 2, 3, 4)); }),
        Moves<Cy_Position>("edge", kRect, [](auto& v) { v.SetProperty(X("top"), Text("#1")); }),
        Moves<Cy_Position>("style", kRect, [](auto& v) { v.set_style(Text("floating")); }),
        Moves<Cy_Position>("width", kRect, [](auto& v) { v.set_width(Cy_Variant(int32_t(5))); }),
        Moves<Cy_Position>("height", kRect, [](auto& v) { v.set_height(Cy_Variant(int32_t(5))); }),
        Moves<Cy_Position>("x", kRect, [](auto& v) { v.set_x(Cy_Variant(int32_t(5))); }),
        Moves<Cy_Position>("y", kRect, [](auto& v) { v.set_y(Cy_Variant(int32_t(5))); }),
        Moves<Cy_Position>("Destroy", kRect, [](auto& v) { v.Destroy(); }),
        Keeps<Cy_Position>("reads", kRect,
                           [](auto& v) {
                               ReadAll(v, {"style", "left", "top", "width", "height", "x", "y"});
                               (void)v.GetRect();
                               v.Init();
                               v.Init(int64_t(1), int64_t(2));
                           }),
        Moves<Cy_Position2>("SetDefault", kEdges, [](auto& v) { v.SetDefault(); }),
        Moves<Cy_Position2>("Load", kEdges, [](auto& v) { v.Load(X("l:1 w:2 t:3 h:4")); }),
        Moves<Cy_Position2>("Init owner", kEdges, [](auto& v) { v.Init(static_cast<Cy_PositionOwner*>(nullptr)); }),
        Moves<Cy_Position2>("edge", kEdges, [](auto& v) { v.SetLeft(Text("#1")); }),
        Moves<Cy_Position2>("two edges", kEdges, [](auto& v) { v.SetTopHeight(Text("#1"), Text("#2")); }),
        Moves<Cy_Position2>("style", kEdges, [](auto& v) { v.set_style(Text("floating")); }),
        Moves<Cy_Position2>(
            "to pixels in place", kEdges,
            [](auto& v) {
                Cy_Variant out;
                v.ConvToUnit(X("left"), 0, out, 1);
            },
            placedEdges),
        Moves<Cy_Position2>(
            "to percent in place", kEdges,
            [](auto& v) {
                Cy_Variant out;
                v.ConvToUnit(X("height"), 1, out, 1);
            },
            placedEdges),
        // Layout resolves the edges into the owner's pixel position.
        Moves<Cy_Position2>("RecalcRect", kEdges, [](auto& v) { v.RecalcRect(); }, placedEdges),
        Moves<Cy_Position2>("Destroy", kEdges, [](auto& v) { v.Destroy(); }),
        Keeps<Cy_Position2>(
            "reads", kEdges,
            [](auto& v) {
                ReadAll(v, {"style", "left", "top", "right", "bottom", "width", "height"});
                Cy_Variant out;
                v.GetLeft(out, 1);
                v.GetRight(out, 1);
                v.ConvToUnit(X("left"), 0, out, 0);
                v.ConvToUnit(X("top"), 1, out, 0);
                (void)v.GetUnitIndex(X("width"));
                (void)v.ResolveRect(200, 100, 1);
                v.Init();
            },
            placedEdges),

        // Alignments. A rejected word unsets its code.
        Moves<Cy_Align>("SetDefault", "right bottom", [](auto& v) { v.SetDefault(); }),
        Moves<Cy_Align>("Load", "right bottom", [](auto& v) { v.Load(X("left")); }),
        Moves<Cy_Align>("Init codes", "right bottom", [](auto& v) { v.Init(4, 1); }),
        Moves<Cy_Align>("redraw kind", "right bottom", [](auto& v) { v.SetRedrawFlag(16); }),
        Moves<Cy_Align>("halign", "right bottom", [](auto& v) { v.set_halign(Text("sideways")); }),
        Moves<Cy_Align>("valign", "right bottom", [](auto& v) { v.set_valign(Text("sideways")); }),
        Keeps<Cy_Align>("reads", "right bottom",
                        [](auto& v) {
                            ReadAll(v, {"halign", "valign"});
                            (void)v.GetValue(0, 0);
                            // The kind it has already.
                            v.SetRedrawFlag(1);
                        }),
        Moves<Cy_EditAlign>("Load", "right", [](auto& v) { v.Load(X("justify")); }),
        Moves<Cy_EditAlign>("halign", "right", [](auto& v) { v.set_halign(Text("sideways")); }),
        Keeps<Cy_EditAlign>("reads", "right", [](auto& v) { ReadAll(v, {"halign", "valign"}); }),
        Moves<Cy_ImageTextAlign>("SetDefault", "lefttext middle", [](auto& v) { v.SetDefault(); }),
        Moves<Cy_ImageTextAlign>("Load", "lefttext middle", [](auto& v) { v.Load(X("right top")); }),
        Moves<Cy_ImageTextAlign>("Init codes", "lefttext middle", [](auto& v) { v.Init(8, 2); }),
        Moves<Cy_ImageTextAlign>("halign", "lefttext middle", [](auto& v) { v.set_halign(Text("sideways")); }),
        Moves<Cy_ImageTextAlign>("valign", "lefttext middle", [](auto& v) { v.set_valign(Text("sideways")); }),
        Keeps<Cy_ImageTextAlign>("reads", "lefttext middle",
                                 [](auto& v) {
                                     ReadAll(v, {"halign", "valign"});
                                     (void)v.GetValue(4, 1);
                                 }),
        Moves<Cy_IconTextAlign>("halign", "lefttext", [](auto& v) { v.SetProperty(X("halign"), Text("right")); }),
        Moves<Cy_BkPosition>("SetDefault", "30% 70%", [](auto& v) { v.SetDefault(); }),
        Moves<Cy_BkPosition>("default across", "30% 70%", [](auto& v) { v.SetDefaultPosition1(); }),
        Moves<Cy_BkPosition>("default down", "30% 70%", [](auto& v) { v.SetDefaultPosition2(); }),
        Moves<Cy_BkPosition>("Load", "30% 70%", [](auto& v) { v.Load(X("center right")); }),
        Moves<Cy_BkPosition>("Load2", "30% 70%", [](auto& v) { v.Load2(X("bottom"), X(" ")); }),
        Moves<Cy_BkPosition>("named", "30% 70%", [](auto& v) { v.SetNamedPosition(X("left top"), 0); }),
        Moves<Cy_BkPosition>("numbers", "30% 70%", [](auto& v) { v.SetValuePosition(X("5px"), 1); }),
        Moves<Cy_BkPosition>("Init text", "30% 70%", [](auto& v) { v.Init(X("right")); }),
        Keeps<Cy_BkPosition>("reads", "30% 70%",
                             [](auto& v) {
                                 ReadAll(v, {});
                                 Cy_XString out;
                                 v.GetNamedPosition(out, 0);
                                 v.GetValuePosition(out, 1);
                                 (void)(v.GetValueAlign() + v.GetHValue(0) + v.GetVValue(0));
                             }),

        // Accessibility and effect triggers.
        Moves<Cy_Accessibility>("SetDefault", kAccess, [](auto& v) { v.SetDefault(); }),
        Moves<Cy_Accessibility>("Load", kAccess, [](auto& v) { v.Load(X("static disable 'a' 'b' 'c'")); }),
        Moves<Cy_Accessibility>("Init allow", kAccess, [](auto& v) { v.Init(1); }),
        Moves<Cy_Accessibility>("role", kAccess, [](auto& v) { v.set_role(Text("edit")); }),
        Moves<Cy_Accessibility>("enable", kAccess, [](auto& v) { v.set_enable(Text("false")); }),
        Moves<Cy_Accessibility>("label", kAccess, [](auto& v) { v.set_label(Text("x")); }),
        Moves<Cy_Accessibility>("description", kAccess, [](auto& v) { v.set_description(Text("x")); }),
        Moves<Cy_Accessibility>("action", kAccess, [](auto& v) { v.set_action(Text("x")); }),
        Moves<Cy_Accessibility>("desclevel", kAccess, [](auto& v) { v.set_desclevel(Text("most")); }),
        Keeps<Cy_Accessibility>("reads", kAccess,
                                [](auto& v) {
                                    ReadAll(v, {"role", "enable", "label", "description", "action", "desclevel"});
                                    (void)v.GetLabel();
                                    (void)v.GetDescription(1);
                                    Cy_Variant result;
                                    v.method_apply(nullptr, 0, result);
                                }),
        Moves<Cy_EffectTrigger>("SetDefault", "move 300 linear", [](auto& v) { v.SetDefault(); }),
        Moves<Cy_EffectTrigger>("Load", "move 300 linear", [](auto& v) { v.Load(X("none")); }),
        Moves<Cy_EffectTrigger>("inline", nullptr, [](auto& v) { v.ParseInlineAnimation(X("move 200 linear")); }),
        Moves<Cy_EffectTrigger>("Init object", nullptr,
                                [](auto& v) { v.Init(Cy_ObjectPtr(new Cy_MoveAnimation)); }),
        Keeps<Cy_EffectTrigger>("reads", "move 300 linear",
                                [](auto& v) {
                                    ReadAll(v, {});
                                    (void)v.GetText();
                                    (void)v.GetAnimation();
                                    // No animation: the value stays as it was.
                                    v.Init(Cy_ObjectPtr(new Cy_Blur));
                                }),
    };
    for (const Row& row : rows) {
        const Cy_ObjectPtr value = row.make();
        const uint64_t before = CyStyleValueEra();
        row.act(*value);
        EXPECT_EQ(CyStyleValueEra() != before, row.moves) << row.what;
    }
}

}  // namespace

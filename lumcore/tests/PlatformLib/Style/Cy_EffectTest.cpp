// Blur, glow, shadow and stroke values.
#include "lumcore/PlatformLib/Style/Cy_Effect.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// Records the redraw kinds and the effect re-applications, in one log.
class EffectComponent : public Cy_Component {
public:
    // Replaces the component's redraw with a log entry holding the kind number, so a test can
    // compare the exact sequence of redraws and effect calls.
    int32_t SubPropertyRedraw(int kind) override
    {
        log.push_back(std::to_string(kind));
        return 0;
    }
    int32_t ApplyCanvasStyleBlur() override { return Note("blur"); }
    int32_t ApplyCanvasStyleGlow() override { return Note("glow"); }
    int32_t ApplyCanvasStyleShadow() override { return Note("shadow"); }
    // Shared by the three effect hooks so that their names land in the same log as the redraw
    // numbers, which keeps the order between them.
    int32_t Note(const char* what)
    {
        log.emplace_back(what);
        return 0;
    }
    std::vector<std::string> log;
};

struct Case {
    const char* text;
    int32_t result;
    const char* saved;
};

// Runs the rows on a single value object, in order. A row therefore also proves that the load
// dropped the parts of the row before it: in the blur list "5 6" must save as empty although "-3"
// had just left a 0.
template <class Value>
void CheckCases(const std::vector<Case>& cases)
{
    Cy_ObjectPtrT<Value> value(new Value);
    for (const Case& c : cases) {
        EXPECT_EQ(value->Load(Cy_XString(c.text)), c.result) << c.text;
        // The old content must be replaced even when the value has nothing to save.
        Cy_XString saved("stale");
        EXPECT_EQ(value->Save(saved), 0);
        EXPECT_STREQ(saved.GetString(), c.saved) << c.text;
    }
}

TEST(EffectValueTest, BlurTakesOneFactorAndClampsNegatives)
{
    // Two words are not an error for a blur: the load returns 0 but the factor is left unset. Only
    // the empty text returns -1.
    CheckCases<Cy_Blur>({
        {"5", 0, "5"},
        {"-3", 0, "0"},
        {"5 6", 0, ""},
        {"", -1, ""},
        {"2.5px", 0, "2.5px"},
    });
    Cy_ObjectPtrT<Cy_Blur> blur(new Cy_Blur);
    blur->Load(Cy_XString("-3"));
    // The clamped factor is stored as a 32-bit integer, not as the text that was loaded.
    EXPECT_EQ(blur->GetFactor()->GetValue().GetTag(), CY_VT_INT32);
    // A factor far beyond 32 bits reads saturated, not as a wrapped or
    // undefined integer; one without a number reads as 0.
    blur->Load(Cy_XString("1.0e300"));
    EXPECT_EQ(blur->GetFactorInt(), INT32_MAX);
    // Saturation alone would give INT32_MIN; the clamp on negatives makes it 0.
    blur->Load(Cy_XString("-1.0e300"));
    EXPECT_EQ(blur->GetFactorInt(), 0);
    blur->Load(Cy_XString("NaN"));
    EXPECT_EQ(blur->GetFactorInt(), 0);
}

TEST(EffectValueTest, GlowTakesSizeAndColourInEitherOrder)
{
    // A colour without a size gets size 3, and a size without a colour gets yellow. In "7 8" the
    // second word is no colour, so yellow stays; a third word fails the load and empties the
    // value.
    CheckCases<Cy_Glow>({
        {"red", 0, "3 red"},
        {"7", 0, "7 yellow"},
        {"red 7", 0, "7 red"},
        {"7 red", 0, "7 red"},
        {"7 8", 0, "7 yellow"},
        {"7 red blue", -1, ""},
        {"", -1, ""},
    });
    Cy_ObjectPtrT<Cy_Glow> glow(new Cy_Glow);
    glow->Load(Cy_XString("red"));
    EXPECT_EQ(glow->GetFactorInt(), 3);
    // Setting the colour part directly does not go through the glow's Load, so the size is the
    // plain default 10 and not the 3 that loading "red" gives.
    glow->SetDefault();
    glow->GetColor()->Load(Cy_XString("red"));
    Cy_XString saved;
    glow->Save(saved, Cy_XString(","));
    EXPECT_STREQ(saved.GetString(), "10,red");
}

TEST(EffectValueTest, ShadowReadsOuterOffsetFactorColour)
{
    // Blanks separate the parts, and the comma belongs to the offset, so "2,2" is one word.
    // Missing parts print as outer, 1 and gray.
    CheckCases<Cy_Shadow>({
        {"2,2", 0, "outer 2,2 1 gray"},
        {"outer 2,2 3 black", 0, "outer 2,2 3 black"},
        {"2,-3 4", 0, "outer 2,-3 4 gray"},
        {"", -1, ""},
    });
    Cy_ObjectPtrT<Cy_Shadow> shadow(new Cy_Shadow);
    shadow->Load(Cy_XString("2,2"));
    EXPECT_EQ(shadow->GetType()->GetCurValue(), 1);
    EXPECT_EQ(shadow->GetFactorInt(), 1);
    EXPECT_EQ(shadow->GetOffsetX(), 2);
    EXPECT_EQ(shadow->GetOffsetY(), 2);

    // Only "outer" is a type: "inner" is read as the offset (no number in
    // it) and "2,2" as the factor.
    shadow->Load(Cy_XString("inner 2,2"));
    EXPECT_TRUE(shadow->GetOffset()->ChkDefault());
    EXPECT_FALSE(shadow->GetFactor()->ChkDefault());

    Cy_XString separator;
    shadow->GetDilimiterStr(Cy_XString("color"), separator);
    EXPECT_STREQ(separator.GetString(), ",");
}

TEST(EffectValueTest, SettersReapplyTheEffectOnTheComponent)
{
    Cy_ObjectPtrT<EffectComponent> owner(new EffectComponent);
    Cy_ObjectPtrT<Cy_Blur> blur(new Cy_Blur(owner));
    Cy_ObjectPtrT<Cy_Glow> glow(new Cy_Glow(owner));
    Cy_ObjectPtrT<Cy_Shadow> shadow(new Cy_Shadow(owner));

    EXPECT_EQ(blur->SetProperty(Cy_XString("factor"), Cy_Variant(Cy_XString("4"))), 0);
    EXPECT_EQ(glow->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("blue"))), 0);
    EXPECT_EQ(shadow->SetProperty(Cy_XString("offset"), Cy_Variant(Cy_XString("3,4"))), 0);
    // Each setter logs redraw kind 1, then its effect, then kind 1 again, which makes nine entries
    // for the three calls.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"1", "blur", "1", "1", "glow", "1", "1", "shadow", "1"}));
    EXPECT_EQ(shadow->GetOffsetY(), 4);

    owner->log.clear();
    // A refused value must leave the component alone: neither call may log a redraw or apply an
    // effect.
    EXPECT_EQ(shadow->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("inner"))), CY_STYLE_E_BADVALUE);
    EXPECT_EQ(glow->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("5"))), CY_STYLE_E_BADVALUE);
    EXPECT_TRUE(owner->log.empty());
    EXPECT_EQ(shadow->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("outer"))), 0);
    // The type asks for a redraw of kind 1024 only; the shadow is not applied again as it is for
    // the offset.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"1024"}));

    Cy_Variant part;
    EXPECT_EQ(blur->GetProperty(Cy_XString("factor"), part), 0);
    EXPECT_EQ(part.ToObject(), blur->GetFactor());
}

TEST(EffectValueTest, StrokeTakesPartsInAnyOrder)
{
    // The flag is shared between tests and the save and load test below switches it. The texts
    // expected here are those outside design mode, so the test stops if the flag was left on.
    ASSERT_FALSE(IsDesign());
    // Whatever the order read, Save writes width, style, colour, antialiasing. Width and style are
    // filled in as 1 and solid when missing, "false" is not written, and of two numbers the first
    // is kept.
    CheckCases<Cy_Stroke>({
        {"2px dashed red", 0, "2px dashed red"},
        {"red dashed 2px true", 0, "2px dashed red true"},
        {"dashed", 0, "1 dashed"},
        {"TRUE", 0, "1 solid true"},
        {"true true", 0, "1 solid true"},
        {"2 3 custom", 0, "2 custom"},
        {"1 solid blue false", 0, "1 solid blue"},
        // Two blanks make empty tokens; the width is offered them and is
        // left null, so the stroke is no longer default.
        {"  ", 0, "1 solid"},
        {"", 0, ""},
    });
    Cy_ObjectPtrT<Cy_Stroke> stroke(new Cy_Stroke);
    stroke->Load(Cy_XString("dashed"));
    // The 1 in the saved text "1 dashed" is not stored: the width itself holds null.
    EXPECT_TRUE(stroke->GetWidth()->GetValue().IsNull());
    EXPECT_EQ(stroke->GetStyle()->GetCurValue(), 2);
}

// What a stroke draws with, its unset parts as a pen takes them: width 1,
// solid, opaque black, no antialiasing.
std::string PenOf(const Cy_Stroke& stroke)
{
    // The width may be null or empty, as after loading "dashed", so both states count as unset and
    // draw as 1.
    const Cy_Variant& width = stroke.GetWidth()->GetValue();
    const int style = stroke.GetStyle()->ChkDefault() ? 1 : stroke.GetStyle()->GetCurValue();
    // The colour built from three channels is opaque, which gives 000000ff for "2px dashed".
    const Cy_Colorref color =
        stroke.GetColor()->ChkDefault() ? Cy_Colorref(0, 0, 0) : stroke.GetColor()->GetColorref();
    const Cy_Variant& antialias = stroke.GetAntialiasing()->GetValue();
    char text[64];
    std::snprintf(text, sizeof text, "%d %d %02x%02x%02x%02x %d", width.IsNull() || width.IsEmpty() ? 1 : width.ToInt32(),
                  style, color.r, color.g, color.b, color.a, !antialias.IsEmpty() && antialias.ToInt32() ? 1 : 0);
    return text;
}

// A stroke written and read back draws as it did, the old pen words
// ("dash", "dot", "null") included, and its text settles at once.
TEST(EffectValueTest, StrokeKeepsItsPenOverASaveAndALoad)
{
    struct Row {
        const char* text;
        const char* pen;  // width, style, colour, antialiasing
    };
    // Old and new words meet in one style number: "dash" is 2 like "dashed", "dot" is 5 like
    // "dotted" and "null" is 6 like "none". "none 5" keeps its width of 5 although the style is 6.
    const Row rows[] = {
        {"dash 1 #000000", "1 2 000000ff 0"},   {"solid 2 #0000ff", "2 1 0000ffff 0"},
        {"dot 3 red", "3 5 ff0000ff 0"},        {"null 1 #00ff00", "1 6 00ff00ff 0"},
        {"Dash 4 #102030", "4 2 102030ff 0"},   {"dashdotdot 2 #11223344", "2 4 11223344 0"},
        {"2px dashed", "2 2 000000ff 0"},       {"red dotted 2px true", "2 5 ff0000ff 1"},
        {"custom", "1 7 000000ff 0"},           {"none 5", "5 6 000000ff 0"},
        {"blue", "1 1 0000ffff 0"},             {"1 solid #000000 false", "1 1 000000ff 0"},
    };
    // The round trip has to hold in both modes, so each row runs once with the design flag off and
    // once with it on.
    for (const int design : {0, 1}) {
        CySetDesignMode(design);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.text) + (design ? " (design)" : ""));
            Cy_ObjectPtrT<Cy_Stroke> first(new Cy_Stroke);
            ASSERT_EQ(first->Load(Cy_XString(row.text)), 0);
            EXPECT_EQ(PenOf(*first), row.pen);
            Cy_XString saved;
            ASSERT_EQ(first->Save(saved), 0);
            // An unset part must not leak into the text as the word "undefined".
            EXPECT_EQ(std::string(saved.GetString()).find("undefined"), std::string::npos) << saved.GetString();
            Cy_ObjectPtrT<Cy_Stroke> second(new Cy_Stroke);
            ASSERT_EQ(second->Load(saved), 0);
            // The pen is compared and not the source text, because saving may reorder or respell
            // the words: "dash 1 #000000" starts with its style, while Save writes the width
            // first.
            EXPECT_EQ(PenOf(*second), row.pen) << saved.GetString();
            Cy_XString again;
            ASSERT_EQ(second->Save(again), 0);
            // One save is enough to reach the final form; a second load and save must not change
            // the text any further.
            EXPECT_STREQ(again.GetString(), saved.GetString());
        }
    }
    // Puts the shared flag back, since other tests expect it off.
    CySetDesignMode(0);
}

TEST(EffectValueTest, NumberNarrowingIsDefined)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Converting a NaN or an out-of-range double to an integer is undefined in C++, so these
    // results come from explicit checks: NaN gives 0, the rest stop at the nearest limit, and
    // fractions are cut towards zero (-2.9 gives -2).
    EXPECT_EQ(CySaturateInt32(nan), 0);
    EXPECT_EQ(CySaturateInt32(1e300), INT32_MAX);
    EXPECT_EQ(CySaturateInt32(-1e300), INT32_MIN);
    EXPECT_EQ(CySaturateInt32(-inf), INT32_MIN);
    EXPECT_EQ(CySaturateInt32(-2.9), -2);
    // Integers saturate as well: 2 to the power of 40 does not wrap to its low 32 bits, which
    // would be 0.
    EXPECT_EQ(CySaturateInt32(int64_t(1) << 40), INT32_MAX);
    // The result is the largest finite float, not infinity.
    EXPECT_EQ(CySaturateFloat(1e300), std::numeric_limits<float>::max());
    EXPECT_EQ(CySaturateFloat(nan), 0.0f);
    EXPECT_EQ(CySaturateFloat(1.5), 1.5f);
}

}  // namespace

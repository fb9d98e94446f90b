// The script classes Brush, Pen and Gradation: their class objects'
// constants, the keyword-driven style properties, the methods with their
// exact result codes, and a brush keeping its gradation alive.
#include "lumpaint/PlatformLib/GraphicValue/Cy_BrushObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GradientObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_PenObject.h"

#include "GraphicScriptHost.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Drives Brush, Pen and Gradation through script text run by GraphicScriptHost, then looks at the
// C++ objects behind the script variables. A test that keeps one host finds a variable declared in
// one Eval again in the next, so later checks build on the state that earlier ones left. A wrong
// argument count fails the run and Eval returns the code as text, while a wrong argument class
// lets the run finish with a refusing result and leaves its code in host.reports. One test goes
// without a host and calls CallMethod itself, so that it decides which references exist.
constexpr int32_t kWrongClass = 0x05000001;

// Gives null for an unknown name and for a variable of another class; the IsInstanceOf check must
// come before the static_cast, which checks nothing itself. The pointer is raw and holds no
// reference, so it is good only while the script variable or another owner keeps the object.
template <class Class>
Class* Variable(GraphicScriptHost& host, const char* name)
{
    Cy_Variant value;
    if (host.GetVariable(Cy_XString(name), value, 0) != 0)
        return nullptr;
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(Class::_TypeCode()) ? static_cast<Class*>(object) : nullptr;
}

// Copies the pattern out of the pen, so one EXPECT_EQ compares the length and the entries
// together.
std::vector<int32_t> Dashes(const Cy_Pen& pen)
{
    return std::vector<int32_t>(pen.GetDashPattern(), pen.GetDashPattern() + pen.GetDashCount());
}

}  // namespace

TEST(Cy_GraphicScriptObjectTest, ClassObjectsAndConstants)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.ClassObject("Brush"), Cy_BrushObject::GetClassObject());
    EXPECT_EQ(host.ClassObject("Pen"), Cy_PenObject::GetClassObject());
    EXPECT_EQ(host.ClassObject("Gradation"), Cy_GradientObject::GetClassObject());

    struct Case {
        const char* expression;
        const char* value;
    };
    const Case cases[] = {
        {"Brush.SOLID_BRUSH", "1"},    {"Brush.GRADATION_BRUSH", "3"}, {"Brush.NULL_BRUSH", "5"},
        {"Gradation.LINEAR", "1"},     {"Gradation.RADIAL", "2"},      {"Pen.SOLID_PEN", "1"},
        {"Pen.DASH_PEN", "2"},         {"Pen.DASHDOT_PEN", "3"},       {"Pen.DASHDOTDOT_PEN", "4"},
        {"Pen.DOT_PEN", "5"},          {"Pen.NULL_PEN", "6"},          {"Pen.BEVEL_JOIN", "2"},
        {"Pen.MITER_JOIN", "0"},       {"Pen.ROUND_JOIN", "1"},        {"Pen.FLAT_CAP", "0"},
        {"Pen.ROUND_CAP", "2"},        {"Pen.SQUARE_CAP", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host.Eval(c.expression), c.value) << c.expression;
    // Assigning to a constant fails the whole run with its own code; the next Eval on the same
    // host works normally.
    EXPECT_EQ(host.Eval("Brush.NULL_BRUSH = 1"), "<code 0x85000114>");
    EXPECT_EQ(host.Eval("Pen.DOT_PEN"), "5");

    // Each class object makes its own kind with the drawing defaults.
    EXPECT_EQ(host.Eval("var b = new Brush(); var p = new Pen(); var g = new Gradation();"
                        "'' + b.style + b.antialiasing + p.width + p.style + p.join + p.cap + p.antialiasing"
                        " + p.miterjoinlimit + g.style"),
              "1true1120true11");
    // The text above splits into brush style 1 and antialiasing true, then pen width 1, style 1,
    // join 2 (BEVEL_JOIN), cap 0 (FLAT_CAP), antialiasing true and miter limit 1, and last
    // gradation style 1.
    ASSERT_NE(Variable<Cy_BrushObject>(host, "b"), nullptr);
    EXPECT_EQ(Variable<Cy_BrushObject>(host, "b")->brush.GetColor().GetValue(), 0xFF000000u);
    // An instance refers back to the very class object the registry hands out, not to an equal
    // one.
    EXPECT_EQ(Variable<Cy_BrushObject>(host, "b")->GetClassObjectBase(), host.ClassObject("Brush"));
    ASSERT_NE(Variable<Cy_PenObject>(host, "p"), nullptr);
    ASSERT_NE(Variable<Cy_GradientObject>(host, "g"), nullptr);
    // A clone of a class object still makes instances.
    Cy_ObjectPtrT<Cy_ClassObjectBase> clone(Cy_GradientObject::GetClassObject()->GetCloneObj());
    ASSERT_NE(clone.Get(), nullptr);
    Cy_ObjectPtr made(clone->CreateInstanceObject());
    ASSERT_NE(made.Get(), nullptr);
    EXPECT_EQ(made->IsInstanceOf(Cy_GradientObject::_TypeCode()), 1);
}

TEST(Cy_GraphicScriptObjectTest, StyleKeywords)
{
    // The value is script source, quotes included, so 4 is assigned as a number and '2' as a text.
    struct Case {
        const char* object;
        const char* value;
        const char* style;
    };
    // An unknown keyword is no error: Brush and Pen fall back to 1, Gradation to 0, and nothing is
    // reported. A number goes to Brush and Pen as it is, but the text '2' counts as an unknown
    // keyword for Gradation and gives 0, not RADIAL.
    const Case cases[] = {
        {"Brush", "'gradient'", "3"}, {"Brush", "'null'", "5"},       {"Brush", "'bogus'", "1"},
        {"Brush", "4", "4"},          {"Pen", "'dot'", "5"},          {"Pen", "'dashdotdot'", "4"},
        {"Pen", "'bogus'", "1"},      {"Pen", "4", "4"},              {"Gradation", "'conical'", "3"},
        {"Gradation", "'radial'", "2"}, {"Gradation", "'bogus'", "0"}, {"Gradation", "'2'", "0"},
    };
    GraphicScriptHost host;
    // Each round declares o again with a new object, so no style is carried over from the case
    // before.
    for (const Case& c : cases)
        EXPECT_EQ(host.Eval(std::string("var o = new ") + c.object + "(); o.style = " + c.value + "; o.style"),
                  c.style)
            << c.object << " " << c.value;
    EXPECT_TRUE(host.reports.empty());
}

TEST(Cy_GraphicScriptObjectTest, PenDashPattern)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.Eval("var p = new Pen(); p.width = 3; p.style = 'dot'; p.style"), "5");
    Cy_PenObject* pen = Variable<Cy_PenObject>(host, "p");
    ASSERT_NE(pen, nullptr);
    // The pattern is in multiples of the pen width: a dotted pen of width 3 has one width on and
    // one width off.
    EXPECT_EQ(Dashes(pen->pen), (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(host.Eval("p.style = 4; p.width = 2; p.width"), "2");
    // The width was changed after the style, so this also shows that a new width rebuilds the
    // pattern. At width 2 the first entry is 3 * 2 = 6 and the other seven are 1 * 2 = 2, together
    // 6 + 14 = 20.
    EXPECT_EQ(Dashes(pen->pen), (std::vector<int32_t>{6, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(pen->pen.GetDashTotal(), 20);
    // Join and cap are stored as given and leave the pattern alone.
    EXPECT_EQ(host.Eval("p.join = 7; p.cap = -1; p.miterjoinlimit = 9; p.antialiasing = 0;"
                        "'' + p.join + ',' + p.cap + ',' + p.miterjoinlimit + ',' + p.antialiasing"),
              "7,-1,9,false");
    EXPECT_EQ(Dashes(pen->pen).size(), 8u);
    EXPECT_TRUE(host.reports.empty());
}

TEST(Cy_GraphicScriptObjectTest, SetColorOfBrushAndPen)
{
    // The same arguments go to both objects, but a brush answers with a number and a pen with a
    // boolean, hence two result texts. The colour is compared as 0xAARRGGBB.
    struct Case {
        const char* args;
        const char* brushResult;
        const char* penResult;
        uint32_t argb;
        bool warned;
    };
    // Both start from 0x04010203, so "unchanged" shows.
    const Case cases[] = {
        {"255, 0, 0", "1", "true", 0xFFFF0000, false},
        {"0, 0, 255, 128", "1", "true", 0x800000FF, false},
        {"256, 257, -1", "1", "true", 0xFF0001FF, false},
        {"c", "1", "true", 0x80102030, false},
        {"'#ff0000'", "0", "false", 0x04010203, true},  // a colour text is no colour object
        {"null", "0", "false", 0x04010203, true},
        {"new Point()", "0", "false", 0x04010203, true},
        {"", "<code 0x8500012b>", "<code 0x8500012b>", 0x04010203, false},
        {"1, 2", "<code 0x8500012b>", "<code 0x8500012b>", 0x04010203, false},
        {"1, 2, 3, 4, 5", "<code 0x8500012b>", "<code 0x8500012b>", 0x04010203, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        GraphicScriptHost host;
        // A new host for each case starts with an empty report list. The expected "true" is the
        // result of the last call, the pen's setColor.
        ASSERT_EQ(host.Eval("var c = new Color(); c.setColor(16, 32, 48, 128);"
                            "var b = new Brush(); b.setColor(1, 2, 3, 4); var p = new Pen(); p.setColor(1, 2, 3, 4)"),
                  "true");
        EXPECT_EQ(host.Eval(std::string("b.setColor(") + c.args + ")"), c.brushResult);
        EXPECT_EQ(host.Eval(std::string("p.setColor(") + c.args + ")"), c.penResult);
        EXPECT_EQ(Variable<Cy_BrushObject>(host, "b")->brush.GetColor().GetValue(), c.argb);
        EXPECT_EQ(Variable<Cy_PenObject>(host, "p")->pen.GetColor().GetValue(), c.argb);
        if (c.warned) {
            // The emptiness check has to come first: the next line builds its expected list from
            // the size of reports, so an empty list would match it.
            ASSERT_FALSE(host.reports.empty());
            EXPECT_EQ(host.reports, std::vector<int32_t>(host.reports.size(), kWrongClass));
        } else if (c.brushResult[0] != '<') {
            // Cases whose run fails with a code are left out here, because their reports are not
            // part of what this test pins down.
            EXPECT_TRUE(host.reports.empty());
        }
    }
}

TEST(Cy_GraphicScriptObjectTest, BrushProperties)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.Eval("var b = new Brush(); b.antialiasing = 0; b.antialiasing"), "false");
    EXPECT_EQ(host.Eval("b.antialiasing = 2; b.antialiasing"), "true");
    // Scripts read antialiasing as a boolean, but the brush keeps the number it was given.
    EXPECT_EQ(Variable<Cy_BrushObject>(host, "b")->brush.GetAntiAliasing(), 2);
}

TEST(Cy_GraphicScriptObjectTest, BrushSetGradation)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.Eval("var b = new Brush(); var g = new Gradation(); b.setGradation(g)"), "1");
    Cy_BrushObject* brush = Variable<Cy_BrushObject>(host, "b");
    Cy_GradientObject* gradation = Variable<Cy_GradientObject>(host, "g");
    ASSERT_NE(brush, nullptr);
    ASSERT_NE(gradation, nullptr);
    // The addresses are equal, so the brush points at the gradient inside the script object and
    // has no copy. Later changes to the gradation therefore reach the brush, and the object must
    // live as long as the brush uses it.
    EXPECT_EQ(brush->brush.GetGradient(), &gradation->gradient);
    EXPECT_EQ(brush->brush.GetStyle(), CY_BS_SOLID);  // the style is the script's to set

    // Refusals leave the brush on its gradation.
    EXPECT_EQ(host.Eval("'' + b.setGradation(new Color()) + b.setGradation(null)"), "00");
    EXPECT_EQ(host.reports, std::vector<int32_t>(host.reports.size(), kWrongClass));
    EXPECT_FALSE(host.reports.empty());
    // A missing argument fails the run, unlike an argument of the wrong class, which gives 0 and
    // lets the script go on.
    EXPECT_EQ(host.Eval("b.setGradation()"), "<code 0x8500012b>");
    EXPECT_EQ(brush->brush.GetGradient(), &gradation->gradient);
}

TEST(Cy_GraphicScriptObjectTest, BrushKeepsItsGradationAlive)
{
    Cy_ObjectPtr brushObject(Cy_BrushObject::GetClassObject()->CreateInstanceObject());
    Cy_ObjectPtr gradationObject(Cy_GradientObject::GetClassObject()->CreateInstanceObject());
    ASSERT_NE(brushObject.Get(), nullptr);
    ASSERT_NE(gradationObject.Get(), nullptr);
    auto* brush = static_cast<Cy_BrushObject*>(brushObject.Get());
    // A new gradation has style 1, LINEAR, so the radial type marks this gradient when it is read
    // back through the brush.
    static_cast<Cy_GradientObject*>(gradationObject.Get())->gradient.SetType(CY_GT_RADIAL);

    Cy_Variant argument;
    argument.SetObject(gradationObject.Get(), 0);
    Cy_Variant result;
    ASSERT_EQ(brushObject->CallMethod(Cy_XString("setGradation"), &argument, 1, result), 0);
    // The variant refers to the gradation too. Unless it is cleared, it could keep the object
    // alive and the checks below would prove nothing about the brush.
    argument.Clear();
    // The script's last reference goes; the gradient the brush draws with
    // must not go with it.
    gradationObject.Release();
    ASSERT_NE(brush->brush.GetGradient(), nullptr);
    EXPECT_EQ(brush->brush.GetGradient()->GetType(), CY_GT_RADIAL);

    // A later gradation takes over; the first one is let go.
    Cy_ObjectPtr second(Cy_GradientObject::GetClassObject()->CreateInstanceObject());
    argument.SetObject(second.Get(), 0);
    ASSERT_EQ(brushObject->CallMethod(Cy_XString("setGradation"), &argument, 1, result), 0);
    argument.Clear();
    EXPECT_EQ(brush->brush.GetGradient(), &static_cast<Cy_GradientObject*>(second.Get())->gradient);
    // One reference is held by the local pointer and one by the brush; the argument was cleared
    // above and no longer counts.
    EXPECT_EQ(second->GetRefCount(), 2);
}

TEST(Cy_GraphicScriptObjectTest, GradationPegs)
{
    GraphicScriptHost host;
    // addPeg returns the index where the peg went in. 150 is clamped to 100 and goes in at 0, -5
    // is clamped to 0 and goes in before it, again at 0, then the two pegs at 30 go in at 1 and 2.
    EXPECT_EQ(host.Eval("var g = new Gradation(); var red = new Color(); red.setColor('red');"
                        "var green = new Color(); green.setColor('green');"
                        "'' + g.addPeg(150, red) + g.addPeg(-5, green) + g.addPeg(30, red) + g.addPeg(30, green)"),
              "0012");
    Cy_GradientObject* gradation = Variable<Cy_GradientObject>(host, "g");
    ASSERT_NE(gradation, nullptr);
    const Cy_Gradient& gradient = gradation->gradient;
    ASSERT_EQ(gradient.GetPegCount(), 4);
    // Positions are stored as fractions, so 30 becomes 0.3. Pegs at the same position stay in the
    // order they were added, red before green here.
    const float positions[] = {0.0f, 0.3f, 0.3f, 1.0f};
    const uint32_t colors[] = {0xFF008000, 0xFFFF0000, 0xFF008000, 0xFFFF0000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gradient.GetPeg(i)->position, positions[i]) << i;
        EXPECT_EQ(gradient.GetPeg(i)->color.GetValue(), colors[i]) << i;
    }
    EXPECT_TRUE(host.reports.empty());

    // A colour that is no colour object: result -1, nothing added.
    EXPECT_EQ(host.Eval("g.addPeg(50, 'red')"), "-1");
    EXPECT_EQ(host.reports, std::vector<int32_t>{kWrongClass});
    EXPECT_EQ(host.Eval("g.addPeg(50)"), "<code 0x8500012b>");
    EXPECT_EQ(gradient.GetPegCount(), 4);

    // deletePeg clamps the same way and removes the first peg there.
    EXPECT_EQ(host.Eval("'' + g.deletePeg(30) + g.deletePeg(200) + g.deletePeg(31)"), "110");
    // In "110" the first 1 is the red peg at 30, the second the peg at the end, reached because
    // 200 is clamped to 100, and the 0 says that no peg sits at 31.
    ASSERT_EQ(gradient.GetPegCount(), 2);
    // Green at index 1 shows that, of the two pegs at 30, the one added first was removed.
    EXPECT_EQ(gradient.GetPeg(1)->color.GetValue(), 0xFF008000u);
    EXPECT_EQ(host.Eval("g.deletePeg()"), "<code 0x8500012b>");
    // The result is the number of pegs removed: the two that were left, then none.
    EXPECT_EQ(host.Eval("'' + g.deleteAllPeg() + g.deleteAllPeg()"), "20");
}

TEST(Cy_GraphicScriptObjectTest, GradationStartEndPoint)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.Eval("var g = new Gradation(); var a = new Point(); a.x = 1; a.y = 2; var b = new Point();"
                        "b.x = 30; b.y = 40; var c1 = new Color(); c1.setColor(1, 2, 3);"
                        "var c2 = new Color(); c2.setColor(4, 5, 6, 7); g.setStartEndPoint(a, c1, b, c2)"),
              "1");
    // This refers into the object that the variable g keeps, so the checks below see the effect of
    // later script calls without fetching it again.
    const Cy_Gradient& gradient = Variable<Cy_GradientObject>(host, "g")->gradient;
    EXPECT_EQ(gradient.GetStartPoint(), Cy_Point(1, 2));
    EXPECT_EQ(gradient.GetEndPoint(), Cy_Point(30, 40));
    EXPECT_EQ(gradient.GetStartColor().GetValue(), 0xFF010203u);
    EXPECT_EQ(gradient.GetEndColor().GetValue(), 0x07040506u);

    // A wrong class stops the method where it stands: what came before it
    // is applied.
    EXPECT_EQ(host.Eval("g.setStartEndPoint(b, c2, c1, c1)"), "0");
    EXPECT_EQ(host.reports, std::vector<int32_t>{kWrongClass});
    // The arguments are taken in order: b sets the start point to 30,40 and c2 the start colour,
    // then c1 is refused as an end point. The end point already equalled b, so it is the end
    // colour, still c2's and not c1's 0xFF010203, that shows the method stopped.
    EXPECT_EQ(gradient.GetStartPoint(), Cy_Point(30, 40));
    EXPECT_EQ(gradient.GetStartColor().GetValue(), 0x07040506u);
    EXPECT_EQ(gradient.GetEndPoint(), Cy_Point(30, 40));
    EXPECT_EQ(gradient.GetEndColor().GetValue(), 0x07040506u);
    EXPECT_EQ(host.Eval("g.setStartEndPoint(a, c1, b)"), "<code 0x8500012b>");
    // The count is checked before any argument is applied, else the start point would now be 1,2.
    EXPECT_EQ(gradient.GetStartPoint(), Cy_Point(30, 40));

    // As a plain value a gradation gives nothing.
    Cy_Variant value(int32_t(17));
    // The call answers 1 but does not write to the variant; the 17 put in beforehand makes that
    // visible.
    EXPECT_EQ(Variable<Cy_GradientObject>(host, "g")->ConvToValue(value), 1);
    EXPECT_EQ(value.ToInt32(), 17);
}

// The script classes Color, Point, Rect, Size and Font: their registration,
// the layout other code reads, properties and methods as scripts see them,
// with the exact result codes.
#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_FontObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"

#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "GraphicScriptHost.h"

#include <cstddef>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// Checks the value classes from three sides: the registration table, the C++ objects, and scripts
// run through GraphicScriptHost. The script tests evaluate a text, compare its result, and then
// often fetch the variable with GetVariable to see what the object really holds. Within a test the
// host keeps its variables, so the order of the Eval calls matters. A refused value or argument
// leaves kWrongClass in host.reports and the script goes on, while a wrong argument count ends the
// run with kWrongCount.
constexpr int32_t kWrongCount = int32_t(0x8500012Bu);
constexpr int32_t kWrongClass = 0x05000001;

// Null for a value that holds no object or one of another class, so the cast is made only after
// the type check. The pointer holds no reference; the variant or a script variable has to keep the
// object.
template <class Class>
Class* ObjectOf(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(Class::_TypeCode()) ? static_cast<Class*>(object) : nullptr;
}

// The object's own conversion to a plain value, as text. It must answer 1, which means the object
// takes part in the conversion.
std::string TextOf(const Cy_Object& object)
{
    Cy_Variant value;
    EXPECT_EQ(object.ConvToValue(value), 1);
    return value.ToString().GetString();
}

}  // namespace

TEST(Cy_GraphicValueObjectTest, RegisteredUnderTheirScriptNames)
{
    // The class object is compared by address, since the table and the host's registry must both
    // hand out this same one.
    struct Row {
        const char* name;
        Cy_ClassObjectBase* classObject;
        int32_t status, group;
    };
    const Row rows[] = {
        {"Color", Cy_ColorObject::GetClassObject(), 0, 12},
        {"Point", Cy_PointObject::GetClassObject(), 17, 12},
        {"Rect", Cy_RectObject::GetClassObject(), 17, 13},
        {"Size", Cy_SizeObject::GetClassObject(), 17, 13},
        {"Font", Cy_FontObject::GetClassObject(), 0, 12},
    };
    const Cy_InnerClassExports& table = CyPlatformInnerClasses();
    GraphicScriptHost host;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int32_t index = 0;
        while (index < table.getCount() && std::strcmp(table.getName(index), row.name) != 0)
            ++index;
        // The search stops at getCount() when the name is missing, so this must end the test
        // before the index is used on the table.
        ASSERT_LT(index, table.getCount());
        EXPECT_EQ(table.create(index), row.classObject);
        EXPECT_EQ(table.getStatus(index), row.status);
        EXPECT_EQ(table.getGroup(index), row.group);

        ASSERT_EQ(host.ClassObject(row.name), row.classObject);
        Cy_ObjectPtr instance(row.classObject->CreateInstanceObject());
        ASSERT_NE(instance.Get(), nullptr);
        EXPECT_EQ(instance->GetClassObjectBase(), row.classObject);
        // The type name is compared with the class object's own name and not with the script name
        // in the row, so the two names are free to differ.
        EXPECT_STREQ(instance->GetTypeName(), row.classObject->GetClassName());
        EXPECT_EQ(instance->IsInstanceOf(instance->GetTypeName()), 1);
        // A clone of the class object makes the same kind of instance.
        Cy_ObjectPtrT<Cy_ClassObjectBase> clone(row.classObject->GetCloneObj());
        ASSERT_NE(clone.Get(), nullptr);
        Cy_ObjectPtr cloned(clone->CreateInstanceObject());
        EXPECT_STREQ(cloned->GetTypeName(), row.classObject->GetClassName());
    }
}

TEST(Cy_GraphicValueObjectTest, LayoutReadByOtherCode)
{
    // The class-object reference comes right after the object, the values
    // right after it.
    const ptrdiff_t head = ptrdiff_t(sizeof(Cy_Object) + sizeof(Cy_ClassObjectBasePtr));
    // Byte distance of a field from the start of the Cy_Object part, which is where the expected
    // offsets count from.
    auto at = [](const Cy_Object* object, const void* field) {
        return static_cast<const char*>(field) - reinterpret_cast<const char*>(object);
    };
    // These objects are made with new and not through their class objects, which is why the
    // class-object reference is still null below.
    Cy_ObjectPtrT<Cy_PointObject> point(new Cy_PointObject);
    Cy_ObjectPtrT<Cy_RectObject> rect(new Cy_RectObject);
    Cy_ObjectPtrT<Cy_SizeObject> size(new Cy_SizeObject);
    Cy_ObjectPtrT<Cy_ColorObject> color(new Cy_ColorObject);
    Cy_ObjectPtrT<Cy_FontObject> font(new Cy_FontObject);
    EXPECT_EQ(at(color, &color->color), head);
    EXPECT_EQ(at(point, &point->point), head);
    EXPECT_EQ(at(rect, &rect->rect), head);
    EXPECT_EQ(at(size, &size->size), head);
    EXPECT_EQ(at(font, &font->font), head);
    // The colour reference follows the font values directly; a member put between them, or padding
    // there, would break this offset.
    EXPECT_EQ(at(font, &font->color), head + ptrdiff_t(sizeof(Cy_VGFontInfo)));

    // New instances: opaque black, zero geometry, an empty font.
    EXPECT_EQ(color->color.GetValue(), 0xFF000000u);
    EXPECT_EQ(color->GetClassObjectBase(), nullptr);
    EXPECT_EQ(rect->rect, Cy_Rect());
    EXPECT_TRUE(font->font.faceName.IsEmpty());
    EXPECT_EQ(font->font.size, 0);
    EXPECT_EQ(font->font.style, 0u);
    EXPECT_TRUE(font->color.IsNull());
}

TEST(Cy_GraphicValueObjectTest, ColorSetColor)
{
    // The args are script source placed between the parentheses of the call. The argb is what the
    // colour holds afterwards, also when the call was refused or the run failed.
    struct Case {
        const char* args;
        const char* result;  // setColor's result, or the failed run
        uint32_t argb;
    };
    // Every case starts from 0x04010203, so "unchanged" shows.
    const Case cases[] = {
        {"255, 128, 0", "1", 0xFFFF8000},
        {"1, 2, 3, 4", "1", 0x04010203},
        {"0, 0, 255, 128", "1", 0x800000FF},
        {"300, -1, 256", "1", 0xFF2CFF00},  // low bytes
        {"'#ff8000'", "1", 0xFFFF8000},
        {"'#FF800080'", "1", 0x80FF8000},
        {"'#GG0000'", "1", 0xFF100000},  // digits are not checked: 'G' counts 16
        {"'#FF80'", "0", 0x04010203},
        {"'red'", "1", 0xFFFF0000},
        {"'Red'", "0", 0x04010203},
        {"'transparent'", "1", 0x00000000},
        // A system colour name takes the scheme's colour, never the
        // system colour index.
        {"'HIGHLIGHT'", "1", 0xFF0078D7},
        {"'BTNFACE'", "1", 0xFFF0F0F0},
        {"'user2'", "1", 0xFF000000},
        {"'nothing'", "0", 0x04010203},
        {"", "<code 0x8500012b>", 0x04010203},
        {"1, 2", "<code 0x8500012b>", 0x04010203},
        {"1, 2, 3, 4, 5", "<code 0x8500012b>", 0x04010203},
    };
    // Numbers keep their low byte: 300 - 256 = 44 = 0x2C, -1 gives FF and 256 gives 00. A text of
    // eight digits has alpha last, so '#FF800080' becomes 0x80FF8000. 'GG' counts as 16 * 16 + 16
    // = 272, whose low byte is 0x10. Colour names must match in case, and '#FF80' is refused for
    // its length.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        GraphicScriptHost host;
        EXPECT_EQ(host.Eval("var c = new Color(); c.setColor(1, 2, 3, 4); var r = c.setColor(" + std::string(c.args)
                            + "); r"),
                  c.result);
        // The variable c outlives a failed run, so the colour can be checked after a wrong
        // argument count as well.
        Cy_Variant c_value;
        ASSERT_EQ(host.GetVariable(Cy_XString("c"), c_value, 0), 0);
        Cy_ColorObject* color = ObjectOf<Cy_ColorObject>(c_value);
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(color->color.GetValue(), c.argb);
    }
}

TEST(Cy_GraphicValueObjectTest, ColorProperties)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.Eval("var c = new Color(); '' + c.r + ',' + c.g + ',' + c.b + ',' + c.a"), "0,0,0,255");
    // Channels are cut to their low byte like the arguments of setColor, so 300 reads back as 44
    // and -1 as 255. Number texts are converted, and alpha 0 does not disturb the other channels.
    EXPECT_EQ(host.Eval("c.r = 300; c.g = '18'; c.b = -1; c.a = 0; '' + c.r + ',' + c.g + ',' + c.b + ',' + c.a"),
              "44,18,255,0");
    EXPECT_TRUE(host.reports.empty());
}

TEST(Cy_GraphicValueObjectTest, GeometryProperties)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.Eval("var p = new Point(); p.x = 3; p.y = '4'; '' + p.x + ',' + p.y"), "3,4");
    EXPECT_EQ(host.Eval("var s = new Size(); s.cx = 7; s.cy = -2; '' + s.cx + ',' + s.cy"), "7,-2");
    // Width and height move the far edges and read them back as
    // differences, negative ones included.
    EXPECT_EQ(host.Eval("var r = new Rect(); r.left = 10; r.top = 20; r.width = 50; r.height = 5;"
                        "'' + r.right + ',' + r.bottom + ',' + r.width + ',' + r.height"),
              "60,25,50,5");
    // Left is still 10, so moving the right edge to 5 gives 5 - 10 = -5; the edges are not
    // swapped.
    EXPECT_EQ(host.Eval("r.right = 5; r.width"), "-5");

    Cy_Variant value;
    ASSERT_EQ(host.GetVariable(Cy_XString("p"), value, 0), 0);
    EXPECT_EQ(TextOf(*value.ToObject()), "3,4");
    ASSERT_EQ(host.GetVariable(Cy_XString("s"), value, 0), 0);
    EXPECT_EQ(TextOf(*value.ToObject()), "7,-2");
    Cy_ObjectPtrT<Cy_RectObject> rect(new Cy_RectObject(Cy_Rect(1, 2, 3, 4)));
    EXPECT_EQ(TextOf(*rect), "1,2,3,4");
    EXPECT_TRUE(host.reports.empty());
}

TEST(Cy_GraphicValueObjectTest, FontProperties)
{
    GraphicScriptHost host;
    // Between the bars stand an empty name, size 0, bold off and no colour object.
    EXPECT_EQ(host.Eval("var f = new Font(); '' + f.name + '|' + f.size + '|' + f.bold + '|' + f.color"),
              "|0|false|null");
    // A style bit is set only by a value that converts to 1.
    struct Case {
        const char* name;
        uint32_t bit;
    };
    const Case bits[] = {{"bold", 1}, {"italic", 2}, {"strike", 4}, {"underline", 8}, {"antialias", 16}};
    Cy_Variant value;
    for (const Case& c : bits) {
        SCOPED_TRACE(c.name);
        const std::string p = std::string("f.") + c.name;
        EXPECT_EQ(host.Eval(p + " = true; " + p), "true");
        ASSERT_EQ(host.GetVariable(Cy_XString("f"), value, 0), 0);
        // The whole style word is compared, not one masked bit. That works because each round ends
        // by setting its property to 0, so no bit is left over from the round before.
        EXPECT_EQ(ObjectOf<Cy_FontObject>(value)->font.style, c.bit);
        // 2 is not taken as true: it clears the bit that the line above had set. The text '1'
        // converts to 1 and sets it again.
        EXPECT_EQ(host.Eval(p + " = 2; " + p), "false");
        EXPECT_EQ(host.Eval(p + " = '1'; " + p), "true");
        EXPECT_EQ(host.Eval(p + " = 0; " + p), "false");
    }
    EXPECT_EQ(host.Eval("f.name = 'Sans'; f.size = '12'; f.name + f.size"), "Sans12");
    EXPECT_TRUE(host.reports.empty());

    // The colour is shared: a later change of the colour object shows.
    EXPECT_EQ(host.Eval("var c = new Color(); f.color = c; c.r = 9; f.color.r"), "9");
    // Anything but a colour object is refused and the colour stays.
    EXPECT_EQ(host.Eval("f.color = new Point(); f.color = 5; f.color === c"), "true");
    // This must hold before the next comparison, which takes its length from reports and would
    // accept an empty list.
    ASSERT_FALSE(host.reports.empty());
    EXPECT_EQ(host.reports, std::vector<int32_t>(host.reports.size(), kWrongClass));
    ASSERT_EQ(host.GetVariable(Cy_XString("f"), value, 0), 0);
    // Called directly, SetProperty returns the refusal as its result; in a script the same
    // assignment is reported and the run goes on.
    EXPECT_EQ(value.ToObject()->SetProperty(Cy_XString("color"), Cy_Variant(int32_t(5))), kWrongClass);
}

TEST(Cy_GraphicValueObjectTest, FontSetFont)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.Eval("var f = new Font(); var c = new Color(); f.setFont('Sans', 12, c)"), "1");
    EXPECT_EQ(host.Eval("f.setFont('Serif', '9')"), "1");
    Cy_Variant value;
    ASSERT_EQ(host.GetVariable(Cy_XString("f"), value, 0), 0);
    // The pointer stays good when value is reused for c below, because the script variable f still
    // holds the font.
    Cy_FontObject* font = ObjectOf<Cy_FontObject>(value);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->font.faceName.GetString(), "Serif");
    EXPECT_EQ(font->font.size, 9);
    // Without a colour the font keeps the one it had.
    ASSERT_EQ(host.GetVariable(Cy_XString("c"), value, 0), 0);
    // The font holds the very object that c names, not an equal colour, and the second setFont
    // with two arguments did not drop it.
    EXPECT_EQ(font->color.Get(), ObjectOf<Cy_ColorObject>(value));
    EXPECT_TRUE(host.reports.empty());

    // A third argument of another class: name and size are taken first.
    EXPECT_EQ(host.Eval("f.setFont('Mono', 20, 'red')"), "0");
    EXPECT_EQ(host.reports, std::vector<int32_t>{kWrongClass});
    EXPECT_STREQ(font->font.faceName.GetString(), "Mono");
    EXPECT_EQ(font->font.size, 20);
    EXPECT_EQ(font->color.Get(), ObjectOf<Cy_ColorObject>(value));

    EXPECT_EQ(host.Eval("f.setFont('Sans')"), "<code 0x8500012b>");
    // The wrong count both fails the run and is reported, here as the newest entry after the
    // earlier wrong class.
    EXPECT_EQ(host.reports.back(), kWrongCount);
    // Still "Mono" and not "Sans": the argument count is checked before the name is taken.
    EXPECT_STREQ(font->font.faceName.GetString(), "Mono");
}

// Font, position, effect and transformation values over generated texts:
// printing what a value printed must settle on one text, and every value
// class is made by its style type name.
//
// Some prints lose something when read back, by the format's design: a
// colour read from "#808080" prints "#808080ff"; a rotate without a number
// prints an empty group, which reads as no rotate; a pair printed with ","
// as the separator splits apart. Each such step only drops or normalises,
// so the print must reach a fixed point within a few rounds and never
// oscillate or grow.
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct ValueKind {
    const char* styleName;
    std::function<Cy_PropertyValue_Interface*()> make;
    std::vector<const char*> tokens;
};

const std::vector<ValueKind>& Kinds()
{
    static const std::vector<ValueKind> kinds = {
        {"Font",
         [] { return new Cy_Font; },
         {"bold", "italic", "Bold", "antialias", "mono", "9pt", "12", "-3", "+", "Verdana", "Malgun Gothic", ",",
          "10,bold", "\"a b\"", "1.0e300"}},
        {"Position",
         [] { return new Cy_Position; },
         {"absolute", "fixed", "relative", "10", "-20", "110px", "2.5", "1.0e300", "NaN", "#1", ",5", "x"}},
        {"Position2",
         [] { return new Cy_Position2; },
         {"absolute", "fixed", "l:10px", "t:5%", "r:0", "b:3", "w:50%", "h:20", "l:", "w:x", "r:1.0e300", "h:33.3%",
          "lw:1", "q"}},
        {"Blur", [] { return new Cy_Blur; }, {"5", "-3", "2.5px", "red", "1.0e300", "#", "x", "0"}},
        {"Glow", [] { return new Cy_Glow; }, {"red", "7", "#ff0000", "yellow", "2.5", "x", "-1", "1.0e300"}},
        {"Shadow",
         [] { return new Cy_Shadow; },
         {"outer", "inner", "2,2", "-3,4.5", "3", "black", "gray", "0,0", ",7", "x,y", "1.0e300,NaN"}},
        {"Stroke",
         [] { return new Cy_Stroke; },
         {"2px", "dashed", "red", "true", "TRUE", "false", "custom", "none", "#808080", "1", "x", ""}},
        {"Transformation",
         [] { return new Cy_Transformation; },
         {"50,50", "0,0", "[rotate 45]", "[ROTATE 400]", "[scale 2,2]", "[scale ,2]", "[skew 10,20]",
          "[translate 5,-6]", "[flip horizontal]", "[flip vertical,horizontal]", "[rotate]", "[rotate x]", "[bogus 1]",
          "[", "]", "1.0e300,1"}},
    };
    return kinds;
}

Cy_XString LoadSave(Cy_PropertyValue_Interface& value, const Cy_XString& text, const Cy_XString& separator)
{
    value.Load(text, separator);
    Cy_XString out;
    value.Save(out, separator);
    return out;
}

TEST(PlacementEffectRoundTripTest, PrintsReadBackUnchanged)
{
    std::mt19937 random(20261217);
    const char* const separators[] = {" ", "  ", ","};
    for (const ValueKind& kind : Kinds()) {
        Cy_ObjectPtrT<Cy_PropertyValue_Interface> value(kind.make());
        for (int round = 0; round < 400; ++round) {
            std::string text;
            const int count = int(random() % 7);
            for (int i = 0; i < count; ++i) {
                if (i > 0)
                    text += separators[random() % 3];
                text += kind.tokens[random() % kind.tokens.size()];
            }
            for (const char* separator : {" ", ","}) {
                const Cy_XString sep(separator);
                Cy_XString print = LoadSave(*value, Cy_XString(text.c_str()), sep);
                bool settled = false;
                for (int step = 0; step < 4 && !settled; ++step) {
                    const Cy_XString next = LoadSave(*value, print, sep);
                    settled = next == print;
                    print = next;
                }
                EXPECT_TRUE(settled) << kind.styleName << " from \"" << text << "\" with \"" << separator
                                     << "\" ends at \"" << print.GetString() << "\"";
            }
        }
    }
}

TEST(PlacementEffectRoundTripTest, MadeByStyleTypeName)
{
    for (const ValueKind& kind : Kinds()) {
        Cy_ClassObjectBase* classObject = GetStyleInnerClass(GetStyleInnerClassIdx(kind.styleName));
        ASSERT_NE(classObject, nullptr) << kind.styleName;
        Cy_ObjectPtrT<Cy_Object> value(classObject->CreateInstanceObject());
        ASSERT_NE(value.Get(), nullptr) << kind.styleName;
        EXPECT_EQ(std::string(value->GetTypeName()), std::string("Cy_") + kind.styleName);
        EXPECT_TRUE(value->IsInstanceOf("PropertyValue_Interface"));
        EXPECT_EQ(value->GetClassObjectBase(), classObject);
    }
}

}  // namespace

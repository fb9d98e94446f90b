// Save, Load, Save over generated texts for the picture, background, fill,
// hatch and gradation values, at run time and in the designer: whatever a
// text reads as, the value's print reads back as the same print. Two
// written forms lose something on their first reread, by design, and then
// hold: the fill's and hatch's stand-in colour "#000080" for a colour that
// failed to read (it reads back as opaque navy, written "#000080ff"), and a
// point that held no number, written "NaN" (it reads back as no number).
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Maker = Cy_PropertyValue_Interface* (*)();

struct ValueRow {
    const char* name;
    // Whether the first print already reads back as itself.
    bool exact;
    Maker make;
    // The parts texts are drawn from: each value's own words and numbers,
    // some near misses and some parts of the other values.
    std::vector<const char*> parts;
};

std::string Print(Cy_PropertyValue_Interface& value, const std::string& text)
{
    value.Load(Cy_XString(text.c_str()));
    Cy_XString out;
    value.Save(out);
    return out.GetString() ? out.GetString() : "";
}

const std::vector<const char*> kColours = {"red", "#ff000080", "@gradation", "white", "Red", "#12", "transparent"};

std::vector<const char*> With(std::vector<const char*> parts)
{
    parts.insert(parts.end(), kColours.begin(), kColours.end());
    parts.insert(parts.end(), {"", "1e300", "NaN", "-7", "true", "'a b'", "\\"});
    return parts;
}

TEST(FillValuesRoundTripTest, PrintsReadBackAsThemselves)
{
    const ValueRow rows[] = {
        {"picture", true, [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Picture); },
         With({"URL('a.png')", "url(\"b c.png\")", "URL(x)", "bind:col", "expr:a", "URL('')", "URL("})},
        {"background", true, [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_BackGround); },
         With({"URL('img/a.png')", "no-repeat", "stretch", "quad", "repeat-x", "clientonly", "CLIENTONLY", "fixed",
               "scroll", "3,3", "0,12px", "left", "center", "right", "top", "middle", "bottom", "50", "30%", "12px",
               "99999"})},
        {"position", true, [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_BkPosition); },
         With({"left", "center", "right", "top", "middle", "bottom", "30%", "12px", "99999", "0"})},
        {"fill", false, [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_FillBrush); },
         With({"solid", "hatch", "gradation", "image", "none", "Solid", "TRUE", "false"})},
        {"hatch", false, [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Hatch); },
         With({"none", "horizontal", "cross", "xcross", "heavydense", "Cross"})},
        {"gradation", false, [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Gradations); },
         With({"linear", "liner", "none", "NONE", "0,0", "100,100", "50,25%", "1e300,-1e300", "[50 red]",
               "[75 blue][25 lime]", "[1e300 red]", "[x]", "a,b"})},
        {"peglist", true, [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_PointColorList); },
         With({"[10,0 red]", "[20 blue]", "[5,5 #00ff00][", "]", "[]", "[1e300,2 red]"})},
    };
    std::mt19937 random(20261217);
    for (const ValueRow& row : rows) {
        for (int design = 0; design <= 1; ++design) {
            CySetDesignMode(design);
            for (int n = 0; n < 400; ++n) {
                std::string text;
                const int count = 1 + int(random() % 7);
                for (int i = 0; i < count; ++i) {
                    if (i > 0)
                        text += random() % 8 == 0 ? "  " : " ";
                    text += row.parts[random() % row.parts.size()];
                }
                Cy_ObjectPtrT<Cy_PropertyValue_Interface> value(row.make());
                const std::string first = Print(*value, text);
                Cy_ObjectPtrT<Cy_PropertyValue_Interface> again(row.make());
                const std::string second = Print(*again, first);
                if (row.exact) {
                    EXPECT_EQ(second, first) << row.name << " from \"" << text << "\"";
                }
                Cy_ObjectPtrT<Cy_PropertyValue_Interface> third(row.make());
                EXPECT_EQ(Print(*third, second), second) << row.name << " from \"" << text << "\"";
            }
        }
    }
    CySetDesignMode(0);
}

}  // namespace

namespace {

TEST(FillValuesClassTableTest, HoldersMakeTheValuesByStyleName)
{
    struct Row {
        const char* name;
        const char* typeName;
    };
    const Row rows[] = {
        {"Background", "Cy_BackGround"}, {"BkPosition", "Cy_BkPosition"}, {"FillBrush", "Cy_FillBrush"},
        {"Gradations", "Cy_Gradations"}, {"Hatch", "Cy_Hatch"},           {"Picture", "Cy_Picture"},
        {"PointColor", "Cy_PointColor"}, {"PointColorList", "Cy_PointColorList"},
    };
    for (const Row& row : rows) {
        Cy_StyleProperty holder;
        Cy_Object* value = holder.InitNewObject(nullptr, Cy_XString(row.name));
        ASSERT_NE(value, nullptr) << row.name;
        EXPECT_STREQ(value->GetTypeName(), row.typeName);
        EXPECT_TRUE(value->IsInstanceOf("PropertyValue_Interface")) << row.name;
    }
}

}  // namespace

// Fill and hatch values.
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds brush and hatch texts through Load and compares the result code, the print and the default
// state, with a fresh value for each row. The setter tests attach an owner whose redraw hook
// records the kind it receives, so the list shows which changes were announced and which were
// silent. The fixture turns the global design mode on around each test, because that mode decides
// whether an unset antialiasing switch is printed.
class RecordingVisual : public Cy_VisualObject {
public:
    int32_t SubPropertyRedraw(int kind) override
    {
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
};

// The null check is needed because building a std::string from a null pointer is undefined.
std::string SaveOf(const Cy_Object& value, const char* separator = " ")
{
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(separator)), 0);
    return out.GetString() ? out.GetString() : "";
}

// The written forms below are those of the designer, where an antialiasing
// switch in its default state prints nothing.
class DesignModeTest : public ::testing::Test {
protected:
    void SetUp() override { CySetDesignMode(1); }
    // TearDown also runs when an ASSERT ends a test early, so design mode does not leak into later
    // tests.
    void TearDown() override { CySetDesignMode(0); }
};

using FillBrushTest = DesignModeTest;
using HatchTest = DesignModeTest;

struct Row {
    const char* text;
    int32_t result;
    const char* saved;
    int isDefault;
};

TEST_F(FillBrushTest, TextsReadAndWriteBack)
{
    // Parts are tried in the order style, colour, switch, and a word that fails as one is offered
    // to the next. "red" is no style, so the style falls back to "solid" and "red" becomes the
    // colour. In "solid true" the failed colour prints as "#000080" and "true" then sets the
    // switch. "white" gives the default brush, which prints nothing.
    const Row rows[] = {
        {"hatch red true", 0, "hatch red true", 0},
        {"red", 0, "solid red", 0},
        {"#ff000080", 0, "solid #ff000080", 0},
        {"solid true", 0, "solid #000080 true", 0},  // "true" fails as a colour first
        {"solid  red", 0, "solid red", 0},          // the empty part fails as a colour
        {"Solid", 0, "solid #000080", 0},           // keywords match case
        {"image blue", 0, "image blue", 0},
        {"white", 0, "", 1},
        {"none false", 0, "none #000080", 0},  // "false" is never read
        {"", -1, "", 1},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_FillBrush> fill(new Cy_FillBrush);
        EXPECT_EQ(fill->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_EQ(SaveOf(*fill), row.saved) << row.text;
        EXPECT_EQ(fill->ChkDefault(), row.isDefault) << row.text;
    }
    Cy_ObjectPtrT<Cy_FillBrush> fill(new Cy_FillBrush);
    // The separator applies in both directions: a text split at commas has to be printed with
    // commas to match.
    ASSERT_EQ(fill->Load(Cy_XString("gradation,green"), Cy_XString(",")), 0);
    EXPECT_EQ(SaveOf(*fill, ","), "gradation,green");
    EXPECT_EQ(fill->GetStyle()->GetCurValue(), 3);
}

TEST_F(FillBrushTest, AtRunTimeTheDefaultSwitchIsWritten)
{
    // This overrides the fixture's SetUp. TearDown sets 0 as well, so nothing needs restoring.
    CySetDesignMode(0);
    Cy_ObjectPtrT<Cy_FillBrush> fill(new Cy_FillBrush);
    ASSERT_EQ(fill->Load(Cy_XString("red")), 0);
    EXPECT_EQ(SaveOf(*fill), "solid red undefined");
    // "undefined" has to read back as an unset switch, or the run-time print would not be stable.
    ASSERT_EQ(fill->Load(Cy_XString("solid red undefined")), 0);
    EXPECT_EQ(SaveOf(*fill), "solid red undefined");
}

TEST_F(FillBrushTest, SettersNotifyExceptAntialiasing)
{
    // The owner is declared first so that it is destroyed after the brush that was given it.
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_FillBrush> fill(new Cy_FillBrush(owner.Get()));
    EXPECT_EQ(fill->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("hatch"))), 0);
    EXPECT_EQ(fill->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("lime"))), 0);
    EXPECT_EQ(fill->SetProperty(Cy_XString("antialiasing"), Cy_Variant(Cy_XString("true"))), 0);
    EXPECT_EQ(fill->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("dotted"))), 0x05000003);
    // Four calls leave two entries: style and colour notify, while the antialiasing change and the
    // rejected keyword do not.
    EXPECT_EQ(owner->kinds, (std::vector<int>{1, 1}));
    EXPECT_EQ(SaveOf(*fill), "solid lime true");  // the rejected keyword left the style unset
}

TEST_F(HatchTest, TextsReadAndWriteBack)
{
    // A missing style becomes "horizontal". A missing colour is the default white written as
    // digits, while a "white" that was read keeps its name.
    const Row rows[] = {
        {"cross blue", 0, "cross blue", 0},
        {"blue", 0, "horizontal blue", 0},
        {"xcross", 0, "xcross #ffffffff", 0},  // the default colour, written as digits
        {"heavydense white", 0, "heavydense white", 0},
        {"white", 0, "", 1},
        {"", -1, "", 1},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_Hatch> hatch(new Cy_Hatch);
        EXPECT_EQ(hatch->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_EQ(SaveOf(*hatch), row.saved) << row.text;
        EXPECT_EQ(hatch->ChkDefault(), row.isDefault) << row.text;
    }
}

TEST_F(HatchTest, SettersNotifyTheOwner)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_Hatch> hatch(new Cy_Hatch(owner.Get()));
    EXPECT_EQ(hatch->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("vertical"))), 0);
    EXPECT_EQ(hatch->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("bogus"))), 0x05000003);
    // Only the accepted style change notifies. The rejected colour still replaces the old one,
    // which is why the print below ends in "#000080".
    EXPECT_EQ(owner->kinds, std::vector<int>{1});
    EXPECT_EQ(SaveOf(*hatch), "vertical #000080");
}

}  // namespace

// Font value.
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Loads font texts in a space notation (style words, size, face) and a comma notation (face, size,
// style words), then compares the parts, the derived font info and the print. The info is rebuilt
// on Load and after each accepted setter, so it has to agree with the parts. The visual defined
// here records redraw calls, which shows which setters notified the owner.
class RecordingVisual : public Cy_VisualObject {
public:
    int32_t SubPropertyRedraw(int kind) override
    {
        kinds.push_back(kind);
        return 0;
    }
    std::vector<int> kinds;
};

TEST(FontValueTest, ReadsBothNotations)
{
    struct Row {
        const char* text;
        const char* type;
        const char* size;
        const char* face;
        int32_t infoSize;
        uint32_t infoStyle;
        const char* saved;
    };
    // Style words add up as bits: bold 1, italic 2 and underline 8 give 11, and "heavy" adds
    // nothing. Save writes the space notation whichever one was read, and drops the "pt". Missing
    // parts stay empty in the value and 0 in the info, but print as size 9 and face "arial". Only
    // the wholly empty text prints nothing.
    const Row rows[] = {
        {"bold 12 Verdana", "bold", "12", "Verdana", 12, 1, "bold 12 Verdana"},
        {"12 Verdana", "", "12", "Verdana", 12, 0, "12 Verdana"},
        {"bold italic underline 9pt Verdana", "bold italic underline", "9", "Verdana", 9, 11,
         "bold italic underline 9 Verdana"},
        {"Verdana,10,bold", "bold", "10", "Verdana", 10, 1, "bold 10 Verdana"},
        {"Verdana", "", "", "Verdana", 0, 0, "9 Verdana"},
        {"bold", "bold", "", "", 0, 1, "bold 9 arial"},
        {"antialias 12 Dotum", "antialias", "12", "Dotum", 12, 16, "antialias 12 Dotum"},
        // "Bold" is no style word, so the text is the comma notation and
        // all of it is the face.
        {"Bold 12 Verdana", "", "", "Bold 12 Verdana", 0, 0, "9 Bold 12 Verdana"},
        {"bold heavy 10 Malgun Gothic,Dotum", "bold heavy", "10", "Malgun Gothic,Dotum", 10, 1,
         "bold heavy 10 Malgun Gothic,Dotum"},
        {"", "", "", "", 0, 0, ""},
    };
    // One font goes through all rows, so each Load must clear what the last one set: "bold"
    // follows "Verdana" and has to end with an empty face.
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font);
    for (const Row& row : rows) {
        EXPECT_EQ(font->Load(Cy_XString(row.text)), 0) << row.text;
        Cy_XString part;
        font->GetType()->Save(part);
        EXPECT_STREQ(part.GetString(), row.type) << row.text;
        font->GetFontSize()->Save(part);
        EXPECT_STREQ(part.GetString(), row.size) << row.text;
        font->GetFace()->Save(part);
        EXPECT_STREQ(part.GetString(), row.face) << row.text;
        EXPECT_STREQ(font->GetFontInfo().faceName.GetString(), row.face) << row.text;
        EXPECT_EQ(font->GetFontInfo().size, row.infoSize) << row.text;
        EXPECT_EQ(font->GetFontInfo().style, row.infoStyle) << row.text;
        Cy_XString saved("stale");
        font->Save(saved);
        EXPECT_STREQ(saved.GetString(), row.saved) << row.text;
    }
    // This relies on the empty text being the last row.
    EXPECT_EQ(font->ChkDefault(), 1);
}

TEST(FontValueTest, SettersRebuildTheFontInfo)
{
    Cy_ObjectPtrT<RecordingVisual> owner(new RecordingVisual);
    Cy_ObjectPtrT<Cy_Font> font(new Cy_Font(owner));
    font->Load(Cy_XString("bold 12 Verdana"));
    // Setting the type replaces the old words instead of adding to them: bold (1) followed by
    // italic gives 2, not 3.
    EXPECT_EQ(font->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("italic"))), 0);
    EXPECT_EQ(font->GetFontInfo().style, 2u);
    // "pt" is a unit without a number, so it is refused and the owner is not told. That is why
    // three setter calls leave two recorded redraws.
    EXPECT_EQ(font->SetProperty(Cy_XString("size"), Cy_Variant(Cy_XString("pt"))), CY_STYLE_E_BADVALUE);
    EXPECT_EQ(font->SetProperty(Cy_XString("face"), Cy_Variant(Cy_XString("Dotum"))), 0);
    EXPECT_STREQ(font->GetFontInfo().faceName.GetString(), "Dotum");
    EXPECT_EQ(owner->kinds, (std::vector<int>{1, 1}));

    // A size beyond 32 bits is held as the text gives it and drawn at the
    // largest size, never a wrapped one.
    font->Load(Cy_XString("99999999999999 Dotum"));
    EXPECT_GT(font->GetFontInfo().size, 0);
}

}  // namespace

// The style value era of the fill, font, number, keyword and transform
// values: every member that changes a value's contents moves the era, and
// what only reads a value (Save, ChkDefault, the getters) or works a memo
// out of it for a paint (a gradation's gradient, a transformation's
// transform) leaves it alone. Each row sets a value up, takes the era and
// makes one call. A row that changes a value takes, where there is one, a
// way through the member on which no part notes a change of its own, so
// that the row fails when the member's own note goes.
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

const Cy_StyleEnumInfo kSides{{"left", 1, 0}, {"right", 2, 0}, {"both", 3, 2}};

struct EraRow {
    const char* name;
    std::function<Cy_PropertyValue_Interface*()> make;
    std::function<void(Cy_PropertyValue_Interface&)> call;
    bool moves;
};

// A value of T loaded from text (none for nullptr) before the era is taken.
template <class T>
std::function<Cy_PropertyValue_Interface*()> Loaded(const char* text = nullptr)
{
    return [text] {
        T* value = new T;
        if (value && text)
            (void)value->Load(Cy_XString(text));
        return value;
    };
}

// A keyword value of T over the table kSides, loaded from text.
template <class T>
std::function<Cy_PropertyValue_Interface*()> Keywords(const char* text)
{
    return [text] {
        T* value = new T(nullptr, &kSides);
        if (value)
            (void)value->Load(Cy_XString(text));
        return value;
    };
}

template <class T>
EraRow Moves(const char* name, std::function<Cy_PropertyValue_Interface*()> make, std::function<void(T&)> call)
{
    return {name, std::move(make), [call](Cy_PropertyValue_Interface& v) { call(static_cast<T&>(v)); }, true};
}

template <class T>
EraRow Moves(const char* name, const char* loaded, std::function<void(T&)> call)
{
    return Moves<T>(name, Loaded<T>(loaded), std::move(call));
}

// What every value answers without changing: its texts and its default.
void ReadTexts(const Cy_PropertyValue_Interface& value)
{
    Cy_XString out;
    (void)value.Save(out);
    (void)value.Save(out, Cy_XString(","));
    (void)value.ChkDefault();
    (void)value.ConvToString(out);
    Cy_Variant variant;
    (void)value.ConvToValue(variant);
    (void)CyStyleValueState(&value);
}

// The texts, then what the class reads or works out for a paint.
template <class T>
EraRow Reads(const char* name, std::function<Cy_PropertyValue_Interface*()> make, std::function<void(T&)> more)
{
    return {name, std::move(make),
            [more](Cy_PropertyValue_Interface& v) {
                ReadTexts(v);
                more(static_cast<T&>(v));
            },
            false};
}

template <class T>
EraRow Reads(const char* name, const char* loaded, std::function<void(T&)> more)
{
    return Reads<T>(name, Loaded<T>(loaded), std::move(more));
}

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Int(int32_t number)
{
    return Cy_Variant(number);
}

const Cy_XString kSpace(" ");

}  // namespace

TEST(Cy_StyleValueEraFillTest, ChangesMoveTheEraAndReadsLeaveIt)
{
    const EraRow rows[] = {
        // Numbers with units.
        Moves<Cy_Scalar>("scalar SetDefault", "5px", [](Cy_Scalar& v) { v.SetDefault(); }),
        Moves<Cy_Scalar>("scalar Load", "5px", [](Cy_Scalar& v) { (void)v.Load(Cy_XString("7pt")); }),
        Moves<Cy_Scalar>("scalar Init variant", nullptr, [](Cy_Scalar& v) { v.Init(Int(3), Cy_XString("px")); }),
        Moves<Cy_Scalar>("scalar Init int", nullptr, [](Cy_Scalar& v) { v.Init(3, Cy_XString("px")); }),
        Reads<Cy_Scalar>("scalar reads", "5px",
                         [](Cy_Scalar& v) {
                             (void)v.GetValue();
                             (void)v.GetUnit();
                         }),
        Moves<Cy_Scalar2>("pair SetDefault", "1 2", [](Cy_Scalar2& v) { v.SetDefault(); }),
        Moves<Cy_Scalar2>("pair Load", "1 2", [](Cy_Scalar2& v) { (void)v.Load(Cy_XString("3 4")); }),
        Moves<Cy_Scalar2>("pair Load1", "1 2", [](Cy_Scalar2& v) { (void)v.Load1(Cy_XString("3px"), kSpace); }),
        Moves<Cy_Scalar2>("pair Init both", nullptr, [](Cy_Scalar2& v) { v.Init(Int(1), Int(2)); }),
        Moves<Cy_Scalar2>("pair Init first", nullptr, [](Cy_Scalar2& v) { v.Init(Int(1)); }),
        Reads<Cy_Scalar2>("pair reads", "1px 2px",
                          [](Cy_Scalar2& v) {
                              Cy_XString out;
                              (void)v.Save1(out, kSpace);
                              (void)v.Save2(out, kSpace);
                              (void)v.SaveAll(out, kSpace);
                              (void)v.GetFirst();
                              (void)v.GetSecondUnit();
                          }),
        Moves<Cy_Scalar2List>("pair list SetDefault", "1 2,3 4", [](Cy_Scalar2List& v) { v.SetDefault(); }),
        Moves<Cy_Scalar2List>("pair list Load", "1 2,3 4", [](Cy_Scalar2List& v) { (void)v.Load(Cy_XString("")); }),
        Moves<Cy_Scalar2List>("pair list appends", nullptr, [](Cy_Scalar2List& v) { v.Init(Int(1), Int(2)); }),
        Moves<Cy_Scalar2List>("pair list Init item", nullptr,
                              [](Cy_Scalar2List& v) {
                                  Cy_ObjectPtrT<Cy_Scalar2> item(new Cy_Scalar2);
                                  v.Init(item.Get());
                              }),
        Moves<Cy_Scalar2List>("pair list Init items", "1 2",
                              [](Cy_Scalar2List& v) { v.Init(Cy_ObjectArray()); }),
        Reads<Cy_Scalar2List>("pair list reads", "1 2,3 4",
                              [](Cy_Scalar2List& v) {
                                  (void)v.GetHeadScalar2();
                                  (void)v.GetTailScalar2();
                                  (void)v.GetAt(1);
                              }),

        // Keywords.
        Moves<Cy_Enum>("enum SetDefault", Keywords<Cy_Enum>("left"), [](Cy_Enum& v) { v.SetDefault(); }),
        Moves<Cy_Enum>("enum Load", Keywords<Cy_Enum>("left"), [](Cy_Enum& v) { (void)v.Load(Cy_XString("right")); }),
        Moves<Cy_Enum>("enum Init", nullptr, [](Cy_Enum& v) { v.Init(&kSides, Cy_XString("left")); }),
        Moves<Cy_Enum>("enum SetEnum text", Keywords<Cy_Enum>("left"),
                       [](Cy_Enum& v) { (void)v.SetEnum(Cy_XString("right")); }),
        Moves<Cy_Enum>("enum SetEnum value", Keywords<Cy_Enum>("left"), [](Cy_Enum& v) { (void)v.SetEnum(2); }),
        Reads<Cy_Enum>("enum reads", Keywords<Cy_Enum>("both"),
                       [](Cy_Enum& v) {
                           (void)v.GetCurName();
                           (void)v.GetCurValue();
                           (void)v.GetEnumIdx(Cy_XString("left"));
                       }),
        Moves<Cy_EnumMulti>("enum set SetDefault", Keywords<Cy_EnumMulti>("left,right"),
                            [](Cy_EnumMulti& v) { v.SetDefault(); }),
        Moves<Cy_EnumMulti>("enum set SetEnum text", Keywords<Cy_EnumMulti>("left"),
                            [](Cy_EnumMulti& v) { (void)v.SetEnum(Cy_XString("right")); }),
        Moves<Cy_EnumMulti>("enum set SetEnum bits", Keywords<Cy_EnumMulti>("left"),
                            [](Cy_EnumMulti& v) { (void)v.SetEnum(3u); }),
        Reads<Cy_EnumMulti>("enum set reads", Keywords<Cy_EnumMulti>("left,right"),
                            [](Cy_EnumMulti& v) {
                                Cy_XString out;
                                v.SaveEnumStr(out);
                                v.SaveEnumStr(out, 3u);
                                (void)v.GetBits();
                                (void)v.GetEnumVal(0);
                            }),

        // Point colours and gradations.
        Moves<Cy_PointColor>("point colour SetDefault", "1,2 red", [](Cy_PointColor& v) { v.SetDefault(); }),
        Moves<Cy_PointColor>("point colour Load", "1,2 red",
                             [](Cy_PointColor& v) { (void)v.Load(Cy_XString("")); }),
        Moves<Cy_PointColor>("point colour Load1", "1,2 red",
                             [](Cy_PointColor& v) { (void)v.Load1(Cy_XString(""), kSpace); }),
        Moves<Cy_PointColor>("point colour Init point", nullptr, [](Cy_PointColor& v) { v.Init(Int(1), Int(2)); }),
        Moves<Cy_PointColor>("point colour Init text colour", nullptr,
                             [](Cy_PointColor& v) { v.Init(Int(1), Int(2), Cy_XString("red")); }),
        Moves<Cy_PointColor>("point colour Init colour", nullptr,
                             [](Cy_PointColor& v) { v.Init(Int(1), Int(2), 0xFF0000FFu); }),
        Moves<Cy_PointColor>("point colour set_point", nullptr,
                             [](Cy_PointColor& v) { (void)v.set_point(Text("3,4")); }),
        Moves<Cy_PointColor>("point colour set_color rejected", nullptr,
                             [](Cy_PointColor& v) { (void)v.set_color(Text("")); }),
        Moves<Cy_PointColor>("point colour Destroy", "1,2 red", [](Cy_PointColor& v) { v.Destroy(); }),
        Reads<Cy_PointColor>("point colour reads", "1,2 red",
                             [](Cy_PointColor& v) {
                                 Cy_XString out;
                                 (void)v.Save1(out, kSpace);
                                 (void)v.GetValueColor();
                                 v.SetOwner(nullptr);
                             }),
        Moves<Cy_PointColorList>("peg list SetDefault", "[1,2 red]", [](Cy_PointColorList& v) { v.SetDefault(); }),
        Moves<Cy_PointColorList>("peg list Load", "[1,2 red]",
                                 [](Cy_PointColorList& v) { (void)v.Load(Cy_XString("x")); }),
        Moves<Cy_PointColorList>("peg list Load1", "[1,2 red]",
                                 [](Cy_PointColorList& v) { (void)v.Load1(Cy_XString("[]"), kSpace); }),
        Moves<Cy_PointColorList>("peg list Destroy", "[1,2 red]", [](Cy_PointColorList& v) { v.Destroy(); }),
        Reads<Cy_PointColorList>("peg list reads", "[1,2 red]",
                                 [](Cy_PointColorList& v) {
                                     Cy_XString out;
                                     (void)v.Save1(out, kSpace);
                                     (void)v.GetAt(0);
                                 }),
        Moves<Cy_Gradations>("gradation SetDefault", "linear 0,0 red 100,100 blue",
                             [](Cy_Gradations& v) { v.SetDefault(); }),
        Moves<Cy_Gradations>("gradation Load", nullptr,
                             [](Cy_Gradations& v) { (void)v.Load(Cy_XString("linear 0,0 red")); }),
        Moves<Cy_Gradations>("gradation part setter", nullptr,
                             [](Cy_Gradations& v) { (void)v.SetProperty(Cy_XString("style"), Text("linear")); }),
        Moves<Cy_Gradations>("gradation Destroy", nullptr, [](Cy_Gradations& v) { v.Destroy(); }),
        Reads<Cy_Gradations>("gradation reads and gradients", "linear 0,0 red 100,100 blue [50 green]",
                             [](Cy_Gradations& v) {
                                 v.MakeGradient(Cy_Rect(0, 0, 40, 20));
                                 v.MakeGradient();
                                 (void)v.GetValueMiddleColor();
                                 (void)v.GetGradient();
                                 Cy_Variant out;
                                 (void)v.GetProperty(Cy_XString("start"), out);
                             }),

        // Transformations.
        Moves<Cy_Transformation>("transformation SetDefault", "1,1 [rotate 30]",
                                 [](Cy_Transformation& v) { v.SetDefault(); }),
        Moves<Cy_Transformation>("transformation Load", nullptr,
                                 [](Cy_Transformation& v) { (void)v.Load(Cy_XString("")); }),
        Moves<Cy_Transformation>("transformation ClearObject", nullptr,
                                 [](Cy_Transformation& v) { v.ClearObject(); }),
        Moves<Cy_Transformation>("transformation part setter", nullptr,
                                 [](Cy_Transformation& v) { (void)v.SetProperty(Cy_XString("rotate"), Text("")); }),
        Moves<Cy_Transformation>("transformation translateX", nullptr,
                                 [](Cy_Transformation& v) { (void)v.set_translateX(Int(4)); }),
        Moves<Cy_Transformation>("transformation rotateAngle", nullptr,
                                 [](Cy_Transformation& v) { (void)v.set_rotateAngle(Int(4)); }),
        Moves<Cy_Transformation>("transformation skewX", nullptr,
                                 [](Cy_Transformation& v) { (void)v.set_skewX(Int(4)); }),
        Moves<Cy_Transformation>("transformation skewY", nullptr,
                                 [](Cy_Transformation& v) { (void)v.set_skewY(Int(4)); }),
        Moves<Cy_Transformation>("transformation Destroy", nullptr, [](Cy_Transformation& v) { v.Destroy(); }),
        Reads<Cy_Transformation>("transformation reads and transform", "1,1 [rotate 30][scale 2,2]",
                                 [](Cy_Transformation& v) {
                                     v.MakeTransform();
                                     (void)v.GetTransform();
                                     Cy_Variant out;
                                     (void)v.get_scaleX(out);
                                     (void)v.get_rotateAngle(out);
                                 }),

        // Fills and hatches.
        Moves<Cy_FillBrush>("fill SetDefault", "hatch red", [](Cy_FillBrush& v) { v.SetDefault(); }),
        Moves<Cy_FillBrush>("fill Load", "hatch red", [](Cy_FillBrush& v) { (void)v.Load(Cy_XString("")); }),
        Moves<Cy_FillBrush>("fill set_color rejected", nullptr,
                            [](Cy_FillBrush& v) { (void)v.set_color(Text("")); }),
        Moves<Cy_FillBrush>("fill antialiasing row", nullptr,
                            [](Cy_FillBrush& v) { (void)v.SetProperty(Cy_XString("antialiasing"), Text("true")); }),
        Moves<Cy_FillBrush>("fill Destroy", nullptr, [](Cy_FillBrush& v) { v.Destroy(); }),
        Reads<Cy_FillBrush>("fill reads", "hatch red true",
                            [](Cy_FillBrush& v) {
                                (void)v.GetColor()->GetColorref();
                                (void)v.GetStyle()->GetCurValue();
                            }),
        Moves<Cy_Hatch>("hatch SetDefault", "cross blue", [](Cy_Hatch& v) { v.SetDefault(); }),
        Moves<Cy_Hatch>("hatch Load", "cross blue", [](Cy_Hatch& v) { (void)v.Load(Cy_XString("")); }),
        Moves<Cy_Hatch>("hatch set_style", nullptr, [](Cy_Hatch& v) { (void)v.set_style(Text("cross")); }),
        Moves<Cy_Hatch>("hatch Destroy", nullptr, [](Cy_Hatch& v) { v.Destroy(); }),
        Reads<Cy_Hatch>("hatch reads", "cross blue", [](Cy_Hatch& v) { (void)v.GetStyle()->GetCurName(); }),

        // Fonts.
        Moves<Cy_Font>("font SetDefault", "bold 12 Verdana", [](Cy_Font& v) { v.SetDefault(); }),
        Moves<Cy_Font>("font Load", nullptr, [](Cy_Font& v) { (void)v.Load(Cy_XString("Verdana,10,bold")); }),
        Moves<Cy_Font>("font Load1", nullptr, [](Cy_Font& v) { (void)v.Load1(Cy_XString("Verdana,10"), kSpace); }),
        Moves<Cy_Font>("font MakeFontInfo", nullptr, [](Cy_Font& v) { v.MakeFontInfo(); }),
        Moves<Cy_Font>("font part setter rejected", nullptr,
                       [](Cy_Font& v) { (void)v.SetProperty(Cy_XString("size"), Text("")); }),
        Moves<Cy_Font>("font Destroy", nullptr, [](Cy_Font& v) { v.Destroy(); }),
        Reads<Cy_Font>("font reads", "bold 12 Verdana",
                       [](Cy_Font& v) {
                           (void)v.GetFontInfo();
                           (void)v.GetStyleBits();
                           (void)v.GetFontSize()->GetValue();
                       }),
    };
    for (const EraRow& row : rows) {
        Cy_ObjectPtrT<Cy_PropertyValue_Interface> value(row.make());
        ASSERT_TRUE(value) << row.name;
        const uint64_t before = CyStyleValueEra();
        row.call(*value);
        EXPECT_EQ(CyStyleValueEra() != before, row.moves) << row.name;
    }
}

// Fuzzes the text readers of the style values, hunting for crashes, reads
// past the text, leaks and undefined behaviour, and for printed texts that
// do not read back. The first byte picks the value class (its low seven
// bits) and whether the separator is "," instead of " "; the rest is
// the value text. It loads the text and then keeps loading what the value
// printed, and aborts unless the print settles within a few rounds. Some
// prints do not read back as printed, by the format's design: a default
// boolean prints "undefined", which reads as null, which prints "null",
// which reads as true; a number that is not one prints "NaN", which reads
// as no number, which a pair list prints as an empty item, which it then
// drops. Each such step loses something, so the print must reach a fixed
// point and never oscillate or grow.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_Accessibility.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Bind.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Contactname.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Location.h"
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

const Cy_StyleEnumInfo g_fuzzFlags{{"bold", 1, 0}, {"italic", 2, 0}, {"both", 3, 2}, {"under", 4, 0}};

// One row per value class; new classes join at the end.
using ValueMaker = Cy_PropertyValue_Interface* (*)();
const ValueMaker kValueMakers[] = {
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Enum(nullptr, &g_Enum_BorderType)); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_EnumMulti(nullptr, &g_fuzzFlags)); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Boolean); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Text); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Color); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Scalar); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Scalar2); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Scalar2List); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_LineType); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Border); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_BorderType); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Align); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_EditAlign); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_ImageTextAlign); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Margin); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Padding); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Font); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Position); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Position2); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Blur); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Glow); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Shadow); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Stroke); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Transformation); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Picture); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_BackGround); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_BkPosition); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_FillBrush); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Hatch); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Gradations); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_PointColor); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_PointColorList); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_BindExprPropTemp); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Bind); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_InnerBind); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Expr); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Contents); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Anchor); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_HotKey); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Contactname); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Location); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Coords); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_PathData); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_Accessibility); },
    [] { return static_cast<Cy_PropertyValue_Interface*>(new Cy_EffectTrigger); },
};

Cy_XString RoundTrip(Cy_PropertyValue_Interface& value, const Cy_XString& text, const Cy_XString& separator)
{
    value.Load(text, separator);
    Cy_XString saved;
    value.Save(saved, separator);
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const uint8_t pick = data[0];
    const Cy_XString separator((pick & 0x80) ? "," : " ");
    const Cy_XString text(reinterpret_cast<const char*>(data + 1), int(size - 1));

    Cy_ObjectPtrT<Cy_PropertyValue_Interface> value(kValueMakers[(pick & 0x7F) % std::size(kValueMakers)]());
    if (!value)
        return 0;
    constexpr int kRounds = 5;
    Cy_XString print = RoundTrip(*value, text, separator);
    for (int round = 0; round < kRounds; ++round) {
        const Cy_XString next = RoundTrip(*value, print, separator);
        if (next == print)
            return 0;
        print = next;
    }
    std::fprintf(stderr, "%s: print of \"%s\" does not settle: \"%s\"\n", value->GetTypeName(),
                 text.GetString(), print.GetString());
    std::abort();
}

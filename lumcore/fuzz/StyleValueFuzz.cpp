// Fuzzes the text readers of the style values, hunting for crashes, reads
// past the text, leaks and undefined behaviour, and for printed texts that
// do not read back. The first byte picks the value class (and, for one of
// the classes, whether the separator is "," instead of " "); the rest is
// the value text. It loads the text and then keeps loading what the value
// printed, and aborts unless the print settles within a few rounds. Some
// prints do not read back as printed, by the format's design: a default
// boolean prints "undefined", which reads as null, which prints "null",
// which reads as true; a number that is not one prints "NaN", which reads
// as no number, which a pair list prints as an empty item, which it then
// drops. Each such step loses something, so the print must reach a fixed
// point and never oscillate or grow.
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const Cy_StyleEnumInfo g_fuzzFlags{{"bold", 1, 0}, {"italic", 2, 0}, {"both", 3, 2}, {"under", 4, 0}};

Cy_PropertyValue_Interface* MakeValue(uint8_t pick)
{
    switch (pick % 16) {
    case 0:
        return new Cy_Enum(nullptr, &g_Enum_BorderType);
    case 1:
        return new Cy_EnumMulti(nullptr, &g_fuzzFlags);
    case 2:
        return new Cy_Boolean;
    case 3:
        return new Cy_Text;
    case 4:
        return new Cy_Color;
    case 5:
        return new Cy_Scalar;
    case 6:
        return new Cy_Scalar2;
    case 7:
        return new Cy_Scalar2List;
    case 8:
        return new Cy_LineType;
    case 9:
        return new Cy_Border;
    case 10:
        return new Cy_BorderType;
    case 11:
        return new Cy_Align;
    case 12:
        return new Cy_EditAlign;
    case 13:
        return new Cy_ImageTextAlign;
    case 14:
        return new Cy_Margin;
    default:
        return new Cy_Padding;
    }
}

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

    Cy_ObjectPtrT<Cy_PropertyValue_Interface> value(MakeValue(pick));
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

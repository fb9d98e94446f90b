// Hunts for crashes in the chart editor's style text over random property
// names, values and pseudo states, and checks that what it writes reads
// back as an inline style text of the engine. Names and pseudo states are
// identifiers (they come from the engine's maps); values are drawn from
// the characters of plain style values.
#include "lumdesignkit/dialogs/collection/TiStyleText.h"

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace CollectionStyleFuzz {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Next() { return at < size ? data[at++] : 0; }
    bool More() const { return at < size; }
    std::string Word(const char* alphabet, size_t alphabetSize, size_t maxLength, bool nonEmpty)
    {
        std::string word;
        const size_t length = Next() % (maxLength + 1);
        for (size_t i = 0; i < length; ++i)
            word += alphabet[Next() % alphabetSize];
        if (nonEmpty && word.empty())
            word = "a";
        return word;
    }
};

constexpr char kName[] = "abcdefghijklmnopqrstuvwxyz-";
constexpr char kValue[] = "abcxyz0129#. ,-%()";
constexpr char kPseudo[] = "abcdefghijklmnopqrstuvwxyz";

std::string Name(Reader& in)
{
    std::string name = in.Word(kName, sizeof kName - 1, 12, true);
    if (name[0] == '-')
        name[0] = 'x';
    return name;
}

}  // namespace CollectionStyleFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace CollectionStyleFuzz;
    Reader in{data, size};
    std::vector<TiStyleGroup> groups;
    const size_t groupCount = in.Next() % 5;
    for (size_t g = 0; g < groupCount; ++g) {
        TiStyleGroup group;
        group.pseudo = g == 0 ? std::string() : in.Word(kPseudo, sizeof kPseudo - 1, 10, true);
        const size_t values = in.Next() % 6;
        for (size_t v = 0; v < values; ++v)
            group.values.push_back({Name(in), in.Word(kValue, sizeof kValue - 1, 16, false)});
        groups.push_back(std::move(group));
    }
    TiStyleChange change{Name(in), in.Word(kPseudo, sizeof kPseudo - 1, 10, false),
                         in.Word(kValue, sizeof kValue - 1, 16, false)};
    const std::string text = BuildStyleText(groups, change);
    if (text.empty())
        return 0;
    // Values of spaces only read as no value: such a text is not checked.
    for (const TiStyleGroup& group : groups)
        for (const TiStyleValue& v : group.values)
            if (!v.value.empty() && v.value.find_first_not_of(' ') == std::string::npos)
                return 0;
    Cy_CSSObject css;
    if (css.ParseInlineStyleSheet(text.c_str()) != 0)
        std::abort();
    return 0;
}

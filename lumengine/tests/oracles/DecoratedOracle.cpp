// The runtime's decorated text beside the native engine's on the markups
// where both engines' rules agree (ASCII, so byte and unit positions are
// the same): the same plain text and, kind by kind, the same run
// boundaries with a value where the native engine has one. A program of
// its own: it links the native engine as the oracle.
#include "lumengine/text/Cy_DecoratedXString.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_DecoratedXString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Boundary
{
    int position, start;
    bool valued;
    bool operator==(const Boundary&) const = default;
};

std::vector<Boundary> Ours(const lumrt::Cy_DecoratedXString& d, int kind)
{
    std::vector<Boundary> out;
    const auto& runs = d.GetRuns()->kinds[kind].runs;
    for (int32_t i = 0; i < runs.GetSize(); ++i)
        out.push_back({runs[i].position, runs[i].edge, runs[i].value >= 0});
    return out;
}

std::vector<Boundary> Native(const ::Cy_DecoratedXString& d, int kind)
{
    std::vector<Boundary> out;
    const CY_DECORATE_TABLE* table = d.GetDecorateTable();
    for (const CY_DECORATE_NODE* n = table->entries[kind].points.GetHead(); n; n = n->next)
        out.push_back({n->point.position, n->point.start, !n->point.value.IsEmptyOrNull()});
    return out;
}

TEST(DecoratedOracle, SameTextAndRunsAsTheNativeEngine)
{
    const char* const markups[] = {
        "a<b v='true'>b</b>c",
        "plain text",
        "<fs v='12'>big</fs> and <i v='true'>it</i>",
        "ab</zz>c",
        "x\\ny\\tz",
        "\\<b v='1'>z</b>",
        "<u v='true'>under<s v='true'>both</s></u>end",
        "<fc v='#ff0000'>red</fc><fc v='#00ff00'>green</fc>",
    };
    for (const char* markup : markups) {
        SCOPED_TRACE(markup);
        const std::u16string wide(markup, markup + std::char_traits<char>::length(markup));
        lumrt::Cy_DecoratedXString ours(lumrt::Cy_XString(wide.c_str()), 1);
        ::Cy_DecoratedXString native(::Cy_XString(markup), 1);
        EXPECT_EQ(std::string(lumrt::Cy_XString(ours.GetText()).ToUtf8String()),
                  std::string(native.GetText().GetString()));
        ASSERT_TRUE(ours.GetRuns());
        ASSERT_TRUE(native.HasRuns());
        for (int kind = 0; kind < 10; ++kind)
            EXPECT_EQ(Ours(ours, kind), Native(native, kind)) << "kind " << kind;
    }
}

}  // namespace

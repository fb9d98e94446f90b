// The processor probe and the span set it picks: the level of each flag
// combination, the cached probe, and the render buffer's choice for each
// level and format.
#include "lumengine/graphics/span/CyCPUFeature.h"
#include "graphics/span/Cy_VGSpanSets_p.h"

#include "SpanTestSets.h"

namespace lumrt {
namespace {

using spantest::SpanFixture;

// Turns processor flags into a level from 0 to 3 and checks that a render buffer takes its span
// functions from the matching set. Most tests impose made-up flags through CyOverrideCPUFeatures,
// then read them back through the getters or build a buffer under them. That override outlives the
// call that sets it, so the tests of the real probe need none in force when they start.
class CPUFeatureTest : public SpanFixture {};

TEST_F(CPUFeatureTest, LevelOfEachFlagCombination)
{
    struct Row {
        Cy_CPUFeatures flags;
        int level;
    };
    // The highest flag set decides, whether or not the lower ones are there: the fourth flag alone
    // gives 2 and the fifth alone gives 3. SSE on top of MMX stays at level 1.
    const Row rows[] = {
        {{0, 0, 0, 0, 0}, 0}, {{1, 0, 0, 0, 0}, 1}, {{1, 1, 0, 0, 0}, 1}, {{1, 1, 1, 0, 0}, 2},
        {{0, 0, 0, 1, 0}, 2}, {{1, 1, 1, 1, 0}, 2}, {{1, 1, 1, 1, 1}, 3}, {{0, 0, 0, 0, 1}, 3},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CyCPUFeatureLevelOf(row.flags), row.level);
        CyOverrideCPUFeatures(&row.flags);
        EXPECT_EQ(CyGetCPUFeatureLevel(), row.level);
        EXPECT_EQ(CyGetCPUFeatures().sse, row.flags.sse);
    }
}

TEST_F(CPUFeatureTest, ProbeIsCachedAndConsistent)
{
    const int level = CyGetCPUFeatureLevel();
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 3);
    EXPECT_EQ(CyGetCPUFeatureLevel(), level);
    EXPECT_EQ(CyCPUFeatureLevelOf(CyGetCPUFeatures()), level);
#if defined(__x86_64__)
    // Every x86-64 processor has SSE2.
    EXPECT_GE(level, 2);
    EXPECT_EQ(CyGetCPUFeatures().sse2, 1);
#endif
}

// Compares function pointers, not results, so one slot taken from another set is enough to fail.
bool Same(const Cy_VGRenderBuffer& b, const Cy_VGSpanFunctions& set)
{
    return b.BlendSolidRect == set.BlendSolidRect && b.BlendSpan == set.BlendSpan &&
           b.BlendSpanOpacity == set.BlendSpanOpacity && b.BlendPremulSpan == set.BlendPremulSpan &&
           b.BlendPremulSpanOpacity == set.BlendPremulSpanOpacity && b.BlendSolidCovers == set.BlendSolidCovers &&
           b.BlendSpanCovers == set.BlendSpanCovers && b.BlendPremulSpanCovers == set.BlendPremulSpanCovers;
}

TEST_F(CPUFeatureTest, BufferPicksTheSetOfItsLevelAndFormat)
{
    enum Pick { kPortable, k64, k128 };
    struct Row {
        const char* what;
        Cy_CPUFeatures flags;
        Pick pick;
    };
    // The first two flag rows with MMX share level 1 yet pick differently, so the level alone
    // can't choose the 64-bit set; SSE must be present too.
    const Row rows[] = {
        {"no features", {0, 0, 0, 0, 0}, kPortable},
        {"MMX without SSE", {1, 0, 0, 0, 0}, kPortable},
        {"MMX with SSE", {1, 1, 0, 0, 0}, k64},
        {"SSE2", {1, 1, 1, 0, 0}, k128},
        {"SSE3 alone", {0, 0, 0, 1, 0}, k128},
        {"AVX", {1, 1, 1, 1, 1}, k128},
    };
    for (const Row& row : rows) {
        for (const bool alpha : {false, true}) {
            const Cy_VGRenderBuffer b = spantest::BufferFor({row.what, row.flags}, alpha);
            const Cy_VGSpanFunctions& portable = CyVGSpanSetPortable(alpha);
            // The 64 and 128 getters return pointers that may be null, in which case the buffer is
            // expected to hold the portable set.
            const Cy_VGSpanFunctions* chosen = row.pick == k64    ? CyVGSpanSet64(alpha)
                                               : row.pick == k128 ? CyVGSpanSet128(alpha)
                                                                  : &portable;
            EXPECT_TRUE(Same(b, chosen ? *chosen : portable)) << row.what << (alpha ? " alpha" : "");
        }
    }
}

TEST_F(CPUFeatureTest, ClearingTheOverrideProbesAgain)
{
    // Must be read before the override, which would otherwise hide the real level.
    const int probed = CyGetCPUFeatureLevel();
    const Cy_CPUFeatures none{};
    CyOverrideCPUFeatures(&none);
    EXPECT_EQ(CyGetCPUFeatureLevel(), 0);
    CyOverrideCPUFeatures(nullptr);
    EXPECT_EQ(CyGetCPUFeatureLevel(), probed);
}

}  // namespace
}  // namespace lumrt

// The fuzz target's body replayed over pseudo-random argument vectors: no
// native may crash, hang, leak or leave a window or node behind.
#include "LumetraFixture.h"

#include "fuzz/NativeArgumentVectors.h"

#include <random>

namespace lumrt {
namespace {

class NativeArgumentReplayTest : public testapi::LumetraTest {};

TEST_F(NativeArgumentReplayTest, EveryNativeMeetsAnyArgumentVector)
{
    const int32_t nodes = Cy_ElementHandleManager::s_ElementHandleMap.Count();
    const int32_t windows = Cy_WindowHandleManager::s_WindowHandleMap.Count();
    {
        fuzzapi::NativeArgumentVectors vectors(isolate);
        ASSERT_EQ(457u, vectors.NativeCount());
        std::mt19937 random(114);
        std::vector<uint8_t> input;
        // Every native once with each argument count, then random inputs.
        for (size_t native = 0; native < vectors.NativeCount(); ++native)
            for (int count = 0; count <= 12; count += 4) {
                input.assign({uint8_t(native & 255), uint8_t(native >> 8)});
                for (int a = 0; a < count; ++a) {
                    input.push_back(uint8_t(random()));
                    input.push_back(uint8_t(random()));
                }
                vectors.Run(input.data(), input.size());
            }
        for (int round = 0; round < 3000; ++round) {
            input.resize(2 + random() % 24);
            for (uint8_t& byte : input)
                byte = uint8_t(random());
            vectors.Run(input.data(), input.size());
        }
    }
    Pump();
    EXPECT_EQ(nodes, Cy_ElementHandleManager::s_ElementHandleMap.Count());
    EXPECT_EQ(windows, Cy_WindowHandleManager::s_WindowHandleMap.Count());
}

}  // namespace
}  // namespace lumrt

// The invisible-object pane's second half: the drag cursor's pixels, a
// drag onto a real design surface's components, releases outside the form
// window, drops of the project explorer's own records and the keys.
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/invisible/InvisibleObjectRules.h"
#include "lumide/project/model/tree/CQDTreeModel.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/ole/COleDataSource.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <vector>

namespace InvisibleObjectDragTest {

// One pixel of the composed cursor, as 0xAARRGGBB.
uint32_t Pixel(const std::vector<uint8_t>& bgra, int x, int y)
{
    const size_t at = (size_t(y) * 32 + size_t(x)) * 4;
    return uint32_t(bgra[at + 3]) << 24 | uint32_t(bgra[at + 2]) << 16 | uint32_t(bgra[at + 1]) << 8 | bgra[at];
}

}  // namespace InvisibleObjectDragTest

using namespace InvisibleObjectDragTest;

TEST(InvisibleObjectDragCursor, ArrowOverTheClassIconOnATransparentGround)
{
    std::vector<uint8_t> icon(16 * 16 * 4, 0);
    for (size_t i = 0; i < 16 * 16; ++i) {
        icon[i * 4] = 0x30;  // blue
        icon[i * 4 + 3] = 255;
    }
    const auto bitmaps = lumide::invisible::DrawDragCursor(icon.data(), 16, 16);
    const std::vector<uint8_t> bgra = lumide::invisible::ComposeCursorPixels(bitmaps);
    ASSERT_EQ(bgra.size(), 32u * 32 * 4);
    const struct {
        int x, y;
        uint32_t argb;
    } rows[] = {
        {0, 0, 0x00000000},   {31, 31, 0x00000000}, {3, 3, 0x00000000},    // the ground shows through
        {4, 4, 0xFF000030},   {13, 13, 0xFF000030},                        // the class icon
        {14, 14, 0xFF000000}, {14, 27, 0xFF000000}, {20, 30, 0xFF000000},  // the outline
        {23, 23, 0xFF000000}, {17, 24, 0xFF000000},
        {15, 20, 0xFFFAFAFA}, {16, 22, 0xFFFAFAFA}, {19, 25, 0xFFFAFAFA},  // the inside
        {25, 25, 0x00000000},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Pixel(bgra, row.x, row.y), row.argb) << row.x << "," << row.y;
    // The mask is white wherever the ground shows.
    EXPECT_EQ(bitmaps.mask[0], 0xFFFFFFu);
    EXPECT_EQ(bitmaps.colour[0], 0u);
}

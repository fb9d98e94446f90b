// The frame and tray classes' maps read from the component library's class
// table with no engine started: each names its handlers (flagged rows) and
// properties as the class declares them; a name the table does not hold
// exactly gives no map.
#include "lumemit/engine/WidgetClassMaps.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumemit/engine/ClassQueries.h"

#include <gtest/gtest.h>

namespace WidgetClassMapsTest {

using namespace lumemit;

TEST(EmitWidgetClassMaps, TheClassesOwnRowsWithNoEngine)
{
    struct Row {
        const char* className;
        const char* attribute;
        int flagged;  // FlaggedPropertyState: 1 a handler, 0 a property, -1 none
    } cases[] = {
        {"MainFrame", "onactivate", 1},     {"MainFrame", "titletext", 0},  {"MainFrame", "bogus", -1},
        {"ChildFrame", "onactivate", 1},    {"ChildFrame", "formurl", 0},   {"ChildFrame", "bogus", -1},
        {"VFrameSet", "onsize", 1},         {"VFrameSet", "separatesize", 0}, {"HFrameSet", "separatesize", 0},
        {"TileFrameSet", "separatesize", 0}, {"FrameSet", "onsize", 1},
        // The tray's rows list none of its members for the design tools.
        {"Tray", "onlbuttonup", -1},        {"Tray", "tooltip", -1},
    };
    for (const Row& c : cases) {
        const Cy_ObjectMapPtr map = WidgetClassMap(c.className);
        ASSERT_TRUE(map) << c.className;
        EXPECT_GT(CyObjMapCount(map), 0) << c.className;
        EXPECT_EQ(FlaggedPropertyState(map, Cy_XString(c.attribute)), c.flagged) << c.className << "." << c.attribute;
    }
    for (const char* className : {"TabFrame", "TabFramePage"})
        EXPECT_TRUE(WidgetClassMap(className)) << className;
}

TEST(EmitWidgetClassMaps, NoMapForANameTheTableLacks)
{
    for (const char* className : {"childframe", "Frame", "", "MainFrame "})
        EXPECT_FALSE(WidgetClassMap(className)) << '"' << className << '"';
    EXPECT_FALSE(WidgetClassMap(nullptr));
}

}  // namespace WidgetClassMapsTest

// The popup's script tables and natives: three property rows and two method
// rows of its own, merged before the component's so that its move and
// resize (screen pixels of the popup's window) replace the component's, and
// the pseudo-class table of the states a popup shows.
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <array>
#include <climits>
#include <mutex>

namespace {

enum : int32_t {
    kGroupEvent = 0x6,
    kGroupScript = 0x8,
};

constexpr int32_t kNumberTypeCode = 5;
constexpr int32_t kEventTypeCode = 37;

// Builds a row with a getter and no setter. CyPropRow is handed the name, flags, texts and group;
// the design level and type code are written into the row afterwards, so both arguments replace
// whatever CyPropRow left in those two fields.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO ReadRow(const char* name, int32_t typeCode, uint32_t flags, int32_t level, int32_t group,
                                    const char* help, const char* defaultText = "")
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter>(name, -1, flags, help, defaultText, group);
    row.info.designFlag = level;
    row.info.typeCode = typeCode;
    return row;
}

using P = Cy_PopupComponent;

// The description text of "returnvalue" is the system's own, spelling and
// all.

const auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&P::method_move>("move", "move(nLeft,nTop[,nRight,nBottm])", 1, 4, 1, 0),
    CyMethodRow<&P::method_resize>("resize", "resize(nSx,nSy)", 1, 2, 0, 0),
});

// Sorted by name on first use; the empty row ends the table.
_MAP_OBJPSEUDO_INFO g_pseudoRows[] = {
    {{CY_MAP_STATUS, "focused"}, 0, 12, 0, "focused"},
    {{CY_MAP_STATUS, "mouseover"}, 0, 17, 0, "mouseover"},
    {{CY_MAP_STATUS, "pushed"}, 0, 15, 0, "pushed"},
    {{CY_MAP_STATUS, "selected"}, 0, 14, 0, "selected"},
    {{CY_MAP_STATUS, "disabled"}, 0, 2, 0, "disabled"},
    {},
};

}  // namespace

template <>
struct Cy_ScriptTable<Cy_PopupComponent> {
    // The size is stated here and again at the definition, so a new row means changing both; too
    // many rows fail to compile, while too few would leave zeroed rows at the end.
    static const _MAP_OBJPROP_INFO properties[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_PopupComponent>::properties[3] = {
    ReadRow<&P::get_returnvalue>("returnvalue", kNumberTypeCode, 0xe4, 0, kGroupScript, "returnvale Property", "0"),
    ReadRow<CyReadEvent<&Cy_PopupComponent::oncloseup, "oncloseup">>("oncloseup", kEventTypeCode, 0x1080, 0,
                                                                     kGroupEvent, "oncloseup(obj,e)"),
    ReadRow<CyReadEvent<&Cy_PopupComponent::ondropdown, "ondropdown">>("ondropdown", kEventTypeCode, 0x1080, 0,
                                                                       kGroupEvent, "ondropdown(obj,e)"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_PopupComponent, Cy_Component, Cy_ScriptTable<Cy_PopupComponent>::properties, kMethodRows)

// --- pseudo table ----------------------------------------------------------------------

CY_IMPLEMENT_PSEUDO_MAP(Cy_PopupComponent, g_pseudoRows)

// --- natives ---------------------------------------------------------------------------

int32_t Cy_PopupComponent::get_returnvalue(Cy_Variant&) const
{
    return 0;
}

// Takes either a position, which keeps the present size, or two opposite corners, from which the
// size is worked out. Move's own result is dropped, so the script gets 0 once the arguments are
// accepted.
int32_t Cy_PopupComponent::method_move(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    int32_t left = args[0].ToInt32(), top = args[1].ToInt32();
    int64_t width = 0, height = 0;
    // A call with three arguments also lands here: the third is ignored and the popup keeps its
    // width and height.
    if (argc < 4) {
        const Cy_Rect now = GetRect();
        width = now.Width();
        height = now.Height();
    } else {
        // The corners may come in either order. With move(50,20,10,80), left 50 and right 10 are
        // swapped, so the popup goes to 10,20 with width 40 and height 60.
        int32_t right = args[2].ToInt32(), bottom = args[3].ToInt32();
        if (right < left)
            std::swap(left, right);
        if (bottom < top)
            std::swap(top, bottom);
        // The subtraction is done in 64 bits because two int32 edges can lie further apart than an
        // int32 holds: from -2147483648 to 2147483647 is 4294967295, which the clamp below brings
        // down to 2147483647.
        width = int64_t(right) - left;
        height = int64_t(bottom) - top;
    }
    (void)Move(left, top, static_cast<int>(std::clamp<int64_t>(width, INT_MIN, INT_MAX)),
               static_cast<int>(std::clamp<int64_t>(height, INT_MIN, INT_MAX)));
    return 0;
}

int32_t Cy_PopupComponent::method_resize(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    const int32_t width = args[0].ToInt32(), height = args[1].ToInt32();
    // A negative size is refused before anything changes, so the popup keeps its old size; zero
    // passes and reaches Resize.
    if (width < 0 || height < 0)
        return CY_COMPONENT_W_RANGE;
    (void)Resize(width, height);
    return 0;
}

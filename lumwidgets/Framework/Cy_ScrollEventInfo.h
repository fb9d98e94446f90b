// Cy_ScrollEventInfo: the argument of every "onscroll" event of the
// component library, and the record through which owners read and write a
// scroll bar's range (Cy_ScrollBar::GetScrollInfo / SetScrollInfo). The
// kind of scroll is a number and one of the exported type texts below; a
// component sets both before it fires, so that scripts compare the type
// text and native code the number or the pointer.
//
// The fields are public: the bar and the containers fill them before each
// firing. Scripts see "type" (the type's text, empty for none) and "pos".
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

struct CY_WINDOW_MESSAGE_ARGUMENT;

// The scroll types, one exported text pointer each; an info's type is one
// of these pointers. The codes beside them are those the firing component
// stores in the info's code.
#define CY_SCROLL_TYPES(X)                                                                                      \
    X(none, "none", 0)                                                                                          \
    X(lineup, "lineup", 1) X(lineleft, "lineleft", 1) X(linedown, "linedown", 2) X(lineright, "lineright", 2)  \
    X(pageup, "pageup", 3) X(pageleft, "pageleft", 3) X(pagedown, "pagedown", 4) X(pageright, "pageright", 4)  \
    X(trackstart, "trackstart", 11) X(track, "track", 12) X(trackend, "trackend", 13)                         \
    X(first, "first", 31) X(last, "last", 32) X(firstover, "firstover", 33) X(lastover, "lastover", 34)        \
    X(trackfirst, "trackfirst", 31) X(tracklast, "tracklast", 32) X(trackfirstover, "trackfirstover", 33)      \
    X(tracklastover, "tracklastover", 34)                                                                       \
    X(sublineup, "subup", 41) X(sublineleft, "subleft", 41) X(sublinedown, "subdown", 42)                     \
    X(sublineright, "subright", 42)                                                                             \
    X(wheelup, "wheelup", 22) X(wheeldown, "wheeldown", 21) X(wheelfirst, "wheelfirst", 31)                   \
    X(wheellast, "wheellast", 32) X(wheelfirstover, "wheelfirstover", 33) X(wheellastover, "wheellastover", 34) \
    X(selectfirst, "selectfirst", 31) X(selectlast, "selectlast", 32)                                         \
    X(selectfirstover, "selectfirstover", 33) X(selectlastover, "selectlastover", 34)

#define CY_DECLARE_SCROLL_TYPE(name, text, code) \
    extern "C" __attribute__((visibility("default"))) const char* const __scrolltype_##name;
CY_SCROLL_TYPES(CY_DECLARE_SCROLL_TYPE)
#undef CY_DECLARE_SCROLL_TYPE

// The codes, by the type's name: CY_SCROLLCODE_linedown is 2.
enum : int32_t {
#define CY_SCROLL_CODE(name, text, code) CY_SCROLLCODE_##name = code,
    CY_SCROLL_TYPES(CY_SCROLL_CODE)
#undef CY_SCROLL_CODE
};

class Cy_ScrollEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ScrollEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ScrollEventInfo() = default;
    ~Cy_ScrollEventInfo() override;

    // Sets the code and the type together.
    void SetType(int32_t scrollCode, const char* scrollType)
    {
        code = scrollCode;
        type = scrollType;
    }
    // The ten range values of other into this one (message, flag, kind and
    // the further values stay).
    void CopyRange(const Cy_ScrollEventInfo& other);

    int32_t get_type(Cy_Variant& out) const;
    int32_t get_pos(Cy_Variant& out) const;

    // --- the fields, in their order ---------------------------------------------
    CY_WINDOW_MESSAGE_ARGUMENT* message = nullptr;
    // 1 when the bar the range belongs to is enabled.
    int32_t enabled = 0;
    int32_t code = CY_SCROLLCODE_none;
    const char* type = __scrolltype_none;
    int32_t min = -1;
    int32_t max = -1;
    int32_t pos = -1;
    int32_t line = -1;
    int32_t lineDown = -1;
    int32_t lineUp = -1;
    int32_t page = -1;
    int32_t pageUp = -1;
    int32_t pageDown = -1;
    int32_t view = -1;
    // Values the grid and the lists keep here for their own scrolling; the
    // scroll bar never reads or writes them.
    int32_t further[4] = {-1, -1, -1, -1};
    // The position the sub-step buttons move.
    int32_t subPos = 0;
};

// Cy_SizeEventInfo: the argument of "onsize" of components and frames. The
// component's size handler gives it the new width and height; the
// orientation (0 "resize", 1 "portrait", 2 "landscape") and the reverse
// mark stay at "resize" and false for a component's resize.
//
// Everything it answers is its own copy, made while the record is still
// there; the record pointer itself lives only as long as the dispatch, so
// a firing done with an info someone still holds calls KeepMessageRecord()
// and the info lets go of it.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>

class Cy_SizeEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_SizeEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SizeEventInfo() = default;
    explicit Cy_SizeEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_SizeEventInfo() override;

    const char* GetTypeName() const override;

    void SetSize(int32_t cx, int32_t cy)
    {
        m_cx = cx;
        m_cy = cy;
    }
    void SetOrientation(int32_t orientation) { m_orientation = orientation; }
    void SetReverse(int32_t reverse) { m_reverse = reverse; }

    // The orientation's keyword; no value for a code outside the table.
    int32_t get_orientation(Cy_Variant& out) const;
    int32_t get_reverse(Cy_Variant& out) const;

    // Drops the record: nothing the info answers comes from it.
    void KeepMessageRecord() { SetMessageArgument(nullptr); }

private:
    int32_t m_orientation = 0;
    int32_t m_reverse = 0;
    int32_t m_cx = 0;
    int32_t m_cy = 0;
};

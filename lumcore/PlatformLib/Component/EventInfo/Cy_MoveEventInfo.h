// Cy_MoveEventInfo: the argument of "onmove" of components and frames; the
// component's move handler gives it the new left and top.
//
// Both are its own copies; the record pointer lives only as long as the
// dispatch, so a firing done with an info someone still holds calls
// KeepMessageRecord() and the info lets go of it.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>

class Cy_MoveEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_MoveEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MoveEventInfo() = default;
    explicit Cy_MoveEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_MoveEventInfo() override;

    const char* GetTypeName() const override;

    void SetPosition(int32_t x, int32_t y)
    {
        m_x = x;
        m_y = y;
    }

    // Drops the record: nothing the info answers comes from it.
    void KeepMessageRecord() { SetMessageArgument(nullptr); }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
};

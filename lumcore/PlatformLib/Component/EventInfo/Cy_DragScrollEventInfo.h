// Cy_DragScrollEventInfo: the argument of "ondragscroll" of forms and
// container components. It adds nothing to the window-message info; the
// scrolling itself is the container's business.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

class Cy_DragScrollEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_DragScrollEventInfo)
public:
    Cy_DragScrollEventInfo() = default;
    explicit Cy_DragScrollEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_DragScrollEventInfo() override;

    const char* GetTypeName() const override;
};

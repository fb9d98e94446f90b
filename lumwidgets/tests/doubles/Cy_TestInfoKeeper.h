// A script handler stand-in that keeps the event info it is handed, as a
// script storing it in a variable would; tests of kept infos read it back
// once the firing and its message record are gone.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>

class Cy_TestInfoKeeper : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        kept = info;
        return 0;
    }
    // The kept info as a message info, or null when none was kept.
    Cy_WinMsgEventInfo* KeptMessageInfo() const { return dynamic_cast<Cy_WinMsgEventInfo*>(kept.Get()); }
    // A number property of the kept info, as a script reads it.
    int32_t ReadInt(const char* name) const
    {
        Cy_Variant value;
        (void)kept->GetProperty(Cy_XString(name), value);
        return value.Deref().ToInt32();
    }

    Cy_ObjectPtr kept;
};

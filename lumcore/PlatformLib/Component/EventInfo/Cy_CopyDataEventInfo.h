// Cy_CopyDataEventInfo: the argument of the application's "oncopydata",
// fired when another process hands this one a block of data: the text it
// sent, converted to the engine's text, and the number that came with it.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <cstdint>

class Cy_CopyDataEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_CopyDataEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CopyDataEventInfo() = default;
    explicit Cy_CopyDataEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_CopyDataEventInfo() override;

    const char* GetTypeName() const override;

    const Cy_XString& GetData() const { return m_data; }
    void SetData(const Cy_XString& data) { m_data = data; }
    int32_t GetLength() const { return m_length; }
    void SetLength(int32_t length) { m_length = length; }

    int32_t get_data(Cy_Variant& out) const;

private:
    Cy_XString m_data;
    int32_t m_length = 0;
};

// ReadRegValue (RegValue.h).
#include "lumjavahost/Diag/RegValue.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstring>
#include <string>

int ReadRegValue(CQDRegKey& key, const char* name, Cy_Variant& value)
{
    uint32_t type = 0;
    std::string bytes;
    if (!key.QueryRaw(name, type, bytes))
        return 0;
    if (type == plat::REG_SZ || type == plat::REG_EXPAND_SZ) {
        std::string text;
        if (!key.QueryString(name, text))
            return 0;
        value = Cy_XString(text.c_str(), static_cast<int>(text.size()));
        return 1;
    }
    if (type == plat::REG_DWORD && bytes.size() == sizeof(uint32_t)) {
        uint32_t number = 0;
        std::memcpy(&number, bytes.data(), sizeof number);
        value = static_cast<int32_t>(number);
        return 1;
    }
    value.SetBinary(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    return 1;
}

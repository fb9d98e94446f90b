// Hunts crashes and leaks in the script error report with error
// information of any shape: none, a number, a text, a parse error of any
// source, line and text, another object. The quiet code and code 0 must
// leave the last managed error as the report promises.
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/engine/EngineStart.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6)
        return 0;
    static const uint32_t codes[] = {0x85000024u, 0x85000026u, 0x85000106u, 0x85000108u, 0x85000124u,
                                     0x85000116u, 0u,          0x85000025u, 0x80000001u};
    uint32_t raw = 0;
    std::memcpy(&raw, data, 4);
    const uint32_t code = data[4] & 0x80 ? raw : codes[data[4] % (sizeof codes / sizeof codes[0])];
    const int shape = data[5] % 5;
    const std::string rest(reinterpret_cast<const char*>(data + 6), size - 6);
    const size_t cut = rest.find('\0');
    const std::string source = rest.substr(0, cut);
    const std::string token = cut == std::string::npos ? std::string() : rest.substr(cut + 1);

    Cy_Variant info;
    switch (shape) {
    case 1: info = Cy_Variant(int32_t(raw)); break;
    case 2: info = Cy_Variant(Cy_XString(source.c_str())); break;
    case 3:
        info.SetObject(new Cy_ParseErrorObject(Cy_XString(source.data(), int(source.size())), int(int32_t(raw)),
                                               int32_t(code), Cy_XString(token.data(), int(token.size()))),
                       0);
        break;
    case 4: info.SetObject(new Cy_XmlDoc(), 0); break;
    default: break;
    }
    lumemit::GenerationContext context;
    lumemit::ReportScriptError(int32_t(code), info, context);
    if (code == 0x85000116u && uint32_t(CyLastManagedError()) != code)
        std::abort();
    if (code == 0 && CyLastManagedError() != 0)
        std::abort();
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    return 0;
}

// Hunts for crashes, leaks and lost text when a script file of any bytes
// is read as the text view reads a jjs file, and for breaks of the round
// trip: a script read is written back as a document that reads as the
// same script, byte for byte.
#include "lumide/views/text/ScriptDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto script = lumide::views::ReadScriptDocument(bytes);
    if (!script)
        return 0;
    Cy_XString written;
    if (!lumide::views::WriteScriptDocument(Cy_XString(script->c_str(), int(script->size())), written))
        return 0;
    const auto again = lumide::views::ReadScriptDocument(
        std::string_view(written.GetString(), size_t(written.GetLength())));
    // A script holding "]]>" cannot sit in one CDATA section; any other
    // comes back unchanged.
    if (script->find("]]>") == std::string::npos && (!again || *again != *script))
        std::abort();
    return 0;
}

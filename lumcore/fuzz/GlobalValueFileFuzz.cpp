// Fuzzes the hand-over file of global values through LoadGlobalValueFile,
// hunting for crashes, leaks and undefined behaviour in the escaped
// splitting, the suffix reading and the context's variable store. It aborts
// when a law breaks:
//   - a non-empty file loads (1) and moves the state to 1; an empty one
//     answers 0 and leaves the state at 0;
//   - the file adds no more shared variables than it has items.
#include "ScratchDataHome_p.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

class HandOverGlobal : public Cy_PlatformGlobal {
public:
    Cy_GlobalVariableContext* GetGlobalVariableContext() override { return context; }
    Cy_GlobalVariableContext* context = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    ScratchDataHome();
    static Cy_ParsedCmd* const cmd = [] {
        auto* made = new Cy_ParsedCmd();
        made->ParseCommandLineWithOption(Cy_XString("-K app -X http://h/a.jadl -gf hand.txt"));
        return made;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = CySystemPath(cmd->GetCacheDir().GetString()) + "hand.txt";
    std::ofstream(path, std::ios::binary) << bytes;

    Cy_ObjectPtrT<HandOverGlobal> global = new HandOverGlobal();
    Cy_ObjectPtrT<Cy_GlobalVariableContext> context = new Cy_GlobalVariableContext();
    global->context = context.Get();
    global->SetParsedCmd(cmd);
    const int32_t result = global->LoadGlobalValueFile();
    if (result != (bytes.empty() ? 0 : 1) || global->GetGlobalValueFileState() != (bytes.empty() ? 0 : 1))
        std::abort();
    Cy_VariableArray shared;
    if (context->CopyFromSharedVariableList(shared) > int32_t(std::count(bytes.begin(), bytes.end(), ',')) + 1)
        std::abort();
    global->DeleteLoadedGlobalValueFile();
    context->OnDestroy();
    global->SetParsedCmd(nullptr);
    return 0;
}

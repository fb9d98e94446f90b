// Fuzzes the reading of file-drop blocks, the bytes another application
// hands over as CF_HDROP, hunting for reads past the block, crashes, leaks
// and undefined behaviour. It aborts when a law breaks:
//   - every name read is non-empty and at most 259 UTF-16 units;
//   - the names read, written as a block and read again, come back the same;
//   - a drag data object holding the block answers GetData with 1 and
//     lists the same names in the manager's file-drop names.
#include "lumcore/PlatformLib/DragDrop/Cy_DragDataObject.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "platform/window/Clipboard.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> names;
    if (!CyReadFileDropBlock(bytes, names))
        return 0;
    for (const std::string& name : names)
        if (name.empty() || Cy_XString(name.c_str(), int(name.size())).GetLengthW() > 259)
            std::abort();

    HGLOBAL block = CyMakeFileDropBlock(names);
    if (!block)
        return 0;
    std::string written;
    if (!plat::CopyGlobalBlock(block, written))
        std::abort();
    GlobalFree(block);
    std::vector<std::string> again;
    if (!CyReadFileDropBlock(written, again) || again != names)
        std::abort();

    // The same bytes through a drag data object, as a drop would read them.
    Cy_ObjectPtrT<Cy_DragDataObject> object(new Cy_DragDataObject());
    HGLOBAL given = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!given)
        return 0;
    if (!bytes.empty()) {
        std::memcpy(GlobalLock(given), bytes.data(), bytes.size());
        GlobalUnlock(given);
    }
    CY_DRAGFORMATETC format;
    format.format = CF_HDROP;
    CY_DRAGMEDIUM medium;
    medium.block = given;
    if (object->GetDataObject()->SetData(&format, &medium, 1) != CY_DD_S_OK)
        std::abort();
    Cy_Variant out;
    if (object->GetData(CY_DRAGFORMAT_FILEDROP, out) != 1)
        std::abort();
    if (g_DragDropMgr.GetFileDropCount() != int(names.size()))
        std::abort();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] != g_DragDropMgr.GetFileDropName(int(i)).GetString())
            std::abort();
    g_DragDropMgr.Dropped();
    return 0;
}

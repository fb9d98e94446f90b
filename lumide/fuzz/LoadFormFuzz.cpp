// Hunts for crashes, hangs and unbounded memory when form definitions from
// outside reach the design canvas's LoadForm: the bytes are parsed as the
// form item's document (as opening a file does, without writing one) and
// loaded onto a canvas host in a plain frame, over one engine with the
// widget classes kept for the process. Every load must end with 0 or 1; a second load of the
// same item reuses the form object.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/fuzz/FuzzDesignEngine.h"
#include "platform/debug/KeptForever.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A form item whose document comes from bytes in memory.
class MemoryFormItem : public CTiFDLItem {
public:
    bool Parse(const uint8_t* data, size_t size)
    {
        const Cy_Buffer bytes(data, int(size));
        if (!ParseDocument(bytes, m_document) || !m_document)
            return false;
        _xmlNode* root = m_document->GetRootNode();
        for (_xmlNode* child = root ? root->children : nullptr; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), "Form") == 0) {
                SetNode(child);
                return true;
            }
        SetNode(root);
        return true;
    }
};

class ViewOfTheCanvas : public FormCtrlView {};

struct Process {
    Process()
    {
        global = lumide_fuzz::StartCanvasEngine();
        sites.global = global;
    }
    Cy_PlatformGlobal* global = nullptr;
    lumide_fuzz::FrameSites sites{nullptr};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 18))
        return 0;
    static Process* process = plat::KeptForever(new Process());
    (void)process;
    Cy_ObjectPtrT<MemoryFormItem> item(new MemoryFormItem());
    if (!item->Parse(data, size))
        return 0;
    CWnd frame;
    if (!frame.CreateEx(0, nullptr, u"fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, 0))
        return 0;
    ViewOfTheCanvas view;
    {
        CQDFormCtrl canvas(&frame, process->sites.Sites());
        if (canvas.Create(QDFORMCTRL_DIALOG, &frame)) {
            canvas.SetView(&view);
            const int first = canvas.LoadForm(item.Get(), nullptr);
            if (first != 0 && first != 1)
                __builtin_trap();
            if (first == 1 && canvas.LoadForm(item.Get(), nullptr) != 1)
                __builtin_trap();
            (void)canvas.ClearForm();
            canvas.DestroyWindow();
        }
    }
    frame.DestroyWindow();
    return 0;
}

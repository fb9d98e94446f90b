// Hunts for crashes, reads past the data and accepted drops that are not
// dataset entries when drag records reach the invisible-object pane's drop
// target: the first byte picks the payload of this process's record in the
// project explorer's drag format: the rest as raw bytes (any length, an odd
// count), or a valid drag record of one of the tree's items with bytes of
// the rest written over its characters. Whatever the pane accepts must be
// a live dataset entry (13) or an entry under one (14) inside a service of
// this tree.
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/project/model/tree/CQDTreeModel.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/ole/COleDataSource.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Tree {
    Tree()
    {
        root = tree.InsertItem("project", 0, nullptr, 0, nullptr);
        HTREEITEM service = tree.InsertItem("svc", 3, nullptr, 0, root);
        items[0] = tree.InsertItem("ds", 13, nullptr, 0, service);
        items[1] = tree.InsertItem("col", 14, nullptr, 0, items[0]);
        items[2] = tree.InsertItem("form", 38, nullptr, 0, service);
        items[3] = tree.InsertItem("loose", 13, nullptr, 0, root);
        items[4] = tree.InsertItem("global", 11, nullptr, 0, root);
    }
    lumide::project::CQDTreeModel tree;
    HTREEITEM root;
    HTREEITEM items[5];
};

struct CheckingOwner : InvisibleObjectOwner {
    // A canvas object of the right kind; no window is needed for drops.
    CWnd* GetCanvasWnd() override { return &canvas; }
    CQDPIDFormBase* GetDesignForm() override { return nullptr; }
    const lumide::project::CQDTreeModel* GetProjectTree() override { return &tree->tree; }
    bool IsFormDesignView() override { return true; }
    Cy_Object* CreateDropDataset(CTiObject* entry) override
    {
        HTREEITEM item = entry ? entry->GetTreeItem() : nullptr;
        if (item != tree->items[0] && item != tree->items[1])
            __builtin_trap();
        return nullptr;
    }
    Tree* tree = nullptr;
    CQDResizeDialog canvas{0, nullptr, 0};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 16))
        return 0;
    static const bool classes = (LumRegisterControlClasses(), true);
    (void)classes;
    Tree held;
    Tree* tree = &held;
    CheckingOwner checking;
    checking.tree = tree;
    CheckingOwner* owner = &checking;
    std::string payload;
    if (data[0] % 2 == 0) {
        payload.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    } else {
        const std::u16string record = tree->tree.MakeDragRecordOf(tree->items[data[0] / 2 % 5]);
        payload.assign(reinterpret_cast<const char*>(record.data()), record.size() * sizeof(char16_t));
        for (size_t i = 1; i < size && i - 1 < payload.size(); i += 2)
            payload[data[i] % payload.size()] = char(i + 1 < size ? data[i + 1] : 0);
    }
    CBarInvisibleObject pane(nullptr, owner);
    auto* source = new COleDataSource;
    source->CacheProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), payload.data(), payload.size());
    source->SetClipboard();
    COleDataObject object;
    if (!object.AttachClipboard())
        return 0;
    (void)pane.DropTarget().OnDragOver(&pane, &object, 0, CPoint(1, 1));
    (void)pane.DropTarget().OnDrop(&pane, &object, DROPEFFECT_COPY, CPoint(1, 1));
    held.tree.DeleteAllItems();
    held.tree.DestroyWindow();
    return 0;
}

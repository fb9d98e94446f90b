// Hunts for crashes, reads past the data and pastes of items that are not
// there when another program puts text on the clipboard in the IDE's
// format: the project tree window pastes it onto its caret item and asks
// whether it could be pasted there. The first byte picks the text: the
// rest as UTF-16 text, as raw bytes of any length (no terminator, an odd
// count), or a valid copy or cut record of the tree with characters of
// the rest written into it. Whatever the pane is asked to paste must be a live item of this
// tree, of a type that pastes.
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lumide/project/model/tree/ClipboardRecords.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/ole/COleDataSource.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct CheckingPort : CQDTreeProjectPort {
    CQDTreeCtrl* tree = nullptr;
    bool fromOutside = false;
    void Check(HTREEITEM item, int type) const
    {
        if (fromOutside || item == nullptr || tree->FindItemByNumber(tree->GetItemNumber(item)) != item ||
            (type != 2 && type != 38 && type != 47))
            __builtin_trap();
    }
    BOOL CanRenameSelected() override { return FALSE; }
    void OnLabelEdited(HTREEITEM, const CString&) override {}
    void CopyFileItemToService(HTREEITEM item, HTREEITEM target, int type, BOOL) override
    {
        Check(item, type);
        Check(target, 2);
    }
    void MoveFileIntoService(HTREEITEM parent, HTREEITEM target, const CString&, int type) override
    {
        Check(parent, 2);
        Check(target, 2);
    }
};

// As this process puts a record there: the text and its process record.
void PutOwnRecord(const std::u16string& record)
{
    auto* source = new COleDataSource;
    source->CacheGlobalData(CLIPFORMAT(QdsComponentClipboardFormat()),
                            plat::NewGlobalBlock(record.c_str(), (record.size() + 1) * sizeof(char16_t)));
    source->CacheProcessRecord(CLIPFORMAT(QdsComponentOwnerClipboardFormat()), record.data(),
                               record.size() * sizeof(char16_t));
    source->SetClipboard();
}

void PutOnClipboard(const void* bytes, size_t size)
{
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    SetClipboardData(QdsComponentClipboardFormat(), plat::NewGlobalBlock(bytes, size));
    CloseClipboard();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 16))
        return 0;
    static const bool classes = (LumRegisterControlClasses(), true);
    (void)classes;
    CQDTreeCtrl tree;
    CheckingPort port;
    port.tree = &tree;
    tree.SetProjectPort(&port);
    const HTREEITEM root = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    const HTREEITEM service = tree.InsertItem("Base", 2, nullptr, 0, root);
    const HTREEITEM form = tree.InsertItem("a.xfdl", 38, nullptr, 0, service);
    tree.InsertItem("b.js", 47, nullptr, 0, service);
    tree.CTiTreeCtrl::SelectItem(service, TRUE, TRUE);

    const uint8_t mode = data[0] % 3;
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;
    if (restSize == 0)
        return 0;
    port.fromOutside = mode != 2;
    if (mode == 1) {
        PutOnClipboard(rest, restSize);
    } else {
        std::u16string text;
        if (mode == 2)
            text = ((data[0] / 3) & 1) ? tree.MakeCutRecordOf(form, "/p/Base/a.xfdl") : tree.MakeCopyRecordOf(form);
        for (size_t i = 0; i + 1 < restSize; i += 2) {
            // A record's pair: a place counted from 1 (0 leaves the record
            // as it is) and a digit or letter to write there.
            if (mode == 2 && rest[i] == 0)
                continue;
            const size_t at = mode == 2 ? size_t(rest[i] - 1) : text.size();
            const char16_t c = mode == 2 ? char16_t(u'0' + rest[i + 1] % 64) : char16_t(rest[i] | (rest[i + 1] << 8));
            if (at < text.size())
                text[at] = c;
            else
                text += c;
        }
        if (mode == 2) {
            PutOwnRecord(text);
        } else {
            text += u'\0';
            PutOnClipboard(text.data(), text.size() * sizeof(char16_t));
        }
    }
    tree.PasteFromClipboard();
    std::string bytes;
    if (OpenClipboard(nullptr)) {
        if (HGLOBAL block = static_cast<HGLOBAL>(GetClipboardData(QdsComponentClipboardFormat())))
            plat::CopyGlobalBlock(block, bytes);
        CloseClipboard();
    }
    std::u16string record(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / sizeof(char16_t));
    tree.CanPasteInto(tree.GetCaretItem(), lumide::project::GetClipboardItemType(record));
    tree.DeleteAllItems();
    tree.DestroyWindow();
    return 0;
}

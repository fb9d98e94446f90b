// Hunts for crashes and out-of-bounds reads when clipboard and drag text
// comes from another program, and when references from project files are
// resolved: the input's first half is read as UTF-16 record text through
// every reader and the tree model's lookups, the second half as a
// reference through the service URL resolution and back.
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/tree/ClipboardRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumide::project;
    // A model of its own for each input: the project tree is a window,
    // which the model's end destroys with everything it holds.
    CBarProjectModel project;
    CBarProjectModel* model = &project;
    {
        auto& tree = project.GetTree();
        HTREEITEM root = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
        HTREEITEM service = tree.InsertItem("Base", 2, nullptr, 0, root);
        tree.InsertItem("a", 38, nullptr, 0, service);
        project.SetProjectFolder("/tmp/lumidefuzz-project");
    }
    size_t half = size / 2;
    std::u16string record;
    for (size_t i = 0; i + 1 < half; i += 2)
        record += char16_t(data[i] | (data[i + 1] << 8));
    GetClipboardKind(record);
    GetClipboardItem(record);
    GetClipboardItemType(record);
    GetClipboardCutPath(record);
    int32_t root = 0, item = 0;
    int type = 0;
    ReadDragRecord(record, root, item, type);
    model->GetTree().GetClipboardRecordItem(record);
    model->GetTree().ParseProjectDragData(record);

    std::string reference(reinterpret_cast<const char*>(data + half), size - half);
    Cy_XString resolved, url;
    model->ResolveServiceUrl(reference.c_str(), &resolved, "/tmp/lumidefuzz-project/");
    model->MakeServiceUrl(resolved, &url);
    model->MakeServiceUrl(reference.c_str(), &url);
    return 0;
}

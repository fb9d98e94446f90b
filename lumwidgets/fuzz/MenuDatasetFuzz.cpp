// Fuzzes the menu bar's inner dataset given as a text (a dataset in XML of
// levels, captions, enable cells and hot-key texts, or anything else),
// hunting for crashes, reads past the rows, leaks and hangs in the binding
// and in the walks over the rows that follow it: the top items, the
// accessible children, the arrow keys and the hot keys. The first byte
// picks which of the level and hotkey columns are named (and whether one
// is a name the dataset lacks) and whether autohotkey is on; the second
// the keys pressed; the rest is the text. It aborts when:
//   - the bar binds rows without a dataset, or counts fewer than none;
//   - a top item is not of level 0, or the top items do not ascend;
//   - a child number and its row do not map onto each other;
//   - a key leaves the hot row off the top items.
#include "lumwidgets/Menu/Cy_Menu.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumdata/Cy_Dataset.h"

#include "FuzzLaws.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using lum_fuzz_laws::Check;

const char* const kNames[] = {"", "level", "hotkey", "nope"};
const int kKeys[] = {13, 37, 38, 39};

// A key message of the virtual key, with Ctrl held when ctrl is set.
int Key(Cy_Menu& bar, int virtualKey, bool ctrl, bool hotKey)
{
    CY_WINMSG_KEY_ARG record;
    record.size = sizeof(record);
    record.code = hotKey ? 2878 : 1280;
    record.keys = ctrl ? CY_KEY_CTRL : 0;
    record.virtualKey = virtualKey;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    if (!info)
        return 0;
    return hotKey ? bar.OnHotKeyDown(nullptr, info.Get()) : bar.OnKeyDown(nullptr, info.Get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t pick = data[0], keys = data[1];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    Cy_ObjectPtrT<Cy_Menu> bar(new Cy_Menu);
    if (!bar)
        return 0;
    (void)bar->SetProperty(Cy_XString("idcolumn"), Cy_Variant(Cy_XString("id")));
    (void)bar->SetProperty(Cy_XString("captioncolumn"), Cy_Variant(Cy_XString("caption")));
    (void)bar->SetProperty(Cy_XString("enablecolumn"), Cy_Variant(Cy_XString("enable")));
    (void)bar->SetProperty(Cy_XString("levelcolumn"), Cy_Variant(Cy_XString(kNames[pick & 3])));
    (void)bar->SetProperty(Cy_XString("hotkeycolumn"), Cy_Variant(Cy_XString(kNames[(pick >> 2) & 3])));
    (void)bar->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(text.data(), int(text.size()))));
    if (pick & 0x10)
        (void)bar->SetProperty(Cy_XString("autohotkey"), Cy_Variant(Cy_XString("true")));

    const int count = bar->GetDataCount();
    Check(count >= -1);
    Check(bar->GetDataset() || count == -1);
    int previous = -1, tops = 0;
    for (int row = bar->NextTopItem(-1); row >= 0; row = bar->NextTopItem(row)) {
        Check(row > previous && row < count);
        Check(bar->GetLevel(row) == 0);
        previous = row;
        ++tops;
    }
    const int children = bar->GetAccessibleChildCount();
    Check(children >= 0 && children <= tops);
    for (int child = 1; child <= children; ++child) {
        const int row = bar->ChildRow(child);
        Check(row >= 0 && bar->GetAccessibleChildIndex(row) == child);
    }
    Check(bar->ChildRow(children + 1) < 0 || children < tops);

    // Keys on a bar without a window: the hot row stays on the top items.
    for (int i = 0; i < 4; ++i) {
        (void)Key(*bar, kKeys[(keys >> (2 * i)) & 3], false, false);
        Check(bar->hotRow == -1 || bar->GetLevel(bar->hotRow) == 0);
    }
    for (const int key : {'O', 'E', 'T', 'F'})
        (void)Key(*bar, key, true, true);
    bar->Destroy();
    return 0;
}

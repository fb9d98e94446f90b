// Fuzzes the list box's inner dataset given as a text (a dataset in XML,
// or anything else), hunting for crashes, reads past the rows, leaks and
// hangs in the binding and the item reads that follow it. The first byte
// picks which of the code and data columns are named (and whether one is
// a name the dataset lacks) and multiple selection; the rest is the text.
// It aborts when:
//   - the item count is negative or the list binds rows without a dataset;
//   - a value matched back to its row names a row that does not carry it,
//     or a row at or past the count becomes the index;
//   - a selection flag reads as set for a row outside the rows.
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumbase/value/Cy_VariantOps.h"
#include "lumdata/Cy_Dataset.h"

#include "FuzzLaws.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using lum_fuzz_laws::Check;

const char* const kNames[] = {"", "code", "data", "nope"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t pick = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Cy_ObjectPtrT<Cy_ListBox> box(new Cy_ListBox);
    if (!box)
        return 0;
    (void)box->SetProperty(Cy_XString("codecolumn"), Cy_Variant(Cy_XString(kNames[pick & 3])));
    (void)box->SetProperty(Cy_XString("datacolumn"), Cy_Variant(Cy_XString(kNames[(pick >> 2) & 3])));
    (void)box->SetProperty(Cy_XString("multiselect"), Cy_Variant((pick & 0x10) != 0));
    (void)box->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(text.data(), int(text.size()))));

    const int count = box->GetItemCount();
    Check(count >= 0);
    Check(box->GetInnerDataset() || count == 0);
    // Rows are read again on every call; a few are enough to walk.
    const int walked = count < 64 ? count : 64;
    for (int row = -1; row <= walked; ++row) {
        (void)box->GetItemText(row);
        const Cy_Variant value = box->GetItemValue(row);
        const int found = box->GetItemIndex(value);
        Check(found < count);
        Check(found < 0 || CyVariantCompare(box->GetItemValue(found), value) == 0);
        box->SetSelect(row, 1);
        Check(box->GetIndex() < count);
        Check(!box->IsSelected(count) && !box->IsSelected(-1));
    }
    box->SetSelectAll(1);
    Check(box->GetSelectedCount() <= count);
    (void)box->ChangeIndex(count);
    Check(box->GetIndex() < count);
    return 0;
}

// Hunts for crashes and leaks when an undo group is read from outside
// text: the group is loaded, every getter is asked about every action and
// one past the end, and the group is copied and joined into another.
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    CTiUndoItem group;
    if (!group.LoadXML(reinterpret_cast<const char*>(data), static_cast<int>(size)))
        return 0;
    int count = group.Count();
    for (int i = -1; i <= count; ++i) {
        group.GetArea(i);
        group.GetAction(i);
        group.GetSubAction(i);
        group.GetGridBand(i);
        group.GetSequence(i);
        group.GetLocalSequence(i);
        group.GetCount(i);
        group.GetMergeMode(i);
        group.GetSubCellIndex(i);
        group.GetIDList(i);
        group.GetXmlPseudoStr(i);
        group.GetXmlFormats(i);
        for (int pre = 0; pre < 2; ++pre) {
            group.GetXmlAttrID(i, pre);
            group.GetXmlAttrVal(i, pre);
            group.GetXmlAttrInitProp(i, pre);
            group.GetXmlValue(i, pre);
            group.GetXmlNode(i, pre);
        }
    }
    CTiUndoItem copy;
    copy.CopyUndoItem(&group);
    copy.AddUndoItem(&group);
    return 0;
}

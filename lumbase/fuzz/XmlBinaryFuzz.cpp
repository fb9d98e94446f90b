// Fuzzes the binary XML reader. Hunts for crashes, reads past the input,
// leaks and unbounded nesting; a failed read must leave no document and a
// successful one must report no more than it was given. What the reader
// builds must walk, hold no element with a repeated attribute name, save as
// text, and reach a fixed point through the writer and the reader.
#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<unsigned char> Bytes(const Cy_Buffer& b)
{
    return std::vector<unsigned char>(b.GetData(), b.GetData() + b.GetLength());
}

// Pre-order over the parent links (the tree may be as deep as the reader
// allows).
void CheckAttributeNamesDistinct(const xmlNode* top)
{
    for (const xmlNode* at = top; at;) {
        if (at->type == XML_ELEMENT_NODE) {
            std::set<std::string> names;
            for (const xmlAttr* attr = at->properties; attr; attr = attr->next)
                Check(names.insert(reinterpret_cast<const char*>(attr->name)).second);
        }
        if (at->type == XML_ELEMENT_NODE && at->children) {
            at = at->children;
            continue;
        }
        while (at != top && !at->next)
            at = at->parent;
        at = at == top ? nullptr : at->next;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::vector<unsigned char> input(data, data + size);
    const int length = int(size);

    Cy_XmlDoc doc;
    const int used = doc.LoadBin(input.data(), length);
    Check(used <= length);
    if (used <= 0) {
        Check(used < 0 && !doc.IsAvailable());
        return 0;
    }
    Cy_XmlNode root(doc.GetRootNode());
    Check(!root.IsNull());
    CheckAttributeNamesDistinct(doc.GetRootNode());
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.MoveToNext()) {
        child.GetValueMode();
        child.GetAttrStr(0);
    }
    Cy_XString text;
    doc.SaveXML_NODECL(text, Cy_XString(), 0);

    // The first write drops what the form cannot hold, but its name table
    // still lists every name of the tree read; from the second write on, the
    // bytes stay the same.
    Cy_Buffer first;
    Check(doc.SaveBin(first) > 0);
    Cy_XmlDoc read;
    Check(read.LoadBin(first.GetData(), first.GetLength()) == first.GetLength());
    Cy_Buffer second;
    Check(read.SaveBin(second) > 0);
    Cy_XmlDoc again;
    Check(again.LoadBin(second.GetData(), second.GetLength()) == second.GetLength());
    Cy_Buffer third;
    Check(again.SaveBin(third) > 0);
    Check(Bytes(third) == Bytes(second));
    return 0;
}

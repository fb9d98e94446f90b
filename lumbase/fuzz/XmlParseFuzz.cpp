// Fuzzes the document wrapper's parse of outside XML. Hunts for crashes,
// reads past the input, leaks and any reach for an outside resource (an
// external-entity loader that aborts stands guard); a parsed tree must walk
// with the cursors, save as text, and pass through the binary form to a
// fixed point (from the second write on, the bytes stay the same).
// The declaration scanners run over the same bytes, which have no
// terminator, so a scan past the length is caught.
#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

xmlParserInputPtr NoOutsideResource(const char*, const char*, xmlParserCtxtPtr)
{
    std::abort();
}

std::vector<unsigned char> Bytes(const Cy_Buffer& b)
{
    return std::vector<unsigned char>(b.GetData(), b.GetData() + b.GetLength());
}

// Visits every element with the cursor members, breadth first by siblings.
void Walk(Cy_XmlNode node)
{
    int budget = 10000;
    while (!node.IsNull() && budget-- > 0) {
        const int attributes = node.GetAttrCount();
        for (int i = 0; i < attributes; ++i) {
            Check(node.GetAttrID(i) != nullptr);
            node.GetAttrStr(i);
            node.GetAttrNS(i);
        }
        node.GetValueMode();
        node.GetValue();
        node.GetChild("a", 1);
        if (node.IsHaveChild()) {
            node.MoveToChild();
            continue;
        }
        while (!node.IsNull() && !node.GetNext()) {
            node.MoveToParent();
            if (!node.IsNull() && node.GetNode()->type != XML_ELEMENT_NODE)
                return;
        }
        if (!node.IsNull())
            node.MoveToNext();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xmlSetExternalEntityLoader(&NoOutsideResource);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    // An exact-size copy without a terminator.
    const std::vector<char> text(data, data + size);
    const int length = int(size);

    Cy_XString charSet;
    CyXml_GetCharSet(text.data(), length, charSet);
    CyXml_GetCodePage(text.data(), length);
    CyXml_IsXML(text.data(), length);

    Cy_XmlDoc doc;
    if (!doc.LoadXML(text.data(), length)) {
        Check(!doc.IsAvailable());
        return 0;
    }
    Walk(Cy_XmlNode(doc.GetRootNode()));
    Cy_XString out;
    doc.SaveXML_NODECL(out, Cy_XString(), 1);
    doc.SaveXML(out, Cy_XString(), 0);

    Cy_Buffer first;
    if (doc.SaveBin(first) < 0) {
        Check(first.GetLength() == 0);
        return 0;
    }
    Cy_XmlDoc read;
    Check(read.LoadBin(first.GetData(), first.GetLength()) == first.GetLength());
    Cy_Buffer second;
    Check(read.SaveBin(second) > 0);
    Cy_XmlDoc again;
    Check(again.LoadBin(second.GetData(), second.GetLength()) == second.GetLength());
    Cy_Buffer third;
    again.SaveBin(third);
    Check(Bytes(third) == Bytes(second));
    return 0;
}

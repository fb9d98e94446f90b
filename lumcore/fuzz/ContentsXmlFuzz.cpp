// Fuzzes the contents value's XML road, hunting for crashes, leaks, reads
// past the text and undefined behaviour in loading a fragment, printing
// it, and copying a parsed tree node by node into a second value. A text
// that parses must print the same after its print is loaded again.
#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    const Cy_XString text(reinterpret_cast<const char*>(data), int(size));
    const Cy_XString separator(" ");

    Cy_ObjectPtrT<Cy_Contents> first(new Cy_Contents);
    first->Load(text, separator);
    Cy_XString print;
    first->Save(print, separator);
    const Cy_XmlDoc* document = first->GetDocument();
    if (!document || !document->IsAvailable())
        return 0;

    Cy_ObjectPtrT<Cy_Contents> again(new Cy_Contents);
    again->Load(print, separator);
    Cy_XString reprint;
    again->Save(reprint, separator);
    if (reprint != print) {
        std::fprintf(stderr, "print does not settle:\n%s\n---\n%s\n", print.GetString(), reprint.GetString());
        std::abort();
    }

    Cy_ObjectPtrT<Cy_Contents> copy(new Cy_Contents);
    copy->Load(Cy_XmlNode(document->GetRootNode()), separator);
    return 0;
}

// Fuzzes the reading of the component update's state file and its writing
// back, hunting for crashes, leaks and undefined behaviour in the reader
// and the writer. It aborts when a law breaks:
//   - every module read is in state 3 (no action), whatever the file says;
//   - what is written back, once every module asks for an update again,
//     reads back as the same number of components and resources.
// The state is read from memory and written to a text only: no file of
// the user's is touched.
#include "FuzzDocument_p.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateEngine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool AllNoAction(Cy_UpdateModuleArrayObject& modules)
{
    for (int i = 0; i < modules.GetCount(); ++i)
        if (!modules.GetModuleAt(i) || modules.GetModuleAt(i)->m_state != CY_UPDATE_NOACTION)
            return false;
    return true;
}

void AskAgain(Cy_UpdateModuleArrayObject& modules)
{
    for (int i = 0; i < modules.GetCount(); ++i)
        modules.GetModuleAt(i)->m_state = CY_UPDATE_NEEDED;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Cy_ObjectPtrT<Cy_XmlDoc> document = FuzzInputDocument(data, size);
    if (!document)
        return 0;
    Cy_UpdateComponents first(nullptr);
    first.ReadState(Cy_XmlNode(document->GetRootNode()), nullptr);
    if (!AllNoAction(first.GetComponents()) || !AllNoAction(first.GetResources()))
        abort();

    AskAgain(first.GetComponents());
    AskAgain(first.GetResources());
    const std::string text = first.StateText();
    if (text.empty())
        abort();
    const Cy_ObjectPtrT<Cy_XmlDoc> written = ParseFuzzDocument(reinterpret_cast<const uint8_t*>(text.data()),
                                                               text.size());
    if (!written)
        abort();
    Cy_UpdateComponents second(nullptr);
    second.ReadState(Cy_XmlNode(written->GetRootNode()), nullptr);
    if (second.GetComponents().GetCount() != first.GetComponents().GetCount() ||
        second.GetResources().GetCount() != first.GetResources().GetCount())
        abort();
    return 0;
}

// Fuzzes the making of a form's invisible objects from an "Objects" element
// through the platform global's LoadObjects, hunting for crashes, leaks and
// undefined behaviour in the class look-up, the objects' creation from
// their elements and their filing. It aborts when a law breaks:
//   - only an "Objects" element is walked (-1 for any other);
//   - every element of a known class ("Plain", "Dataset") with an id not
//     taken by an earlier one is filed under that id, in the output and in
//     the form;
//   - every element of an unknown class whose id is free is reported as
//     unknown.
#include "FuzzDocument_p.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_Dataset.h"

#include <libxml/tree.h>
#include <strings.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int, std::span<const Cy_FmtArg>) override
    {
        if (uint32_t(code) == 0x80010013u)
            ++unknownClasses;
    }
    int unknownClasses = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Cy_ObjectPtrT<Cy_XmlDoc> document = FuzzInputDocument(data, size);
    if (!document)
        return 0;
    Cy_XmlNode root(document->GetRootNode());

    Cy_ObjectPtrT<QuietGlobal> global = new QuietGlobal();
    RegisterPlainClasses(*global);
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    form->SetPlatformGlobal(global.Get());

    Cy_ObjectHashArray objects;
    const int32_t result = global->LoadObjects(form.Get(), objects, Cy_XString(), &root);
    const bool isObjects = root.GetName() && strcasecmp(root.GetName(), "Objects") == 0;
    if ((result == 0) != isObjects)
        abort();

    if (isObjects) {
        std::set<std::string> taken;
        int unknown = 0;
        for (xmlNode* child = root.GetNode()->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            const char* name = reinterpret_cast<const char*>(child->name);
            const bool known = std::strcmp(name, "Plain") == 0 || std::strcmp(name, "Dataset") == 0;
            // Other spellings of the dataset class may resolve to it.
            const bool other = std::strcmp(name, "NormalDataset") == 0 || std::strncmp(name, "lumetra.", 8) == 0;
            const char* id = Cy_XmlNode(child).GetAttrStr("id");
            const bool fresh = id && *id && taken.insert(id).second;
            if (other)
                continue;
            if (!known) {
                // A taken id is refused before the class is looked up.
                if (!id || !*id || fresh)
                    ++unknown;
                continue;
            }
            if (fresh && (objects.IndexOf(id) < 0 || !form->GetChildObject(id)))
                abort();
        }
        if (global->unknownClasses < unknown)
            abort();
    }
    form->Destroy();
    form = nullptr;
    global->Close();
    return 0;
}

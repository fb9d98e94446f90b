// Fuzzes the building of an application from an application definition
// held in memory through BuildADL, hunting for crashes, leaks and undefined
// behaviour in the walk of the definition, the application object's
// building, screen selection and the layout. The definition names no
// server: the build stops at the type definition or fails before it. It
// aborts when a law breaks:
//   - a build that succeeds leaves the application built (its loaded flag);
//   - a definition without an Application element never builds.
#include "FuzzDocument_p.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include <strings.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class QuietGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t, const Cy_Object*, const char*, int, std::span<const Cy_FmtArg>) override {}
};

bool HasApplication(const Cy_XmlNode& root)
{
    for (Cy_XmlNode child(root.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
        if (child.GetName() && strcasecmp(child.GetName(), "Application") == 0)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Cy_ObjectPtrT<Cy_XmlDoc> document = FuzzInputDocument(data, size);
    if (!document)
        return 0;
    Cy_XmlNode root(document->GetRootNode());

    Cy_ObjectPtrT<QuietGlobal> global = new QuietGlobal();
    (void)global->InitClassRegistry();
    global->SetADLUrl(Cy_XString("http://h/app/start.jadl"));
    const int32_t result = global->BuildADL(&root);
    Cy_ApplicationObject* application = global->GetApplication();
    if (result == 0 && (!application || application->IsValidLoaded() != 1))
        abort();
    if (result == 0 && !HasApplication(root))
        abort();
    global->OnDestroy();
    return 0;
}

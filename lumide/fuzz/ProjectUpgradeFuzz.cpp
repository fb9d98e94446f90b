// Hunts for crashes, hangs and out-of-bounds reads when project files of
// any kind come from outside and are upgraded: the input is written as a
// project file and upgraded from disk, then parsed once and every step of
// every kind's upgrade runs on it (each as if the root were of its kind),
// and written back. The steps that ask the user are left out: their
// conversions are the steps run here.
#include "FuzzScratch.h"

#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumide::project;
    std::string path = lumide_fuzz::WriteInput("input.jprj", data, size);
    UpgradeProjectFile(path.c_str());

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    if (doc->LoadXML(reinterpret_cast<const char*>(data), int(size)) != 1 || !doc->GetRootNode())
        return 0;
    _xmlNode* root = doc->GetRootNode();
    ConvertRunEnvToUseAjax(root);
    RenumberComponentImages(root);
    SetProjectVersion(root);
    MigrateApplicationPositions(root);
    GroupFormLayouts(root);
    MigrateFormPositions(root);
    ResetTypeDefinitionModules(root);
    Cy_XString text;
    SaveDOM(doc.Get(), text);
    return 0;
}

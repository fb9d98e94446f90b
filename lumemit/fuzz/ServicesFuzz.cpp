// Hunts crashes, leaks and hangs in the resolution of service locations:
// any location text against a fixed type definition with two services
// (one of them with an empty url). Resolution only reads the file system.
#include "lumemit/services/ServiceFolders.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Cy_XmlDoc* document = [] {
        auto* parsed = new Cy_XmlDoc;
        parsed->AddRef();
        (void)parsed->LoadXML("<Services><Service prefixid=\"Base\" url=\"./Base/\"/>"
                              "<Service prefixid=\"empty\" url=\"\"/></Services>",
                              -1);
        return parsed;
    }();
    std::string input(reinterpret_cast<const char*>(data), size);
    input.erase(std::remove(input.begin(), input.end(), '\0'), input.end());
    const size_t split = input.find('\n');
    const std::string location = input.substr(0, split);
    const std::string base = split == std::string::npos ? std::string() : input.substr(split + 1);
    lumemit::ServiceScope scope;
    scope.applicationPath = "/tmp/lumemit-fuzz/app.jadl";
    scope.typeDefinitionPath = "/tmp/lumemit-fuzz/typedefinition.xml";
    scope.services = Cy_XmlNode(document->GetRootNode());
    (void)lumemit::ResolveServiceFolder(Cy_XString(location.c_str(), int(location.size())),
                                        Cy_XString(base.c_str(), int(base.size())), scope);
    (void)lumemit::ToFileUrl(Cy_XString(location.c_str(), int(location.size())), int(size & 1));
    (void)lumemit::ServiceTypeCode(Cy_XString(location.c_str(), int(location.size())));
    return 0;
}

// The component information lookup (ComponentInfo.h).
#include "lumide/frame/ComponentInfo.h"

#include "lumide/options/ConfigXml.h"

#include <cstdlib>
#include <strings.h>

namespace lumide {

namespace {

// Finds a component's entry by walking XML siblings, the project's before the configuration's, and
// turns that entry, or its absence, into an image index.
constexpr int kNoImageIndex = 18;

_xmlNode* FindFrom(_xmlNode* first, const char* name)
{
    for (_xmlNode* at = first; at != nullptr; at = Cy_XmlNode(at).GetNext())
        if (::strcasecmp(AttrText(at, "name"), name) == 0)
            return at;
    return nullptr;
}

}  // namespace

_xmlNode* FindComponentInfoIn(_xmlNode* projectGroup, _xmlNode* configGroup, const char* name)
{
    // The comparison needs a real string, so null is treated as an empty name.
    if (name == nullptr)
        name = "";
    // A group without such a child gives a null start, which finds nothing and falls through to
    // the configuration.
    if (projectGroup != nullptr)
        if (_xmlNode* found = FindFrom(FindChildNoCase(projectGroup, "ComponentInfo"), name))
            return found;
    return configGroup != nullptr ? FindFrom(Cy_XmlNode(configGroup).GetFirstChild(), name) : nullptr;
}

int ComponentImageIndexOf(_xmlNode* entry)
{
    if (entry == nullptr)
        return -1;
    const char* image = AttrText(entry, "image");
    // Text that does not start with a number yields 0.
    return *image == '\0' ? kNoImageIndex : std::atoi(image);
}

}  // namespace lumide

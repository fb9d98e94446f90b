// PreviewTemplate: the preview's template document, read once per CSS view.
// It says how each component type is sized and defined for the preview
// and which invisible objects (datasets) the preview form makes first.
//
// The template is the IDE's linked-in resource; it is written out to a
// file of this process's own, read and parsed, and the file deleted
// whatever the outcome, so two IDEs sharing an install folder never read
// or delete each other's copy. An install folder that cannot be written
// sends the file to the user's cache folder.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <string>

namespace lumide::css {

class PreviewTemplate {
public:
    // The file the template goes through in `folder`:
    // "<folder>/lumetra_CssPreview_templ.<pid>.xml".
    static std::string TemplatePath(const std::string& folder);
    // "$XDG_CACHE_HOME/lumetra/14" ("~/.cache" without it).
    static std::string CacheFolder();

    // From the resource through the install folder (or the cache folder);
    // false, with no root, when it could not be written, read or parsed.
    bool Load(const std::string& installFolder);
    // From bytes, as the file's text; false on a parse failure.
    bool LoadText(const std::string& bytes);

    // Null nodes when the template or the element is missing.
    Cy_XmlNode GetRoot() const { return m_root; }
    Cy_XmlNode GetPreCreateObjects() const;
    // The Component entry whose id is `typeName` (case counts).
    Cy_XmlNode FindComponent(const Cy_XString& typeName) const;

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    Cy_XmlNode m_root;
};

}  // namespace lumide::css

// The dataset and gesture-set serialisers.
#include "lumemit/serialize/components/DatasetSerializer.h"

#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

int CSerializeDataset::Serialize(const Cy_XmlNode& node) { return SerializeWithContents(node); }

void CSerializeDataset::SerializeAttributes()
{
    // Setters and events as for every invisible object: a name the class
    // does not know is not written at all.
    CSerializeInvisibleComponent::SerializeAttributes();

    Cy_XString url, arguments;
    int preload = 0;
    const int count = m_element.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(m_element.GetAttrID(i));
        Cy_XString value(m_element.GetAttrStr(i));
        if (IsPathMember(name) == 1)
            value = ToFileUrl(value, 0);
        if (name.Compare("url") == 0)
            url = value;
        else if (name.Compare("arguments") == 0)
            arguments = value;
        else if (name.Compare("preload") == 0)
            preload = value.ToBoolean();
    }
    // The three go between double quotes of the preload list call.
    if (preload)
        m_preloadText =
            ScriptAddDataPreload(EscapeScriptString(url), EscapeScriptString(m_id), EscapeScriptString(arguments));
}

void CSerializeDataset::SerializeAddChild()
{
    Cy_XString text = m_parentExpr.Compare("application") == 0 ? ScriptAddDataset() : ScriptAddObjChild(m_parentExpr);
    text += "\n";
    Write(text);
}

int CSerializeGestureSet::Serialize(const Cy_XmlNode& node) { return SerializeWithContents(node); }

}  // namespace lumemit

// The dataset and gesture-set serialisers.
#include "lumemit/serialize/components/DatasetSerializer.h"

#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

int CSerializeDataset::Serialize(const Cy_XmlNode& node) { return SerializeWithContents(node); }

void CSerializeDataset::SerializeAttributes()
{
    // Setters and events as for every invisible object: a name the class
    // does not know is not written at all.
    m_url = m_arguments = Cy_XString();
    m_preload = 0;
    CSerializeInvisibleComponent::SerializeAttributes();
    // The three go between double quotes of the preload list call.
    if (m_preload)
        m_preloadText = ScriptAddDataPreload(EscapeScriptString(m_url), EscapeScriptString(m_id),
                                             EscapeScriptString(m_arguments));
}

void CSerializeDataset::NoteAttribute(const Cy_XString& name, const Cy_XString& value)
{
    if (name.Compare("url") == 0)
        m_url = value;
    else if (name.Compare("arguments") == 0)
        m_arguments = value;
    else if (name.Compare("preload") == 0)
        m_preload = value.ToBoolean();
}

void CSerializeDataset::SerializeAddChild()
{
    Cy_XString text = m_parentExpr.Compare("application") == 0 ? ScriptAddDataset() : ScriptAddObjChild(m_parentExpr);
    text += "\n";
    Write(text);
}

int CSerializeGestureSet::Serialize(const Cy_XmlNode& node) { return SerializeWithContents(node); }

}  // namespace lumemit

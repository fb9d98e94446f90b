// The global-variables serialiser. Ids, urls and values are escaped for
// the script strings they are written into.
#include "lumemit/serialize/files/GlobalVariablesSerializer.h"

#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/serialize/components/DatasetSerializer.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/serialize/SerializeText.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

// Each text is built by appending, so one object serves one run; a second call would write every
// line twice. Without a unit all the texts stay empty and the result is still 1.
int CSerializeGlobalVariables::Serialize()
{
    if (!m_unit)
        return 1;
    WriteImages();
    const Cy_XmlNode& root = m_unit->Root();
    // A null root gives a null first node and the loop ends at once. Elements with other names are
    // passed over.
    for (Cy_XmlNode child(root.IsNull() ? nullptr : root.GetFirstChild()); !child.IsNull();
         child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "Dataset"))
            WriteDataset(child);
        else if (IsElementNamed(child, "Variable"))
            WriteVariable(child);
    }
    return 1;
}

void CSerializeGlobalVariables::WriteImages()
{
    const Cy_XmlNode& images = m_unit->Images();
    for (Cy_XmlNode image(images.IsNull() ? nullptr : images.GetFirstChild()); !image.IsNull();
         image.SetNode(image.GetNext())) {
        // Separators are turned before the url is escaped, so that a path such as img\a.png goes
        // in as img/a.png and the escaping meets no backslash.
        Cy_XString url = ElementAttribute(image, "url");
        (void)url.Replace(u'\\', u'/');
        m_images += ScriptAddImage(EscapeScriptString(ElementAttribute(image, "id")), EscapeScriptString(url));
    }
}

void CSerializeGlobalVariables::WriteDataset(const Cy_XmlNode& element)
{
    // The application keeps its datasets: the serialiser ends with
    // _addDataset for this parent.
    CSerializeDataset dataset(m_global);
    dataset.SetParentExpr(Cy_XString("application"));
    dataset.SetOutput(m_datasets);
    dataset.SetEventOutput(m_eventText);
    (void)dataset.Serialize(element);
    // The preload text belongs to the local serialiser and is gone when this method returns, so it
    // is appended here, after Serialize.
    m_preload += dataset.PreloadText();
}

// Missing parts become the word null: an element with only id "a" is written with a, null, null.
// The text "undefined" counts as missing for usecookie alone; as an initval it is kept.
void CSerializeGlobalVariables::WriteVariable(const Cy_XmlNode& element)
{
    Cy_XString id = ElementAttribute(element, "id");
    Cy_XString value = ElementAttribute(element, "initval");
    Cy_XString cookie = ElementAttribute(element, "usecookie");
    if (id.IsEmpty())
        id = "null";
    if (value.IsEmpty())
        value = "null";
    if (cookie.IsEmpty() || cookie.Compare("undefined") == 0)
        cookie = "null";
    m_variables += ScriptAddVariable(EscapeScriptString(id), EscapeScriptString(value), EscapeScriptString(cookie));
}

}  // namespace lumemit

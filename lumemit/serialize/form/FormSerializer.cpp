// The form serialiser's driver and its invisible objects.
#include "lumemit/serialize/form/FormSerializer.h"

#include "lumemit/engine/EngineStart.h"
#include "lumemit/serialize/compile/PreCompileFormScript.h"
#include "lumemit/serialize/components/DatasetSerializer.h"
#include "lumemit/serialize/form/ComponentDispatch.h"

#include "lumdesignmodel/util/TiObjectMaps.h"

namespace lumemit {

// The context is held by reference and the style-sheet unit by pointer, so both must outlive the
// serialiser.
CSerializeForm::CSerializeForm(const FormSource* unit, GenerationContext& context, StyleSheetUnit* styleSheets)
    : CSerializeBaseObject<const FormSource>(unit),
      CSerializeBaseComponent(EngineGlobal(context)),
      CSerializeLayoutManager(EngineGlobal(context)),
      m_context(context),
      m_styleSheets(styleSheets)
{
}

int CSerializeForm::Serialize()
{
    if (!m_unit || m_unit->Form().IsNull())
        return 0;
    const Cy_XmlNode& form = m_unit->Form();
    // Comes first because SerializeAttributes needs the InitValue element and HasLayout(), and
    // SerializeComponents needs the default layout and the merged node.
    LoadLayouts(form);
    (void)CSerializeBaseComponent::Serialize(form);
    SetOutput(m_attributes);
    SetEventOutput(m_eventText);
    // The order shows in the shared texts: event lines of invisible objects come before those of
    // the form and its components, and dataset preload entries before those of containers.
    SerializeInvisibleObjects();
    SerializeAttributes();
    SerializeComponents();
    SerializeCss();
    PreCompileFormScript(m_context, *m_unit, m_compiled);
    // The bounds are set by SerializeAttributes, so this must follow it. It also follows
    // SerializeComponents, which puts the containers' blocks ahead of the form's.
    if (HasLayout())
        WriteLayoutFunctions(Cy_XString("this"), form, m_right - m_left, m_bottom - m_top, m_layoutFunctions);
    SerializeBindItems();
    return 1;
}

void CSerializeForm::SerializeInvisibleObjects()
{
    const Cy_XmlNode& objects = m_unit->Objects();
    if (!m_global || objects.IsNull())
        return;
    for (Cy_XmlNode child(objects.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        Cy_ClassObjectBase* classObject = FindComponentClass(m_global, Cy_XString(child.GetName()));
        // An element whose class the engine does not know is passed over, and the walk goes on
        // with the next one.
        if (!classObject)
            continue;
        // The choice below is made by the class's own name as the engine gives it, not by the
        // element's tag.
        const Cy_XString className = GetObjectClassName(classObject, 1);
        const bool dataset = className.Compare("Dataset") == 0;
        std::unique_ptr<CSerializeInvisibleComponent> serializer;
        if (dataset)
            serializer = std::make_unique<CSerializeDataset>(m_global);
        else if (className.Compare("GestureSet") == 0)
            serializer = std::make_unique<CSerializeGestureSet>(m_global);
        else
            serializer = std::make_unique<CSerializeInvisibleComponent>(m_global);
        serializer->SetParentExpr(Cy_XString("this"));
        serializer->SetOutput(m_objectInit);
        serializer->SetEventOutput(m_eventText);
        // The base step alone, then the steps one by one: the plain
        // invisible object writes no contents.
        if (!serializer->CSerializeBaseComponent::Serialize(child))
            continue;
        // The constructor line precedes the attributes and contents, which address the new object;
        // addChild then attaches it with those already set.
        serializer->SerializeCreate();
        serializer->SerializeAttributes();
        if (dataset || className.Compare("GestureSet") == 0)
            serializer->SerializeContents();
        serializer->SerializeAddChild();
        // The cast holds because the same flag chose CSerializeDataset above. The text is read
        // once the dataset's steps are done.
        if (dataset)
            m_preload += static_cast<CSerializeDataset&>(*serializer).PreloadText();
    }
}

}  // namespace lumemit

// The container serialiser and the tab page's two overrides.
#include "lumemit/serialize/form/ContainerSerializer.h"

#include "lumemit/emit/ApplicationEmitters.h"
#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/engine/ClassQueries.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/form/ComponentDispatch.h"
#include "lumemit/serialize/form/TabPageSerializer.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

// The first of the texts that is not empty, as a number (base 0).
int SizeOf(const char* layoutValue, const char* elementValue, int stored)
{
    // The layout's own text is tried before the element's. A layout without a width on an element
    // with width 300 gives 300; a layout width of "0" is not empty, so it gives 0 and the element
    // is not asked.
    for (const char* text : {layoutValue, elementValue})
        if (text && *text)
            return Cy_XString(text).ToInt32(0);
    return stored;
}

}  // namespace

Cy_XString FormPreloadEntry(const Cy_XString& url) { return ScriptAddPreload("fdl", EscapeScriptString(url)); }

int CSerializeContainer::Serialize(const Cy_XmlNode& node)
{
    // This has to run before the steps below: SerializeInner and SerializeLayoutFunctions both
    // depend on HasLayout() and on the trees loaded here.
    LoadLayouts(node);
    // The call names the base class so that only its step runs; the remaining steps are then
    // called one by one in the order this class needs.
    if (!CSerializeBaseComponent::Serialize(node))
        return 0;
    // The id becomes part of the expression its children are written
    // through: one the engine would refuse writes nothing of the container.
    if (!m_id.IsEmpty() && !IsComponentId(m_id)) {
        LogMessage(kLogError, "Invalid component id. (%s : %s)\n", m_tagName.GetString(),
                   EscapeScriptString(m_id).GetString());
        return 0;
    }
    // The object's constructor line comes first, because the attribute and child lines address the
    // object it creates. The first two calls are virtual: a tab page puts its own versions in
    // here.
    SerializeCreate();
    SerializeAttributes();
    SerializeAddChild();
    SerializePreload(node);
    SerializeInner();
    SerializeLayoutFunctions();
    return 1;
}

void CSerializeContainer::SerializeEntry(const Cy_XString& name, const Cy_XString& value, int kind, bool fromList)
{
    // A geometry attribute is dropped here without a line; everything else takes the visible
    // component's usual path.
    if (!IsGeometryAttribute(name, 1))
        CSerializeVisibleComponent::SerializeEntry(name, value, kind, fromList);
}

void CSerializeContainer::SerializePreload(const Cy_XmlNode& node)
{
    if (!m_preload || node.IsNull())
        return;
    // The entry is added before the children are written, so it stands ahead of the entries that
    // nested containers add to the same text.
    const Cy_XString url(node.GetAttrStr("url"));
    if (!url.IsEmpty())
        *m_preload += FormPreloadEntry(url);
}

void CSerializeContainer::SerializeInner()
{
    // The children write into the same texts as this container. Passing on the layout-function and
    // preload pointers lets containers at any depth add to the form's texts; a null pointer is
    // passed on as null.
    ChildWriteScope scope;
    scope.global = m_global;
    scope.parentExpr = GetObjectExpr(true);
    scope.output = m_output;
    scope.eventOutput = m_eventOutput;
    scope.layoutFunctions = m_layoutFunctions;
    scope.preload = m_preload;
    // Two different nodes: the merged tree is built from this container's own layouts and serves
    // to look up its children, while m_node comes from the creator's tree and may be null.
    scope.merged = &MergedNode();
    scope.ownerNode = m_node;
    // HasLayout() is also set when only named layouts were loaded. The default element is then
    // null and the walk writes no children.
    WriteComponentChildren(HasLayout() ? DefaultLayoutElement() : m_element, scope);
}

void CSerializeContainer::SerializeLayoutFunctions()
{
    if (!HasLayout() || !m_layoutFunctions)
        return;
    const Cy_XmlNode& layout = DefaultLayoutElement();
    const bool withLayout = !layout.IsNull();
    // A container's own bounds are not kept: they count 0.
    const int width = SizeOf(withLayout ? layout.GetAttrStr("width") : nullptr, m_element.GetAttrStr("width"), 0);
    const int height = SizeOf(withLayout ? layout.GetAttrStr("height") : nullptr, m_element.GetAttrStr("height"), 0);
    // Children were written earlier, so the blocks of nested containers stand before this
    // container's own block.
    WriteLayoutFunctions(GetObjectExpr(true), m_element, width, height, *m_layoutFunctions);
}

void CSerializeTabPage::SerializeCreate() { Write(ScriptNewObject(m_tagName, EscapeScriptString(m_id), m_parentExpr)); }

void CSerializeTabPage::SerializeAttributes()
{
    // Assigned before the base call, which writes from this list; null leaves it to the page
    // element's attributes.
    m_propertyList = m_tabpage ? &m_tabpage->properties : nullptr;
    CSerializeContainer::SerializeAttributes();
}

}  // namespace lumemit

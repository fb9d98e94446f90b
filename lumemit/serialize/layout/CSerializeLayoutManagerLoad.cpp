// Loading an owner element's layouts and init values into the manager's
// layout trees, and building the merged node.
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"

#include <cstring>
#include <utility>

namespace lumemit {

// The tests run in this order so that strcmp never gets a null pointer. The comparison is exact:
// "Undefined" counts as a real name.
bool IsDefaultLayoutName(const char* name) { return !name || !*name || std::strcmp(name, "undefined") == 0; }

CSerializeLayoutManager::CSerializeLayoutManager(Cy_PlatformGlobal* global)
    : CSerializeLayoutManager(LayoutClassMaps(global))
{
}

// Each tree keeps a pointer to this object's m_classes, which is why the member must be
// constructed first and stay in place.
CSerializeLayoutManager::CSerializeLayoutManager(LayoutClassMaps classes)
    : m_classes(std::move(classes)), m_initValues(&m_classes), m_defaultLayout(&m_classes), m_merged(&m_classes)
{
}

void CSerializeLayoutManager::LoadLayouts(const Cy_XmlNode& element)
{
    if (element.IsNull())
        return;
    // The Layouts child is searched for before the loop, so its flag is already set even when it
    // stands after a Layout child of the owner.
    LoadLayoutsElement(element);
    for (Cy_XmlNode child(element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "Layout")) {
            if (!m_hasLayoutsElement)
                LoadLayout(child);
        } else if (IsElementNamed(child, "InitValue")) {
            // InitValue children of the owner are loaded with or without a Layouts element; the
            // flag holds back only Layout children.
            LoadInitValue(child);
        }
    }
    // Merging waits until all children are read, since an InitValue may follow the Layout it
    // underlies. The init values are copied first and the default layout goes over them; named
    // layouts take no part.
    CopyNodeList(m_merged.components, m_initValues.components);
    MergeNodeList(m_merged.components, m_defaultLayout.components);
}

void CSerializeLayoutManager::LoadLayoutsElement(const Cy_XmlNode& element)
{
    Cy_XmlNode holder(element.GetFirstChild());
    // Only the first Layouts child is used.
    while (!holder.IsNull() && !IsElementNamed(holder, "Layouts"))
        holder.SetNode(holder.GetNext());
    if (holder.IsNull())
        return;
    for (Cy_XmlNode child(holder.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (IsElementNamed(child, "Layout"))
            LoadLayout(child);
        else if (IsElementNamed(child, "InitValue"))
            LoadInitValue(child);
    }
    // Set even when the Layouts element holds no layout, so an empty one also turns off the
    // owner's own Layout children.
    m_hasLayoutsElement = 1;
}

void CSerializeLayoutManager::LoadLayout(const Cy_XmlNode& layout)
{
    if (!IsElementNamed(layout, "Layout"))
        return;
    const char* name = layout.GetAttrStr("name");
    if (IsDefaultLayoutName(name)) {
        m_defaultLayoutElement = layout;
        (void)m_defaultLayout.Load(layout, 0);
    } else if (FindLayoutByName(m_namedLayouts, Cy_XString(name)) < 0) {
        const int index = AddLayout(m_namedLayouts, Cy_XString(name));
        // The new entry needs the class maps before Load runs on it. It is reached by index, as
        // AddLayout returns a position in the list.
        m_namedLayouts[size_t(index)].classes = &m_classes;
        (void)m_namedLayouts[size_t(index)].Load(layout, 0);
    }
    // Set for a named layout too, so a true HasLayout() does not mean that the default layout
    // element is non-null.
    m_hasLayout = 1;
}

void CSerializeLayoutManager::LoadInitValue(const Cy_XmlNode& initValue)
{
    if (!IsElementNamed(initValue, "InitValue"))
        return;
    // The element is kept beside the loaded tree because the form reads its own initial attributes
    // from it in SerializeAttributes.
    m_initValueElement = initValue;
    (void)m_initValues.Load(initValue, 0);
}

}  // namespace lumemit

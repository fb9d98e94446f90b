// The variable tree's node and node list: building, pruning and the root
// walk. The scan that fills a tree is Cy_ScriptVariableScan.cpp, the
// completion lists read from it Cy_ScriptVariableCompletion.cpp.
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

// Builds and prunes a tree in which a parent owns its children through counted references while
// each child points back with a plain pointer. AddChildNode sets that back pointer, and both
// removal paths, RemoveChildAt and ReleaseChildren, clear it before the list drops its reference.
// GetRootNode climbs the same pointers, so a node taken out of the tree becomes its own root.
CY_IMPLEMENT_TYPE(Cy_ScriptVariableNodeArrayObject, Cy_ObjectArrayObject, "ScriptVariableNodeArray")

const char* Cy_ScriptVariableNodeArrayObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ScriptVariableNode* Cy_ScriptVariableNodeArrayObject::GetNodeAt(int index) const
{
    return static_cast<Cy_ScriptVariableNode*>(GetObjectAt(index));
}

int Cy_ScriptVariableNodeArray::Add(Cy_ScriptVariableNode* node)
{
    Cy_ScriptVariableNodeArrayObject* list = Create();
    return list ? list->Add(Cy_ObjectPtr(node)) : -1;
}

Cy_ScriptVariableNode::~Cy_ScriptVariableNode()
{
    ReleaseChildren();
}

void Cy_ScriptVariableNode::ReleaseChildren()
{
    // Unlinking comes before the release, since a child held elsewhere survives it and would keep
    // pointing at this node. A child whose link names another parent is left alone.
    if (Cy_ScriptVariableNodeArrayObject* list = m_children.Get())
        for (int i = 0; i < list->GetCount(); ++i)
            if (Cy_ScriptVariableNode* child = list->GetNodeAt(i); child && child->m_parent == this)
                child->m_parent = nullptr;
    m_children.Release();
}

void Cy_ScriptVariableNode::Clear()
{
    m_kind = 0;
    m_position = 0;
    m_end = -1;
    m_fileName.Release();
    m_parent = nullptr;
    m_name.Release();
    m_type.Release();
    ReleaseChildren();
}

Cy_ScriptVariableNode* Cy_ScriptVariableNode::GetRootNode(const Cy_ScriptVariableNode* node)
{
    while (node && node->m_parent)
        node = node->m_parent;
    return const_cast<Cy_ScriptVariableNode*>(node);
}

Cy_ScriptVariableNode* Cy_ScriptVariableNode::AddChildNode(int32_t kind, int32_t position, const Cy_XString& fileName)
{
    Cy_ScriptVariableNode* child = new Cy_ScriptVariableNode;
    if (!child)
        return nullptr;
    // Keeps the child referenced during the append; if that fails, this handle's release disposes
    // of it and the caller gets null.
    Cy_ScriptVariableNodePtr held = Cy_ScriptVariableNodePtr::Fresh(child);
    child->m_kind = kind;
    child->m_position = position;
    child->m_fileName = fileName;
    child->m_parent = this;
    return m_children.Add(child) >= 0 ? child : nullptr;
}

void Cy_ScriptVariableNode::RemoveChildAt(int index)
{
    // The list is not checked for null: callers pass an index below GetChildNodeCount(), so one
    // exists.
    Cy_ScriptVariableNodeArrayObject* list = m_children.Get();
    if (Cy_ScriptVariableNode* child = list->GetNodeAt(index); child && child->m_parent == this)
        child->m_parent = nullptr;
    list->RemoveAt(index);
}

void Cy_ScriptVariableNode::DeleteByName(const Cy_XString& name)
{
    for (int i = 0; i < GetChildNodeCount(); ++i)
        if (Cy_ScriptVariableNode* child = GetChildNode(i); child && child->m_name == name) {
            RemoveChildAt(i);
            return;
        }
}

void Cy_ScriptVariableNode::DeleteByURL(const Cy_XString& fileName)
{
    // Runs backwards because a removal shifts later children down: with files A, B, B, removing
    // index 1 first would move the last B there and a rising index would skip it.
    for (int i = GetChildNodeCount() - 1; i >= 0; --i)
        if (Cy_ScriptVariableNode* child = GetChildNode(i); child && child->m_fileName == fileName)
            RemoveChildAt(i);
}

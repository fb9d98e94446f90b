// Cy_ScriptVariableNode: one place of the variable tree the IDE keeps of an
// editor text (a declaration, a parameter, a class, a block or the start of
// a scope), and Cy_ScriptVariableNodeArrayObject, the counted list its
// children and the completion results are held in.
//
// The tree's rules:
//   1. A parent holds counted references to its children; a child's parent
//      link is a plain pointer, cleared when the child leaves the tree, so a
//      node that outlives its place (held by a completion list) never points
//      at a freed parent.
//   2. Every scanned level starts with a scope-start child (kind -1) at
//      position 0, so the search for the last child at or before a position
//      lands inside a scope as soon as the position enters it.
//   3. One root may hold the nodes of several texts side by side, told apart
//      by their file name.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <climits>
#include <cstdint>

class Cy_ClassObjectBase;
class Cy_ScriptVariableNode;

// Node kinds.
enum : int32_t {
    CY_SCRIPTVAR_SCOPE = -1,     // scope start: first child of every scanned level
    CY_SCRIPTVAR_VAR = 1,        // `var` declaration; in completion results also a property
    CY_SCRIPTVAR_LET = 2,        // `let` declaration
    CY_SCRIPTVAR_FUNCTION = 3,   // function; in completion results also a method
    CY_SCRIPTVAR_CLASS = 4,
    CY_SCRIPTVAR_BLOCK = 5,      // braced block
    CY_SCRIPTVAR_PARAMETER = 6,
    CY_SCRIPTVAR_BASE_CLASS = 7, // the class named after `extends`
    CY_SCRIPTVAR_GETTER = 9,
    CY_SCRIPTVAR_SETTER = 10,
};

// The end of a body the text never closes: every place after its start
// lies inside it.
inline constexpr int32_t CY_SCRIPTVAR_OPEN_END = INT32_MAX;

// An ordered list of counted nodes.
class Cy_ScriptVariableNodeArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    // Only nodes are stored in these lists.
    Cy_ScriptVariableNode* GetNodeAt(int index) const;
};

// A counted handle on a node list; empty (no list) when nothing applies.
class Cy_ScriptVariableNodeArray : public Cy_ArrayHandleT<Cy_ScriptVariableNodeArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_ScriptVariableNodeArray() = default;

    // Appends with a reference; the index, or -1 when memory runs out.
    [[nodiscard]] int Add(Cy_ScriptVariableNode* node);
    Cy_ScriptVariableNode* GetAt(int index) const { return Get() ? Get()->GetNodeAt(index) : nullptr; }
};

class Cy_ScriptVariableNode : public Cy_Object {
public:
    Cy_ScriptVariableNode() = default;
    ~Cy_ScriptVariableNode() override;

    // Back to a fresh node: kind and position 0, no end, no parent, no texts, no
    // children (children nobody else holds are destroyed).
    void Clear();
    // The node without a parent above node (or this); null for null.
    static Cy_ScriptVariableNode* GetRootNode(const Cy_ScriptVariableNode* node);
    Cy_ScriptVariableNode* GetRootNode() const { return GetRootNode(this); }
    // Removes the first direct child whose name is name (case-sensitive).
    void DeleteByName(const Cy_XString& name);
    // Removes every direct child whose file name is fileName.
    void DeleteByURL(const Cy_XString& fileName);

    // The names that can be written at position of fileName's text: with
    // an empty expression every declaration visible there, innermost scope
    // first; otherwise the members of the object the dotted expression
    // (without a trailing dot) denotes, asked of context. Called on a node
    // that has a parent, or when nothing applies, the handle is empty.
    Cy_ScriptVariableNodeArray GetAccessibleList(Cy_Object* context, const Cy_XString& expression,
                                                 const Cy_XString& fileName, int position) const;

    // The members of an engine class and of its bases, as completion
    // results (kind 1 or 3, access bits, the row's availability); empty
    // for null.
    static Cy_ScriptVariableNodeArray GetClassMemberList(Cy_ClassObjectBase* classObject);

    // A new last child of this node (parent this); null when memory runs out.
    Cy_ScriptVariableNode* AddChildNode(int32_t kind, int32_t position, const Cy_XString& fileName);
    int GetChildNodeCount() const { return m_children.GetCount(); }
    Cy_ScriptVariableNode* GetChildNode(int index) const { return m_children.GetAt(index); }

    int32_t m_kind = 0;
    // Offset in the text: the name's start for declarations, the first
    // character after "{" for blocks.
    int32_t m_position = 0;
    // Functions, classes and blocks with a braced body: the offset just
    // past its closing "}", CY_SCRIPTVAR_OPEN_END when the text ends
    // inside it; -1 for every other node.
    int32_t m_end = -1;
    Cy_XString m_fileName;
    Cy_ScriptVariableNode* m_parent = nullptr;  // not counted
    int32_t m_access = 0;  // completion results: the member's access bits
    int32_t m_detail = 0;  // completion results: the member row's number
    Cy_XString m_name;
    // A declared type or constructor name, as the text wrote it.
    Cy_XString m_type;
    Cy_ScriptVariableNodeArray m_children;

private:
    // Removes child index, unlinking it from this node first.
    void RemoveChildAt(int index);
    void ReleaseChildren();
};

using Cy_ScriptVariableNodePtr = Cy_ObjectPtrT<Cy_ScriptVariableNode>;

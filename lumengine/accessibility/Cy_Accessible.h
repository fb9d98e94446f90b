// The accessible object of a scene-graph node: it speaks for its node and
// answers every question a screen reader asks by asking the node (the
// forwarding queries below). The base hands out no interface and reports
// no event; the served object, Cy_WinAccessible, does both.
//
// The node owns its object; an object whose node has gone (a husk, kept
// alive by its clients) answers as for no node: empty texts, zeros, no
// parent, no children.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_ArrayT.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumrt {

class Cy_SGNode;

class LUMRT_API Cy_Accessible {
public:
    Cy_Accessible();
    explicit Cy_Accessible(Cy_SGNode* node);
    virtual ~Cy_Accessible();
    Cy_Accessible(const Cy_Accessible&) = delete;
    Cy_Accessible& operator=(const Cy_Accessible&) = delete;

    // Hands out the object's client interface with one reference; 0. The
    // base hands out nothing.
    virtual int GetAccessibleInterface(HWND hwnd, void** out);
    // Tells clients of a change of the object (child 0) or a child; 0.
    virtual int NotifyEvent(int32_t event, int32_t child);

    Cy_SGNode* GetNode() const { return m_node; }

    // The forwarding queries. Child ids: 0 the object, n the node's child
    // at index n - 1. Texts come back empty and numbers 0 without a node.
    Cy_Accessible* GetParentAccessible();
    // Never negative.
    int32_t GetChildCount();
    // id 0: this object; null when the child has no object.
    Cy_Accessible* GetChild(int32_t id);
    int GetName(int32_t id, Cy_XString& text);
    int GetValue(int32_t id, Cy_XString& text);
    int GetDescription(int32_t id, Cy_XString& text);
    int GetHelp(int32_t id, Cy_XString& text);
    int GetKeyboardShortcut(int32_t id, Cy_XString& text);
    int GetRole(int32_t id, int32_t& role);
    int GetState(int32_t id, int32_t& state);
    int GetSelection(Cy_ArrayT<int32_t>& selection);
    // The node's own action, else its role's from the role table.
    int GetDefaultAction(int32_t id, Cy_XString& text);
    // -2 when the node does not select.
    int Select(int32_t flags, int32_t id);
    // Screen coordinates.
    int Location(int32_t id, int32_t& x, int32_t& y, int32_t& width, int32_t& height);
    int DoDefaultAction(int32_t id);
    // The object under a screen point, with its child id (always 0); null
    // over empty space or without a window.
    Cy_Accessible* HitTest(int32_t x, int32_t y, int32_t& childId);
    int Focus(int32_t& childId);
    int HelpTopic(Cy_XString& file, int32_t id, int32_t& topic);

protected:
    // The node has gone: from now on the object answers as for none.
    void ForgetNode() { m_node = nullptr; }

    Cy_XString m_text;
    Cy_SGNode* m_node = nullptr;

private:
    int InfoText(int32_t kind, int32_t id, Cy_XString& text);
};

}  // namespace lumrt

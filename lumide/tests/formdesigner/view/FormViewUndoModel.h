// The model run of the form view's Undo and Redo, played by its test with
// seeded random numbers and by its fuzz target with the input's bytes.
// Each step is an edit over the form kForm (a button from the toolbox on
// the form or in Div00, a deletion, one of the four order commands, a user
// property added or removed) or an Undo or Redo, checked against a model
// of the document's saved bytes:
//
//   1. an edit that pushes a group adds the bytes after it, dropping the
//      states a Redo could still have reached; one that pushes nothing
//      leaves the bytes as they were, and the pending group empty;
//   2. Undo answers whether there was a state before and gives its bytes,
//      Redo likewise for the state after;
//   3. at the end, Undo until nothing is left gives the first bytes and
//      Redo until nothing is left the bytes after the last group;
//   4. after every step the engine holds the components in the order of
//      their elements, container by container (the order commands work on
//      the engine's order and move the elements after it).
//
// A failure is a text naming the rule broken and the steps taken so far.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"

#include <libxml/tree.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace form_view_undo_model {

// The form the runs start from: buttons on the form, a Div with an Edit,
// a named layout, initial values and bind items.
inline constexpr char kForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="design" titletext="Orders" left="0" top="0" width="400" height="300">
    <Objects>
      <Dataset id="ds1"/>
    </Objects>
    <Layout>
      <Button id="Button10" left="10" top="10" width="80" height="30" text="A" taborder="0"/>
      <Button id="Button00" left="100" top="10" width="80" height="30" text="B" taborder="1"/>
      <Div id="Div00" left="10" top="60" width="200" height="100" taborder="2">
        <Layout width="200">
          <Edit id="Edit01" left="5" top="5" width="100" height="24" taborder="0"/>
        </Layout>
      </Div>
    </Layout>
    <Layout name="phone" width="200" height="300">
      <Button id="Button10" left="1" top="1"/>
      <Button id="Button00" left="5" top="5"/>
    </Layout>
    <InitValue>
      <Button id="Button10" text="first"/>
      <Button id="Button00" text="init"/>
    </InitValue>
    <Bind>
      <BindItem id="item1" compid="Div00.Edit01" propid="value" datasetid="ds1" columnid="a"/>
      <BindItem id="item0" compid="Button00" propid="text" datasetid="ds1" columnid="b"/>
      <BindItem id="item2" compid="Div00" propid="text" datasetid="ds1" columnid="c"/>
      <BindItem id="item3" compid="Button10" propid="text" datasetid="ds1" columnid="d"/>
    </Bind>
  </Form>
</FDL>)";

// The view's document as Save writes it; empty when the save failed.
inline std::string SavedText(CFormDesignView& view)
{
    Cy_XString text;
    if (view.SaveXml(text) != 1 || !text.GetString())
        return std::string();
    return text.GetString();
}

// The ids of the components in the default layouts, depth first, each
// container before what it holds.
inline void ElementOrder(_xmlNode* owner, std::vector<std::string>& ids)
{
    for (_xmlNode* layout = xmlFirstElementChild(owner); layout; layout = xmlNextElementSibling(layout)) {
        if (xmlStrcmp(layout->name, reinterpret_cast<const xmlChar*>("Layout")) != 0 ||
            xmlHasProp(layout, reinterpret_cast<const xmlChar*>("name")))
            continue;
        for (_xmlNode* element = xmlFirstElementChild(layout); element; element = xmlNextElementSibling(element)) {
            xmlChar* id = xmlGetProp(element, reinterpret_cast<const xmlChar*>("id"));
            ids.emplace_back(id ? reinterpret_cast<const char*>(id) : "");
            xmlFree(id);
            ElementOrder(element, ids);
        }
        return;
    }
}

// The components of the design form as the engine lists them: depth first,
// bottom to top, tab pages left out.
inline std::vector<Cy_Object*> EngineComponents(CQDPIDFormBase& form)
{
    Cy_PVOIDArray all;
    form.GetAllVisualComponents(static_cast<Cy_Canvas*>(form.GetRootCanvas()), all);
    std::vector<Cy_Object*> components;
    for (int i = 0; i < all.GetSize(); ++i)
        if (auto* component = static_cast<Cy_Object*>(all.GetAt(i)); component && !form.IsTabPage(component))
            components.push_back(component);
    return components;
}

// The ids of the components in the engine's drawing order: a container's
// canvases bottom to top, each component before what it holds; a client
// canvas of the container's own object stands for its children, the
// container's own parts (scroll bars, the step control) are left out.
inline void CanvasOrder(Cy_Canvas* container, std::vector<std::string>& ids)
{
    for (int i = 0; container && i < container->GetChildCount(); ++i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        Cy_Object* object = child ? child->GetAttachedObject() : nullptr;
        if (!object || child->IsNCChild() || (child->GetStatus() & CY_CANVAS_SUBWINDOW))
            continue;
        if (object == container->GetAttachedObject()) {
            CanvasOrder(child, ids);
        } else if (object->IsInstanceOf(Cy_Component::_TypeCode())) {
            ids.emplace_back(object->GetName() ? object->GetName() : "");
            CanvasOrder(child, ids);
        }
    }
}

class UndoModelRun {
public:
    // A number from 0 to n - 1.
    using Pick = std::function<int(int n)>;

    UndoModelRun(CFormDesignView& view, CTiFDLItem& item, Pick pick)
        : m_view(view), m_item(item), m_pick(std::move(pick)), m_states{SavedText(view)}
    {
    }

    // One step: empty, or what went wrong.
    std::string Step()
    {
        std::string failed = Play();
        return failed.empty() ? SameOrder("") : failed;
    }

    // Rule 3: empty, or what went wrong. The view is left at the last state.
    std::string Finish()
    {
        for (int guard = 0; m_view.CanUndo() && guard < kMostGroups; ++guard)
            if (m_view.Undo() != 1)
                return Failed("Undo refused while it could undo");
        if (SavedText(m_view) != m_states.front())
            return Failed("Undo to the start gave other bytes");
        if (std::string failed = SameOrder(" at the start"); !failed.empty())
            return failed;
        for (int guard = 0; m_view.CanRedo() && guard < kMostGroups; ++guard)
            if (m_view.Redo() != 1)
                return Failed("Redo refused while it could redo");
        if (SavedText(m_view) != m_states.back())
            return Failed("Redo to the end gave other bytes");
        return SameOrder(" at the end");
    }

    const std::string& LastText() const { return m_states.back(); }
    const std::string& Trail() const { return m_trail; }

private:
    static constexpr int kMostGroups = 100000;

    // Rule 4.
    std::string SameOrder(const char* when)
    {
        CQDFormCtrl* canvas = m_view.GetCanvasHost();
        CQDPIDFormBase* form = canvas ? canvas->GetDesignForm() : nullptr;
        if (!form)
            return Failed("no design form");
        std::vector<std::string> engine;
        CanvasOrder(form->GetRootCanvas(), engine);
        std::vector<std::string> elements;
        ElementOrder(m_item.GetNode(), elements);
        if (engine == elements)
            return std::string();
        std::string text;
        for (const auto* list : {&engine, &elements}) {
            text += text.empty() ? " (engine" : "; elements";
            for (const std::string& id : *list)
                text += " " + id;
        }
        return Failed((std::string("the engine's order is not the elements'") + when).c_str()) + text + ")";
    }

    // One step of rules 1 and 2.
    std::string Play()
    {
        CQDFormCtrl* canvas = m_view.GetCanvasHost();
        CQDPIDFormBase* form = canvas ? canvas->GetDesignForm() : nullptr;
        CTiUndoItemList* list = m_view.GetDesignUndoList();
        if (!form || !list)
            return Failed("no design form");
        const int cursor = list->GetCurrentPos();
        const std::string before = SavedText(m_view);
        const std::vector<Cy_Object*> components = EngineComponents(*form);
        Cy_Object* some = components.empty() ? nullptr : components[size_t(Choose(int(components.size())))];
        CTiObject* someItem = some ? m_item.FindObjectItem(some) : nullptr;
        const int kind = Choose(7);
        m_trail += std::to_string(kind) + (some ? std::string(":") + some->GetName() : "") + " ";
        if (kind == 5 || kind == 6) {
            const bool undo = kind == 5;
            const bool reachable = undo ? m_at > 0 : m_at + 1 < m_states.size();
            const int applied = undo ? m_view.Undo() : m_view.Redo();
            if (applied != (reachable ? 1 : 0))
                return Failed(undo ? "Undo answered wrongly" : "Redo answered wrongly");
            if (applied)
                m_at = undo ? m_at - 1 : m_at + 1;
            if (SavedText(m_view) != m_states[m_at])
                return Failed(undo ? "Undo gave other bytes" : "Redo gave other bytes");
            return std::string();
        }
        switch (kind) {
        case 0: {
            Cy_Object* div = form->GetObjectByIDList(Cy_XString("Div00"));
            const bool inside = div && Choose(2) == 0;
            const int x = inside ? 10 + Choose(60) : 230 + Choose(120);
            const int y = inside ? 30 + Choose(40) : 170 + Choose(100);
            m_trail += (inside ? "in@" : "@") + std::to_string(x) + "," + std::to_string(y) + " ";
            (void)form->CreateComponent(Cy_XString("Button"), x, y, inside ? div : nullptr);
            (void)form->OnUndoPoint();
            break;
        }
        case 1:
            if (some) {
                form->DeleteObject(someItem ? someItem->GetDottedID() : Cy_XString(some->GetName()));
                (void)form->OnUndoPoint();
            }
            break;
        case 2:
            if (someItem) {
                static constexpr int kOrders[] = {1, 2, 4, 8};
                Cy_XStrArray ids;
                (void)ids.Add(someItem->GetDottedID());
                if (canvas->SelectByIds(ids, 0) != 1)
                    return Failed("the component was not selected");
                const int order = kOrders[Choose(4)];
                m_trail += "order" + std::to_string(order) + " ";
                (void)form->ChangeOrder(order);
            }
            break;
        case 3:
            if (someItem)
                (void)canvas->OnUserPropertyAdded(someItem, Cy_XString(("u" + std::to_string(Choose(3))).c_str()));
            break;
        default:
            if (someItem)
                for (const char* name : {"u0", "u1", "u2"})
                    if (xmlHasProp(someItem->GetNode(), reinterpret_cast<const xmlChar*>(name))) {
                        (void)canvas->OnUserPropertyRemoved(someItem, Cy_XString(name));
                        break;
                    }
            break;
        }
        if (canvas->GetPendingUndo()->Count() != 0)
            return Failed("the pending group kept records");
        const std::string after = SavedText(m_view);
        if (list->GetCurrentPos() == cursor) {
            if (after != before)
                return Failed("an edit that pushed no group changed the bytes");
            return std::string();
        }
        m_states.resize(m_at + 1);
        m_states.push_back(after);
        ++m_at;
        return std::string();
    }

    int Choose(int n) { return n > 1 ? m_pick(n) : 0; }
    std::string Failed(const char* what) const { return std::string(what) + " after steps " + m_trail; }

    CFormDesignView& m_view;
    CTiFDLItem& m_item;
    Pick m_pick;
    std::vector<std::string> m_states;
    size_t m_at = 0;
    std::string m_trail;
};

}  // namespace form_view_undo_model

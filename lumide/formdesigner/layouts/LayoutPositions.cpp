// The step pages and the Initialize commands of LayoutPositions.h.
#include "lumide/formdesigner/layouts/LayoutPositions.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"
#include "lumide/formdesigner/layouts/LayoutItems_p.h"
#include "lumide/formdesigner/layouts/LayoutNames.h"

#include <cstdint>
#include <string>

namespace lumide::layouts {

namespace {

// The container's sub layout named as the form's layout.
_xmlNode* SameNamed(CTiObject* container, _xmlNode* formLayout)
{
    // A form layout without a name matches nothing, so the default layout never leads to a
    // container's sub layout through this path.
    const char* name = formLayout ? Cy_XmlNode(formLayout).GetAttrStr("name") : nullptr;
    if (!container || !name || !*name)
        return nullptr;
    return FindLayoutByName(container->GetNode(), name);
}

void RemoveSize(_xmlNode* layout)
{
    Cy_XmlNode(layout).RemoveAttribute("width");
    Cy_XmlNode(layout).RemoveAttribute("height");
}

// The project objects of a container's components, in order.
std::vector<CTiObject*> ChildrenOf(CTiFDLItem* form, Cy_Object* container)
{
    // The list is collected before the callers change anything. Components without a project item
    // are skipped, and a container that is no Cy_FormBase, or a null form, gives an empty list.
    std::vector<CTiObject*> children;
    auto* holder = dynamic_cast<Cy_FormBase*>(container);
    for (int i = 0, count = holder && form ? holder->GetComponentObjectCount() : 0; i < count; ++i)
        if (CTiObject* item = form->FindObjectItem(holder->GetComponentObject(i)); item && item != form)
            children.push_back(item);
    return children;
}

bool HasChildren(CTiObject* item)
{
    auto* holder = dynamic_cast<Cy_FormBase*>(item ? item->GetObject() : nullptr);
    return holder && holder->GetComponentObjectCount() > 0;
}

// Without recursive just this container's sub layout loses its size, as one recorded change. With
// it the children's entries in that sub layout are reset too, and the walk goes on into children
// that have components.
int ResetSubLayoutsAt(CTiObject* container, _xmlNode* formLayout, bool recursive,
                      formedits::FormEditRecorder* recorder, int depth)
{
    // The depth starts at 0 and bounds the recursion. A container without a sub layout of the form
    // layout's name ends the descent, so nothing below it is visited.
    _xmlNode* layout = depth <= kMaxFdlDepth ? SameNamed(container, formLayout) : nullptr;
    if (!layout)
        return 0;
    if (!recursive) {
        Cy_ObjectPtrT<Cy_XmlDoc> scratch;
        // The copy has to be taken before the size goes, and scratch owns its document, so it must
        // live until the change is recorded.
        _xmlNode* before = CopyOf(layout, scratch);
        RemoveSize(layout);
        if (recorder)
            recorder->RecordElement(formedits::kActionOwnerLayout, container->GetObject(), before, layout);
        return 1;
    }
    RemoveSize(layout);
    int changed = 0;
    CTiFDLItem* form = FormItemOf(container);
    for (CTiObject* child : ChildrenOf(form, container->GetObject())) {
        // The result is joined with |= so that each child is handled even after an earlier one has
        // changed.
        changed |= ResetComponentInLayout(child, layout, container->GetObject(), recorder);
        // The form's layout is passed down unchanged, as each level finds its own sub layout by
        // that same name.
        if (HasChildren(child))
            changed |= ResetSubLayoutsAt(child, formLayout, true, recorder, depth + 1);
    }
    return changed;
}

}  // namespace

// A non-empty step in holder wins, even "0"; an empty or missing one falls back to own. So "" in
// holder and "2" in own give 2, and no text in either gives 0.
int StepOf(_xmlNode* holder, _xmlNode* own)
{
    const char* text = holder ? Cy_XmlNode(holder).GetAttrStr("positionstep") : nullptr;
    if (!text || !*text)
        text = own ? Cy_XmlNode(own).GetAttrStr("positionstep") : nullptr;
    return DecimalOf(text);
}

// The position is relative to its step page. With step 1, page width 400, 3 steps and left 450 to
// right 550, the left edge lies at 850 on the whole strip, which is page 2, and the position
// becomes 50 to 150 there. On 0 both position and newStep stay as they were.
int MoveToStepPage(int step, int pageWidth, int stepCount, Cy_Rect& position, int& newStep)
{
    // Without step pages there is no page width to divide by.
    if (step < 0 || pageWidth <= 0)
        return 0;
    // A count below 2 means one page. The sums are done in 64 bits because step times width can
    // exceed an int.
    const int64_t pages = stepCount < 2 ? 1 : stepCount;
    const int64_t width = pageWidth;
    const int64_t left = int64_t(position.left) + int64_t(step) * width;
    const int64_t right = int64_t(position.right) + int64_t(step) * width;
    // A left edge before the first page or beyond the end of the last is assigned to page 0; the
    // division then serves just non-negative values.
    int64_t page = left > pages * width || left < 0 ? 0 : left / width;
    if (page == step || page >= pages)
        return 0;
    const int64_t newLeft = left - page * width;
    const int64_t newRight = right - page * width;
    // Both edges are checked before either is written, so a result outside 32 bits leaves the
    // rectangle whole.
    if (newLeft < INT32_MIN || newLeft > INT32_MAX || newRight < INT32_MIN || newRight > INT32_MAX)
        return 0;
    position.left = static_cast<int32_t>(newLeft);
    position.right = static_cast<int32_t>(newRight);
    newStep = static_cast<int>(page);
    return 1;
}

// Both branches write the same two attributes and differ in the record: a named layout is recorded
// as a whole element before and after, the default layout as two single values.
int ResizeSubLayout(CTiObject* container, const char* tabName, int width, int height,
                    formedits::FormEditRecorder* recorder)
{
    _xmlNode* layout = container ? FindLayoutByName(container->GetNode(), tabName) : nullptr;
    if (!layout)
        return 0;
    Cy_XmlNode node(layout);
    const std::string newWidth = std::to_string(width);
    const std::string newHeight = std::to_string(height);
    if (!IsUnnamedLayoutNode(node)) {
        Cy_ObjectPtrT<Cy_XmlDoc> scratch;
        _xmlNode* before = CopyOf(layout, scratch);
        node.SetAttrStr("width", newWidth.c_str());
        node.SetAttrStr("height", newHeight.c_str());
        if (recorder)
            recorder->RecordElement(formedits::kActionOwnerLayout, container->GetObject(), before, layout);
        return 1;
    }
    const char* oldWidth = node.GetAttrStr("width");
    // The old value is copied before the attribute is overwritten, as the record needs it
    // afterwards; a missing attribute is recorded as empty text.
    const Cy_XString widthBefore(oldWidth ? oldWidth : "");
    node.SetAttrStr("width", newWidth.c_str());
    const char* oldHeight = node.GetAttrStr("height");
    const Cy_XString heightBefore(oldHeight ? oldHeight : "");
    node.SetAttrStr("height", newHeight.c_str());
    if (recorder) {
        recorder->RecordValue(formedits::kActionDefaultLayoutAttr, container->GetObject(), Cy_XString("width"),
                              widthBefore, Cy_XString(newWidth.c_str()));
        recorder->RecordValue(formedits::kActionDefaultLayoutAttr, container->GetObject(), Cy_XString("height"),
                              heightBefore, Cy_XString(newHeight.c_str()));
    }
    return 1;
}

// The owner is the engine object whose layout this is, not the component, because the record
// covers the whole `Layout` and not the single entry.
int ResetComponentInLayout(CTiObject* component, _xmlNode* layout, Cy_Object* owner,
                           formedits::FormEditRecorder* recorder)
{
    if (!component || !layout)
        return 0;
    Cy_ObjectPtrT<Cy_XmlDoc> scratch;
    // Copied before it is known whether anything changes, since removing the attributes is itself
    // the test; the copy is dropped when there was nothing to remove.
    _xmlNode* before = CopyOf(layout, scratch);
    _xmlNode* entry = FindComponentEntry(component, layout, false);
    if (!entry || !CTiPositionUtil::RemovePositioinAttr(entry, 1))
        return 0;
    // An entry left with only its id says nothing more and is removed, while one with an id and
    // another attribute has a count of 2 and stays. The layout itself can be the entry, for an
    // element named "Form", and must not be removed.
    if (Cy_XmlNode(entry).GetAttrCount() < 2 && entry != layout) {
        Cy_XmlNode holder(Cy_XmlNode(entry).GetParent());
        (void)holder.RemoveChild(entry);
    }
    if (recorder)
        recorder->RecordElement(formedits::kActionOwnerLayout, owner, before, layout);
    return 1;
}

int ResetSubLayoutSizes(CTiObject* container, _xmlNode* formLayout, bool recursive,
                        formedits::FormEditRecorder* recorder)
{
    return ResetSubLayoutsAt(container, formLayout, recursive, recorder, 0);
}

// Covers every component of the form that has a project item: its entry in the form's layout,
// then, for a container with components, the sub layouts of the same name all the way down.
int InitializeLayout(CTiFDLItem* form, _xmlNode* formLayout, formedits::FormEditRecorder* recorder)
{
    if (!form || !formLayout || IsUnnamedLayoutNode(Cy_XmlNode(formLayout)))
        return 0;
    int changed = 0;
    for (CTiObject* child : ChildrenOf(form, form->GetObject())) {
        changed |= ResetComponentInLayout(child, formLayout, form->GetObject(), recorder);
        if (HasChildren(child))
            changed |= ResetSubLayoutSizes(child, formLayout, true, recorder);
    }
    return changed;
}

int InitializeSelectedInLayout(CTiFDLItem* form, const std::vector<CTiObject*>& selection, _xmlNode* formLayout,
                               formedits::FormEditRecorder* recorder)
{
    if (!form || !formLayout || IsUnnamedLayoutNode(Cy_XmlNode(formLayout)))
        return 0;
    int changed = 0;
    for (CTiObject* component : selection) {
        Cy_Object* object = component ? component->GetObject() : nullptr;
        if (!object || component == form)
            continue;
        CTiObject* parent = form->FindParentItem(object);
        if (!parent)
            break;
        // The entry of a component inside a container lies in that container's own sub layout, so
        // the layout is chosen per component; a container without one of that name is passed over.
        _xmlNode* layout = parent == form ? formLayout : SameNamed(parent, formLayout);
        if (!layout)
            continue;
        changed |= ResetComponentInLayout(component, layout, parent->GetObject(), recorder);
        // Not recursive here, unlike InitializeLayout: a selected container's sub layout loses its
        // size, but the entries of its children stay unless they are selected too.
        if (HasChildren(component))
            changed |= ResetSubLayoutSizes(component, formLayout, false, recorder);
    }
    return changed;
}

}  // namespace lumide::layouts

// Edits of the shown animation written back into the project item that
// declares it, each with its undo record: one property set, a rename, and
// the rewrite of a composite's or transition's "items" into the item's
// element. Animations are declared in a form (owner kind 0, undo in the
// form design view's group) or in the global variables (owner kind 1, undo
// in the global-variables file item's group).
//
// While the pane edits a composite's member (a sub-item), the pages' edits
// go to the member and the composite's items are rewritten; edits sent by
// the composite-level pages always go to the composite.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <functional>
#include <utility>

struct _xmlNode;
class CTiObject;
class Cy_Object;
class Cy_Variant;

namespace lumide::animation {

class AnimationHost;

inline constexpr int kOwnerNone = -1;
inline constexpr int kOwnerForm = 0;
inline constexpr int kOwnerGlobals = 1;

// The undo records the writer adds.
inline constexpr int kUndoAreaDesign = 1;
inline constexpr int kUndoActionPropertyChange = 23;
inline constexpr int kUndoActionElementChange = 24;
inline constexpr int kUndoAreaGlobals = 9;
inline constexpr int kUndoActionGlobalsElement = 4;

class AnimationWriter {
public:
    explicit AnimationWriter(AnimationHost& host);

    // The project item now shown (null: none); its owner kind follows.
    void SetItem(CTiObject* item);
    CTiObject* GetItem() const { return m_item; }
    int GetOwnerKind() const { return m_ownerKind; }
    // The composite member being edited, or null for the animation itself.
    void SetSubItem(Cy_Object* subItem) { m_subItem = subItem; }
    Cy_Object* GetSubItem() const { return m_subItem; }

    // What ends a running preview before each edit; the host's StopPreview
    // without one.
    void SetStopPreview(std::function<void()> stop) { m_stopPreview = std::move(stop); }

    // One property of the animation (or the member): 1, 0 when the project
    // item refused the value (the undo record is added all the same).
    int SetAnimationProperty(const Cy_XString& name, const Cy_XString& value, bool compositeSender);
    // A new id for the animation (or the member): 1, 0 with nothing to
    // rename or a refused name.
    int RenameAnimation(const Cy_XString& value, bool compositeSender);
    // The item's "items" written into its element with undo: 1 when written.
    int WriteItems();
    // The properties that need more than their text: 1 when written (or
    // skipped), 0 to let the caller write the text.
    int WriteItemProperty(Cy_Object* object, _xmlNode* element, const Cy_XString& name, const Cy_Variant& value);

private:
    bool EditsSubItem(bool compositeSender) const { return m_subItem && !compositeSender; }
    void StopPreview();

    AnimationHost& m_host;
    CTiObject* m_item = nullptr;
    Cy_Object* m_subItem = nullptr;
    int m_ownerKind = kOwnerNone;
    std::function<void()> m_stopPreview;
};

}  // namespace lumide::animation

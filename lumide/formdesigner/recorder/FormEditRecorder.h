// FormEditRecorder: what the form designer's document edits tell the undo
// group of the edit under way. The operations of edits/, layouts/ and
// bindings/ change the form definition and report each change here; the
// canvas host's pending undo group implements it (one record a call), and
// the tests record the calls.
//
// Action numbers are those of the design area's undo records:
//   3  a property of a component (or of the form) changed
//   10 the form's current named Layout changed (element before and after)
//   11 a container's Layout changed (element before and after)
//   12 an attribute of an owner's default Layout changed
//   17 a container's InitValue element changed (element before and after,
//      with the initial-value property concerned)
//   28 an attribute of a BindItem changed (keyed by the item's id)
#pragma once

#include "lumbase/text/Cy_XString.h"

struct _xmlNode;
class Cy_Object;

namespace lumide::formedits {

inline constexpr int kActionProperty = 3;
inline constexpr int kActionFormLayout = 10;
inline constexpr int kActionOwnerLayout = 11;
inline constexpr int kActionDefaultLayoutAttr = 12;
inline constexpr int kActionInitValue = 17;
inline constexpr int kActionBindItemAttr = 28;

class FormEditRecorder {
public:
    virtual ~FormEditRecorder() = default;
    // Actions 3 and 12: one named value of an object, before and after; the
    // pseudo state is empty for every caller here.
    virtual void RecordValue(int action, Cy_Object* object, const Cy_XString& name, const Cy_XString& before,
                             const Cy_XString& after) = 0;
    // Actions 10 and 11: a copy of the element before (null when it was just
    // made) and the element itself after.
    virtual void RecordElement(int action, Cy_Object* owner, _xmlNode* before, _xmlNode* after) = 0;
    // Action 17: the element before and after, with the name of the value
    // concerned.
    virtual void RecordNamedElement(int action, Cy_Object* object, const Cy_XString& name, _xmlNode* before,
                                    _xmlNode* after) = 0;
    // Action 28: one attribute of the bind item with that id.
    virtual void RecordBindValue(int action, const Cy_XString& id, const Cy_XString& name, const Cy_XString& before,
                                 const Cy_XString& after) = 0;
};

}  // namespace lumide::formedits

// What the effect editor needs of the IDE around it: the component-list
// entries and "Objects" bar commands of the three animation classes, the
// component images, the question asked on OK, and the script editor look
// of the Syntax page. Every member has an answer meaning "none".
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

class CImageList;
class CLumcodeedit;

namespace lumide::animation {

struct AnimationClassRecord {
    int commandId = -1;
    int image = -1;
    Cy_XString name;
};

class EffectEditorSite {
public:
    virtual ~EffectEditorSite() = default;
    // The record of the engine class ("Cy_MoveAnimation" ...): the
    // component-list entry's name and image, and the command id of the
    // "Objects" bar's control of that caption; false when either is missing.
    virtual bool FindAnimationClass(const char* /*typeName*/, AnimationClassRecord& /*record*/) { return false; }
    // The IDE's first image list (the components' images).
    virtual CImageList* ComponentImages() { return nullptr; }
    // A Yes/No question: true for Yes.
    virtual bool AskYesNo(const CString& /*text*/) { return false; }
    virtual void ApplyScriptEditorStyle(CLumcodeedit* /*editor*/) {}
};

}  // namespace lumide::animation

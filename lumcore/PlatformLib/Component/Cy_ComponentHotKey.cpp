// A component's hot key: the script property and its registration with the
// form whose key handling looks hot keys up. The form lists the hot-key
// value itself (an uncounted pointer), so every registration must be
// undone before the value goes: the component unregisters from the same
// form it registered with, found by the same climb, and from every other
// form it could have registered with while the frames around it changed.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"

#include "lumbase/value/Cy_Variant.h"

#include <vector>

namespace {

// Parent chains are trees built by the forms; the bound keeps a corrupt
// chain from looping.
constexpr int kMaxParentDepth = 4096;

int IsHotKeySet(const Cy_HotKey* hotKey)
{
    return hotKey && (!hotKey->ChkDefault() || hotKey->IsMulti()) ? 1 : 0;
}

int IsFrame(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_FrameBase::_TypeCode()) ? 1 : 0;
}

// The last object reached climbing the parents up to (not into) a frame,
// when that is a form.
Cy_FormBase* OutermostFormBelowFrame(Cy_Component& component)
{
    Cy_Object* last = &component;
    for (int depth = 0; depth < kMaxParentDepth; ++depth) {
        Cy_Object* parent = last->GetParentObject();
        if (!parent || parent == last || IsFrame(parent))
            break;
        last = parent;
    }
    return CyObjectAs<Cy_FormBase>(last);
}

// The form that lists the hot key of a component that is neither a frame
// nor the main form of its frame: the main form of the base form's frame;
// in a frame without a main form, the outermost form below the frame;
// without a frame, the base form.
Cy_FormBase* HotKeyForm(Cy_Component& component)
{
    Cy_FormBase* base = CyObjectAs<Cy_FormBase>(component.GetBaseForm());
    if (!base)
        return nullptr;
    Cy_FrameBase* frame = base->GetOwnerFrame(1);
    if (!frame)
        return base;
    if (Cy_FormBase* main = frame->GetMainForm())
        return main;
    Cy_FormBase* outer = OutermostFormBelowFrame(component);
    return outer ? outer : base;
}

// Frames list their hot keys with their owner frame; a main form lists its
// own nowhere (its frame's key handling reads the main form directly).
enum class HotKeyHome { OwnerFrame, Nowhere, Form };

HotKeyHome HomeOf(Cy_Component& component, Cy_FrameBase*& ownerFrame)
{
    ownerFrame = nullptr;
    if (IsFrame(&component)) {
        ownerFrame = static_cast<Cy_FrameBase*>(&component)->GetOwnerFrame(1);
        return HotKeyHome::OwnerFrame;
    }
    if (Cy_FormBase* form = CyObjectAs<Cy_FormBase>(&component)) {
        Cy_FrameBase* frame = form->GetOwnerFrame(1);
        if (frame && frame->GetMainForm() == form)
            return HotKeyHome::Nowhere;
    }
    return HotKeyHome::Form;
}

}  // namespace

void Cy_Component::RegisterHotKey()
{
    if (!IsHotKeySet(hotKey.Get()))
        return;
    Cy_FrameBase* ownerFrame = nullptr;
    switch (HomeOf(*this, ownerFrame)) {
    case HotKeyHome::OwnerFrame:
        if (ownerFrame && ownerFrame != this)
            (void)ownerFrame->RegisterHotKey(this);
        return;
    case HotKeyHome::Nowhere:
        return;
    case HotKeyHome::Form:
        if (Cy_FormBase* form = HotKeyForm(*this))
            (void)form->RegisterHotKey(this);
        return;
    }
}

// Unregistering answers -1 where the key is not listed, so asking every
// candidate is harmless; it leaves no form holding the value.
void Cy_Component::UnRegisterHotKey()
{
    if (!hotKey)
        return;
    Cy_FrameBase* ownerFrame = nullptr;
    switch (HomeOf(*this, ownerFrame)) {
    case HotKeyHome::OwnerFrame:
        if (ownerFrame && ownerFrame != this)
            (void)ownerFrame->UnRegisterHotKey(this);
        return;
    case HotKeyHome::Nowhere:
        return;
    case HotKeyHome::Form:
        break;
    }
    std::vector<Cy_FormBase*> candidates;
    auto add = [&candidates](Cy_FormBase* form) {
        if (form)
            for (Cy_FormBase* known : candidates)
                if (known == form)
                    return;
        if (form)
            candidates.push_back(form);
    };
    add(HotKeyForm(*this));
    Cy_FormBase* base = CyObjectAs<Cy_FormBase>(GetBaseForm());
    add(base);
    if (Cy_FrameBase* frame = base ? base->GetOwnerFrame(1) : nullptr)
        add(frame->GetMainForm());
    add(OutermostFormBelowFrame(*this));
    for (Cy_FormBase* form : candidates)
        (void)form->UnRegisterHotKey(this);
}

int32_t Cy_Component::get_hotkey(Cy_Variant& out)
{
    Cy_XString text;
    if (hotKey)
        (void)hotKey->Save(text);
    out.Set(text);
    return 0;
}

// A key being set for the first time is registered; creation registers
// the key of a component that is not created yet. Clearing unregisters.
int32_t Cy_Component::set_hotkey(const Cy_Variant& value)
{
    if (!hotKey)
        return 0;
    const int wasSet = IsHotKeySet(hotKey.Get());
    (void)hotKey->Load(value.ToString());
    if (IsHotKeySet(hotKey.Get())) {
        if (!wasSet && !IsInit())
            RegisterHotKey();
    } else {
        UnRegisterHotKey();
    }
    return 0;
}

// The style value holder.
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleClassTable.h"

#include <atomic>

std::atomic<uint64_t> CyStyleState::era{1};
constinit thread_local uint64_t CyStyleState::checkPass = 0;

namespace {

std::atomic<uint64_t> g_wideStyleEra{1};

// A value made for an empty holder, still at its default, changes no
// answer: the lookups count a default value as none. Every first lookup
// of a property makes one, and the era is left standing for it.
bool ChangesAnswers(bool wasEmpty, const Cy_Object* now)
{
    return !wasEmpty || (now && now->ChkDefault() == 0);
}

}  // namespace

uint64_t CyStyleWideEra()
{
    return g_wideStyleEra.load(std::memory_order_acquire);
}

void CyNoteStyleChange()
{
    CyNoteStyleChangeOf(nullptr);
}

// The stamp (or the wide era) takes the new era before anyone can read
// the era past it: a reader that sees the new era sees the stamp too.
void CyNoteStyleChangeOf(Cy_StyleStamp* stamp)
{
    uint64_t era = CyStyleState::era.load(std::memory_order_relaxed);
    std::atomic<uint64_t>& target = stamp ? stamp->m_era : g_wideStyleEra;
    while (true) {
        target.store(era + 1, std::memory_order_release);
        if (CyStyleState::era.compare_exchange_weak(era, era + 1, std::memory_order_acq_rel))
            return;
    }
}

namespace {

std::atomic<uint64_t> g_checkPasses{0};

}  // namespace

Cy_StyleCheckPass::Cy_StyleCheckPass()
{
    if (CyStyleState::checkPass == 0) {
        CyStyleState::checkPass = g_checkPasses.fetch_add(1, std::memory_order_relaxed) + 1;
        m_opened = true;
    }
}

Cy_StyleCheckPass::~Cy_StyleCheckPass()
{
    if (m_opened)
        CyStyleState::checkPass = 0;
}

Cy_StyleProperty::~Cy_StyleProperty() = default;

// What the holder holds is its object's own business, even when the value
// is shared: another holder keeps it. A value loaded in place changes for
// every holder that shares it.
void Cy_StyleProperty::NoteChange(bool inPlace)
{
    const Cy_PropertyValue_Interface* held = inPlace ? GetPropertyValueObjPtr() : nullptr;
    CyNoteStyleChangeOf(inPlace && (!held || held->IsSharedByHolders()) ? nullptr : m_reach);
    // What a holder holds counts as the values' contents too.
    CyNoteStyleValueChange();
}

void Cy_StyleProperty::Destroy()
{
    if (m_object)
        NoteChange(false);
    m_object.Release();
}

void Cy_StyleProperty::SetNull()
{
    if (m_object)
        NoteChange(false);
    m_object.Release();
}

Cy_Object* Cy_StyleProperty::InitNewObject(Cy_VisualObject*, Cy_PropertyValue_Interface* value)
{
    if (value) {
        const bool wasEmpty = m_object.IsNull();
        m_object = value;
        if (ChangesAnswers(wasEmpty, value))
            NoteChange(false);
        else
            CyNoteStyleValueChange();
    }
    return m_object.Get();
}

Cy_Object* Cy_StyleProperty::InitNewObject(Cy_VisualObject*, const Cy_XString& typeName)
{
    const int32_t index = GetStyleInnerClassIdx(typeName.GetString());
    if (index < 0)
        return nullptr;
    Cy_ClassObjectBase* classObject = GetStyleInnerClass(index);
    Cy_Object* value = classObject ? classObject->CreateInstanceObject() : nullptr;
    if (!value)
        return nullptr;
    const bool wasEmpty = m_object.IsNull();
    m_object = value;
    if (ChangesAnswers(wasEmpty, value))
        NoteChange(false);
    else
        CyNoteStyleValueChange();
    return m_object.Get();
}

Cy_Object* Cy_StyleProperty::InitRefObject(Cy_VisualObject*, Cy_Object* object)
{
    m_object = object;
    if (Cy_PropertyValue_Interface* shared = GetPropertyValueObjPtr())
        shared->MarkSharedByHolders();
    NoteChange(false);
    return m_object.Get();
}

Cy_Object* Cy_StyleProperty::InitRefComponent(Cy_VisualObject* component)
{
    NoteChange(false);
    m_refComponent = component;
    return m_object.Get();
}

int32_t Cy_StyleProperty::SetValue(const Cy_Variant& value)
{
    Cy_PropertyValue_Interface* held = GetPropertyValueObjPtr();
    if (!held)
        return -1;
    const int32_t result = held->Load(CyDecodeXml(CyStyleVariantText(value)));
    NoteChange(true);
    return result;
}

Cy_PropertyValue_Interface* Cy_StyleProperty::GetPropertyValueObjPtr() const
{
    Cy_Object* object = m_object.Get();
    return object && object->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode())
               ? static_cast<Cy_PropertyValue_Interface*>(object)
               : nullptr;
}

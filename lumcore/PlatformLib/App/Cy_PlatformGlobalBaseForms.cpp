// The platform global's base forms: forms that a host or the form loader
// opened outside any frame, recorded with the owner frame or parent object
// and the window they belong to, so that a host can find its form again by
// the handle it knows and the global can tear them down with the
// application.
//
// The list lock is held for look-ups and list changes only. A form is never
// called under it: a form's teardown drops its own record, and a host may
// ask for a form from another thread while one is being destroyed.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <algorithm>
#include <utility>

int32_t Cy_PlatformGlobal::AddBaseForm(Cy_FormBase* form, Cy_Object* owner, HWND parentWindow, void* hostData)
{
    if (!form || (!owner && !parentWindow))
        return -1;
    const void* key = owner ? static_cast<const void*>(owner) : static_cast<const void*>(parentWindow);
    std::lock_guard<std::mutex> lock(m_baseFormLock);
    for (const std::unique_ptr<_BaseFormData>& record : m_baseForms)
        if (record->form.Get() == form || record->Key() == key)
            return -1;
    auto record = std::make_unique<_BaseFormData>();
    record->form = form;
    record->owner = owner;
    record->parentWindow = parentWindow;
    record->hostData = hostData;
    m_baseForms.push_back(std::move(record));
    return 0;
}

int32_t Cy_PlatformGlobal::DelBaseForm(const Cy_Object* form)
{
    std::unique_ptr<_BaseFormData> dropped;
    {
        std::lock_guard<std::mutex> lock(m_baseFormLock);
        const auto found = std::find_if(m_baseForms.begin(), m_baseForms.end(),
                                        [form](const auto& record) { return record->form.Get() == form; });
        if (found != m_baseForms.end()) {
            dropped = std::move(*found);
            m_baseForms.erase(found);
        }
    }
    // The form's last reference may go here, outside the lock.
    dropped.reset();
    return 0;
}

Cy_FormBase* Cy_PlatformGlobal::FindBaseForm(const void* handle) const
{
    if (!handle)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_baseFormLock);
    for (const std::unique_ptr<_BaseFormData>& record : m_baseForms)
        if (record->Key() == handle)
            return record->form.Get();
    return nullptr;
}

Cy_PlatformGlobal::_BaseFormData* Cy_PlatformGlobal::FindBaseForm(const Cy_FormBase* form) const
{
    std::lock_guard<std::mutex> lock(m_baseFormLock);
    for (const std::unique_ptr<_BaseFormData>& record : m_baseForms)
        if (record->form.Get() == form)
            return record.get();
    return nullptr;
}

int32_t Cy_PlatformGlobal::SetBaseFormHandle(const Cy_FormBase* form, void* hostData)
{
    _BaseFormData* record = FindBaseForm(form);
    if (!record)
        return -1;
    record->hostData = hostData;
    return 0;
}

int32_t Cy_PlatformGlobal::SetHandleNone(const Cy_FormBase* form)
{
    _BaseFormData* record = FindBaseForm(form);
    if (!record)
        return -1;
    record->owner = nullptr;
    record->parentWindow = nullptr;
    record->hostData = nullptr;
    return 0;
}

void Cy_PlatformGlobal::ResetBaseForm()
{
    std::vector<std::unique_ptr<_BaseFormData>> records;
    {
        std::lock_guard<std::mutex> lock(m_baseFormLock);
        records.swap(m_baseForms);
    }
    for (std::unique_ptr<_BaseFormData>& record : records) {
        if (Cy_FormBase* form = record->form.Get()) {
            form->Destroy();
            form->SetParentObject(nullptr);
        }
        record.reset();
    }
}

int32_t Cy_PlatformGlobal::GetBaseFormCount() const
{
    std::lock_guard<std::mutex> lock(m_baseFormLock);
    return int32_t(m_baseForms.size());
}

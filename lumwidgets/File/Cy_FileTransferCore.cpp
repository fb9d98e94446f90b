// The HTTP object the file components transfer through, with its timeout
// and retry, made and let go with the component, and the focusable canvas
// both stand on.
#include "lumwidgets/File/Cy_FileTransferCore.h"

#include "lumwidgets/Common/Cy_WidgetCanvas.h"

#include "lumwidgets/Net/Cy_HttpObject.h"

// Ties a file component to the HTTP object that works for it. OpenTransfer makes the object,
// pushes the stored settings into it and hooks the completion handler; CloseTransfer undoes this,
// and the setters write both the stored value and the live object. The definitions stay out of the
// header, so the instantiations at the end must cover each base in use.
template <class Base>
Cy_Canvas* Cy_FileTransferCore<Base>::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Plain);
}

template <class Base>
void Cy_FileTransferCore<Base>::OpenTransfer(CY_EVENT_HANDLER onSuccess, int plainWithoutClass)
{
    if (!m_transfer) {
        // Without a class object and with plainWithoutClass 0, m_transfer stays null, so its users
        // have to test it.
        Cy_ClassObjectBase* made = Cy_HttpObject::GetClassObject();
        if (made)
            m_transfer = static_cast<Cy_HttpObject*>(made->CreateInstanceObject());
        else if (plainWithoutClass)
            m_transfer = new Cy_HttpObject;
    }
    if (!m_transfer)
        return;
    m_transfer->SetParentObject(this->GetParentObject());
    (void)m_transfer->SetProperty(Cy_XString("timeout"), Cy_Variant(m_timeout));
    (void)m_transfer->SetProperty(Cy_XString("retry"), Cy_Variant(m_retry));
    Cy_Variant event;
    (void)m_transfer->GetProperty(Cy_XString("onsuccess"), event);
    // If the property does not hold an event object, no handler is attached and the end of a
    // transfer goes unheard.
    if (auto* success = dynamic_cast<Cy_EventObject*>(event.Deref().ToObject()))
        success->AddHandler(this, onSuccess);
}

template <class Base>
void Cy_FileTransferCore<Base>::CloseTransfer()
{
    if (!m_transfer)
        return;
    // The local reference keeps the object alive while the member is emptied first, so a nested
    // CloseTransfer finds nothing and returns.
    const Cy_ObjectPtrT<Cy_HttpObject> transfer(m_transfer);
    m_transfer.Release();
    // Done before OnDestroy so that nothing fired during the teardown reaches this component.
    if (transfer->onsuccess)
        transfer->onsuccess->RemoveHandler(this);
    transfer->OnDestroy();
}

template <class Base>
const Cy_HttpObjLoadEventInfo& Cy_FileTransferCore<Base>::LoadRecord(const Cy_Object* sender,
                                                                     const Cy_HttpObjLoadEventInfo& fired)
{
    auto* http = dynamic_cast<Cy_HttpObject*>(const_cast<Cy_Object*>(sender));
    return http ? http->LoadResult() : fired;
}

// --- timeout and retry: the transfer object's once it exists ----------------------------------

template <class Base>
int32_t Cy_FileTransferCore<Base>::get_timeout(Cy_Variant& out)
{
    // The live object's value wins; m_timeout answers only while there is no object.
    if (m_transfer)
        return m_transfer->GetProperty(Cy_XString("timeout"), out);
    out.Set(m_timeout);
    return 0;
}

template <class Base>
int32_t Cy_FileTransferCore<Base>::set_timeout(const Cy_Variant& value)
{
    // Stored even when an object exists, so the setting outlives it and reaches the next one
    // through OpenTransfer.
    m_timeout = value.Deref().ToInt32();
    if (m_transfer)
        (void)m_transfer->SetProperty(Cy_XString("timeout"), Cy_Variant(m_timeout));
    return 0;
}

template <class Base>
int32_t Cy_FileTransferCore<Base>::get_retry(Cy_Variant& out)
{
    if (m_transfer)
        return m_transfer->GetProperty(Cy_XString("retry"), out);
    out.Set(m_retry);
    return 0;
}

template <class Base>
int32_t Cy_FileTransferCore<Base>::set_retry(const Cy_Variant& value)
{
    m_retry = value.Deref().ToInt32();
    if (m_transfer)
        (void)m_transfer->SetProperty(Cy_XString("retry"), Cy_Variant(m_retry));
    return 0;
}

template class Cy_FileTransferCore<Cy_Static>;
template class Cy_FileTransferCore<Cy_ContainerNcComponent>;

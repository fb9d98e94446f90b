// Cy_FileTransferCore: the transfer under the file download and the file
// upload. Each owns an HTTP object of its own, made when the component is
// created, which carries the component's "timeout" and "retry" (stored by
// the component until the object exists, then the object's) and tells
// the end of a transfer through its onsuccess, which the component hears
// and turns into its own onsuccess or onerror. Both also stand on the same
// canvas, one that takes the focus.
//
// It sits between each class and its component base (Cy_Static for the
// download, Cy_ContainerNcComponent for the upload), so it is a template
// over that base, instantiated for the two in Cy_FileTransferCore.cpp. The
// classes keep their names, tables, defaults and the rest of their
// behaviour.
#pragma once

#include "lumwidgets/Display/Cy_Static.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Canvas;
class Cy_HttpObject;
class Cy_HttpObjLoadEventInfo;

template <class Base>
class Cy_FileTransferCore : public Base {
public:
    explicit Cy_FileTransferCore(int32_t timeout) : m_timeout(timeout) {}

    // A canvas in the parent's container that takes the focus (and Tab
    // stops on while tabstop is true).
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;

    int32_t get_timeout(Cy_Variant& out);
    int32_t set_timeout(const Cy_Variant& value);
    int32_t get_retry(Cy_Variant& out);
    int32_t set_retry(const Cy_Variant& value);
    Cy_HttpObject* GetTransfer() const { return m_transfer.Get(); }

protected:
    // Makes the transfer object (a plain one when the class table has
    // none, if asked), hands it timeout and retry and lets onSuccess hear
    // its onsuccess. Nothing is made twice.
    void OpenTransfer(CY_EVENT_HANDLER onSuccess, int plainWithoutClass);
    // The transfer object stops telling this component and is destroyed.
    void CloseTransfer();
    // What the transfer object recorded of its last load: the object's own
    // record when sender is it, else the info fired.
    static const Cy_HttpObjLoadEventInfo& LoadRecord(const Cy_Object* sender, const Cy_HttpObjLoadEventInfo& fired);

    Cy_ObjectPtrT<Cy_HttpObject> m_transfer;

private:
    int32_t m_timeout;
    int32_t m_retry = 3;
};

extern template class Cy_FileTransferCore<Cy_Static>;
extern template class Cy_FileTransferCore<Cy_ContainerNcComponent>;

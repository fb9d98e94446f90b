// A control of the persisted-state tests: it saves and loads its state
// through IPersistStreamInit, through IPersistMemory, both or neither, and
// may list property pages (ISpecifyPropertyPages). It records what it was
// handed and how, and saves the bytes the test gives it. It has no OLE
// object: the state tests need no activation.
#pragma once

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComStream.h"
#include "platform/com/OleControl.h"
#include "platform/com/OleSite.h"
#include "platform/com/PropertyFrame.h"

#include <string>
#include <vector>

namespace persist_test {

// What a new control offers and saves; the factory copies it.
struct PersistSetup {
    bool streamInit = true;
    bool memory = false;
    std::vector<GUID> pages;
    std::string saveBytes;
    HRESULT saveResult = S_OK;
};

class PersistControl final : public IPersistStreamInit, public IPersistMemory, public ISpecifyPropertyPages {
public:
    explicit PersistControl(const PersistSetup& given) : setup(given) { Last() = this; }
    ~PersistControl()
    {
        if (Last() == this)
            Last() = nullptr;
    }

    // The control made last, while it lives.
    static PersistControl*& Last()
    {
        static PersistControl* last = nullptr;
        return last;
    }
    // What the next control the class makes offers.
    static PersistSetup& Next()
    {
        static PersistSetup next;
        return next;
    }
    static HRESULT Register(REFCLSID clsid)
    {
        return CoRegisterInprocClass(
            clsid, u"PersistTest.Control",
            [](REFIID iid, void** object) {
                auto* control = new PersistControl(Next());
                const HRESULT hr = control->QueryInterface(iid, object);
                control->Release();
                return hr;
            },
            nullptr);
    }

    IUnknown* Unknown() { return static_cast<IPersistStreamInit*>(this); }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid == IID_IUnknown)
            *object = Unknown();
        else if (iid == IID_IPersistStreamInit && setup.streamInit)
            *object = static_cast<IPersistStreamInit*>(this);
        else if (iid == IID_IPersistMemory && setup.memory)
            *object = static_cast<IPersistMemory*>(this);
        else if (iid == IID_ISpecifyPropertyPages)
            *object = static_cast<ISpecifyPropertyPages*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override
    {
        const ULONG left = --m_count;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT GetClassID(CLSID* clsid) override
    {
        *clsid = CLSID {};
        return S_OK;
    }
    HRESULT IsDirty() override { return S_FALSE; }
    HRESULT InitNew() override { return S_OK; }

    HRESULT Load(IStream* stream) override
    {
        calls.push_back("Load(stream)");
        char chunk[256];
        ULONG read = 0;
        while (SUCCEEDED(stream->Read(chunk, sizeof chunk, &read)) && read > 0)
            loaded.append(chunk, read);
        return S_OK;
    }
    HRESULT Save(IStream* stream, BOOL clearDirty) override
    {
        calls.push_back(clearDirty ? "Save(stream, clear)" : "Save(stream)");
        if (FAILED(setup.saveResult))
            return setup.saveResult;
        ULONG written = 0;
        return stream->Write(setup.saveBytes.data(), ULONG(setup.saveBytes.size()), &written);
    }

    HRESULT Load(void* memory, ULONG size) override
    {
        calls.push_back("Load(memory)");
        loaded.assign(static_cast<const char*>(memory), size);
        return S_OK;
    }
    HRESULT Save(void*, BOOL, ULONG) override { return E_NOTIMPL; }
    HRESULT GetSizeMax(ULONG* size) override
    {
        *size = 0;
        return E_NOTIMPL;
    }

    HRESULT GetPages(CAUUID* list) override { return FillCauuid(list, setup.pages); }

    PersistSetup setup;
    std::vector<std::string> calls;
    std::string loaded;

private:
    ULONG m_count = 1;
};

}  // namespace persist_test

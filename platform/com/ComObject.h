// The counting and interface answers every COM object of the platform
// layer shares: QueryInterface for IUnknown and the ids the object names,
// AddRef and Release over one count that starts at 1 for the maker, and
// deletion when the last reference goes.
//
//   class Stream final : public plat::ComObjectT<Stream, IStream> {
//   public:
//       static bool Answers(REFIID iid) { return iid == IID_ISequentialStream || iid == IID_IStream; }
//       ...
//   };
//
// The count is atomic: objects may be released from any thread.
#pragma once

#include "platform/com/ComBase.h"
#include "platform/com/ComRefCount.h"

namespace plat {

template <class Derived, class Interface>
class ComObjectT : public Interface {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && !Derived::Answers(iid))
            return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return m_count.Add(); }
    // The count after the decrement; never below 0.
    ULONG Release() override
    {
        bool last = false;
        const ULONG count = m_count.Drop(last);
        if (last)
            delete static_cast<Derived*>(this);
        return count;
    }

protected:
    ComObjectT() = default;
    ComObjectT(const ComObjectT&) = delete;
    ComObjectT& operator=(const ComObjectT&) = delete;

private:
    ComRefCount m_count;
};

}  // namespace plat

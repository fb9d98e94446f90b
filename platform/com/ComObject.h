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

#include <atomic>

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
    ULONG AddRef() override { return ++m_count; }
    // The count after the decrement; never below 0.
    ULONG Release() override
    {
        ULONG count = m_count.load();
        do {
            if (count == 0)
                return 0;
        } while (!m_count.compare_exchange_weak(count, count - 1));
        if (count == 1)
            delete static_cast<Derived*>(this);
        return count - 1;
    }

protected:
    ComObjectT() = default;
    ComObjectT(const ComObjectT&) = delete;
    ComObjectT& operator=(const ComObjectT&) = delete;

private:
    std::atomic<ULONG> m_count {1};
};

}  // namespace plat

// What an in-process control's server is made of: the connection point
// over its sink list (which sinks it takes under each policy, cookies,
// the counted list it hands out) and the class object with its lock
// count behind DllGetClassObject and DllCanUnloadNow.
#include "platform/com/ServerClassFactory.h"
#include "platform/com/SinkConnectionPoint.h"

#include <gtest/gtest.h>

namespace {

constexpr IID kEvents = {0x0A0B0C0D, 0x1111, 0x2222, {0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA}};
constexpr CLSID kClass = {0x0A0B0C0E, 0x1111, 0x2222, {0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA}};

// A container that only counts, standing for the control.
class Owner final : public IConnectionPointContainer {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ULONG(++count); }
    ULONG Release() override { return ULONG(--count); }
    HRESULT FindConnectionPoint(REFIID, IConnectionPoint**) override { return E_NOTIMPL; }
    long count = 1;
};

// A sink answering the event interface, IDispatch, both or neither.
class Sink final : public IDispatch {
public:
    Sink(bool events, bool dispatch) : m_events(events), m_dispatch(dispatch) {}
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (!(iid == kEvents ? m_events : iid == IID_IDispatch && m_dispatch))
            return E_NOINTERFACE;
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ULONG(++count); }
    ULONG Release() override { return ULONG(--count); }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    long count = 1;

private:
    bool m_events;
    bool m_dispatch;
};

TEST(SinkConnectionPoint, TakesTheSinksItsPolicyAllows)
{
    struct Case {
        bool acceptDispatch, events, dispatch;
        HRESULT expected;
    };
    const HRESULT refusal = CONNECT_E_CANNOTCONNECT;
    for (const Case& c : {Case {true, true, false, S_OK}, Case {true, false, true, S_OK},
                          Case {true, false, false, refusal}, Case {false, false, true, refusal},
                          Case {false, true, false, S_OK}}) {
        Owner owner;
        Sink sink(c.events, c.dispatch);
        {
            plat::SinkConnectionPoint point(owner, kEvents, {c.acceptDispatch, refusal});
            DWORD cookie = 99;
            EXPECT_EQ(point.Advise(&sink, &cookie), c.expected) << c.acceptDispatch << c.events << c.dispatch;
            EXPECT_EQ(cookie, c.expected == S_OK ? 1u : 0u);
            EXPECT_EQ(sink.count, c.expected == S_OK ? 2 : 1) << "a refused sink is not held";
        }
        EXPECT_EQ(sink.count, 1) << "the point lets its sinks go";
    }
}

TEST(SinkConnectionPoint, CookiesAndTheCountedSinkList)
{
    Owner owner;
    Sink first(true, true), second(true, true);
    plat::SinkConnectionPoint point(owner, kEvents, {true, CONNECT_E_NOCONNECTION});
    DWORD a = 0, b = 0, c = 0;
    ASSERT_EQ(point.Advise(&first, &a), S_OK);
    ASSERT_EQ(point.Advise(&second, &b), S_OK);
    EXPECT_EQ(point.Unadvise(a), S_OK);
    EXPECT_EQ(point.Unadvise(a), CONNECT_E_NOCONNECTION);
    ASSERT_EQ(point.Advise(&first, &c), S_OK);
    EXPECT_EQ((std::vector<DWORD> {a, b, c}), (std::vector<DWORD> {1, 2, 3})) << "cookies are never reused";
    EXPECT_EQ(point.Advise(nullptr, &a), E_POINTER);
    EXPECT_EQ(point.Advise(&first, nullptr), E_POINTER);

    const std::vector<IUnknown*> sinks = point.Sinks();
    ASSERT_EQ(sinks.size(), 2u);
    EXPECT_EQ(sinks[0], static_cast<IUnknown*>(&second));
    EXPECT_EQ(sinks[1], static_cast<IUnknown*>(&first));
    EXPECT_EQ(second.count, 3) << "each sink handed out is counted for the caller";
    for (IUnknown* sink : sinks)
        sink->Release();

    IConnectionPointContainer* container = nullptr;
    ASSERT_EQ(point.GetConnectionPointContainer(&container), S_OK);
    EXPECT_EQ(container, &owner);
    EXPECT_EQ(owner.count, 2) << "the point counts on its owner";
    container->Release();
    IID iid {};
    ASSERT_EQ(point.GetConnectionInterface(&iid), S_OK);
    EXPECT_EQ(iid, kEvents);
    point.Clear();
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
}

// A made object that answers IUnknown only.
class Made final : public IUnknown {
public:
    static Made* Create() { return new Made(); }
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        *object = nullptr;
        if (iid != IID_IUnknown)
            return E_NOINTERFACE;
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override
    {
        const ULONG count = --m_count;
        if (count == 0)
            delete this;
        return count;
    }

private:
    ULONG m_count = 1;
};

TEST(ServerClassFactory, AnswersForItsClassAndCountsLocks)
{
    for (const auto references : {plat::ServerClassFactory::References::Free,
                                  plat::ServerClassFactory::References::AsLocks}) {
        plat::ServerLocks locks;
        plat::ServerClassFactory factory(kClass, plat::MakeAndQuery<Made>, locks, references);
        const long held = references == plat::ServerClassFactory::References::AsLocks ? 1 : 0;
        void* object = &factory;
        EXPECT_EQ(factory.GetClassObject(kEvents, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_EQ(object, nullptr);
        ASSERT_EQ(factory.GetClassObject(kClass, IID_IClassFactory, &object), S_OK);
        auto* classObject = static_cast<IClassFactory*>(object);
        EXPECT_EQ(locks.Count(), held) << "a held class object keeps the module only when it counts as a lock";

        EXPECT_EQ(classObject->CreateInstance(reinterpret_cast<IUnknown*>(&factory), IID_IUnknown, &object),
                  CLASS_E_NOAGGREGATION);
        EXPECT_EQ(classObject->CreateInstance(nullptr, IID_IDispatch, &object), E_NOINTERFACE);
        EXPECT_EQ(object, nullptr);
        ASSERT_EQ(classObject->CreateInstance(nullptr, IID_IUnknown, &object), S_OK);
        EXPECT_EQ(static_cast<IUnknown*>(object)->Release(), 0u);

        EXPECT_EQ(classObject->LockServer(TRUE), S_OK);
        EXPECT_EQ(locks.Count(), held + 1);
        classObject->Release();
        EXPECT_EQ(classObject->LockServer(FALSE), S_OK);
        EXPECT_EQ(classObject->LockServer(FALSE), S_OK);
        EXPECT_EQ(locks.Count(), 0) << "a lock too many released leaves the count at zero";
    }
}

}  // namespace

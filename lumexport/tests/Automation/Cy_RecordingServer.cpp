// The recording front of the spreadsheet server (Cy_RecordingServer.h).
#include "Cy_RecordingServer.h"

#include "lumsheetserver/SheetServer.h"

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComObject.h"

#include <map>
#include <new>

namespace auto_test {

namespace {

// Stands between a caller and one real IDispatch object. Calls are forwarded to the real object
// and noted in the shared journal, and objects that come back get a wrapper of their own, so a
// chain of calls stays recorded. The constructor takes over the caller's reference to the real
// object without an AddRef, and the destructor gives it back.
class RecordingDispatch final : public plat::ComObjectT<RecordingDispatch, IDispatch> {
    friend class plat::ComObjectT<RecordingDispatch, IDispatch>;

public:
    RecordingDispatch(IDispatch* real, std::shared_ptr<CallJournal> journal) : m_real(real), m_journal(std::move(journal))
    {
    }
    static bool Answers(REFIID iid) { return iid == IID_IDispatch; }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        // IUnknown and IDispatch must stay with the wrapper, or the caller would get the real
        // object's Invoke and bypass the journal.
        if (iid == IID_IUnknown || iid == IID_IDispatch)
            return ComObjectT::QueryInterface(iid, object);
        return m_real->QueryInterface(iid, object);
    }
    HRESULT GetTypeInfoCount(UINT* count) override { return m_real->GetTypeInfoCount(count); }
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_real->GetTypeInfo(index, locale, info);
    }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        if (m_journal->TakeLookupFailure())
            return DISP_E_UNKNOWNNAME;
        const HRESULT hr = m_real->GetIDsOfNames(iid, names, count, locale, ids);
        if (SUCCEEDED(hr) && names && ids && count > 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Only names[0] is the member; further names in one lookup are its parameters. The map
            // belongs to this wrapper, since the same id can mean another member on another
            // object.
            m_names[ids[0]] = names[0];
        }
        return hr;
    }
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override
    {
        RecordedCall call;
        {
            // The lock covers just the map lookup and is released before the real Invoke, which
            // may take long or call back in.
            std::lock_guard<std::mutex> lock(m_mutex);
            auto found = m_names.find(id);
            if (found != m_names.end())
                call.name = found->second;
        }
        call.id = id;
        call.kind = flags;
        if (params) {
            for (UINT i = 0; i < params->cArgs; ++i) {
                VARIANT copy;
                // VariantCopy clears its destination first, so the copy has to start as a valid
                // empty variant.
                VariantInit(&copy);
                VariantCopy(&copy, &params->rgvarg[i]);
                call.args.push_back(copy);
            }
            for (UINT i = 0; i < params->cNamedArgs; ++i)
                call.named.push_back(params->rgdispidNamedArgs[i]);
        }
        HRESULT hr = S_OK;
        // The flag is tested first, so puts and plain method calls don't use up a pending empty
        // answer. The skipped get is still journalled, with S_OK.
        if ((flags & DISPATCH_PROPERTYGET) && m_journal->TakeNothingAnswer()) {
            if (result)
                VariantInit(result);
        } else {
            hr = m_real->Invoke(id, iid, locale, flags, params, result, exception, argError);
        }
        if (SUCCEEDED(hr) && result && result->vt == VT_DISPATCH && result->pdispVal) {
            // The wrapper takes over the reference held by the result, so no AddRef or Release is
            // needed here. If the allocation fails, the caller keeps the bare object and its calls
            // go unrecorded.
            auto* wrapped = new (std::nothrow) RecordingDispatch(result->pdispVal, m_journal);
            if (wrapped)
                result->pdispVal = wrapped;
        }
        call.hr = hr;
        // Added after the call, when hr is known, so entries stand in the order in which calls
        // finished.
        m_journal->Add(std::move(call));
        return hr;
    }

private:
    ~RecordingDispatch() { m_real->Release(); }

    IDispatch* m_real;
    std::shared_ptr<CallJournal> m_journal;
    std::mutex m_mutex;
    std::map<DISPID, std::u16string> m_names;
};

}  // namespace

void CallJournal::Add(RecordedCall call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each call has its own allocation, so pointers handed out by Named() survive growth of the
    // vector. They end with Clear().
    m_calls.push_back(std::make_unique<RecordedCall>(std::move(call)));
}

void CallJournal::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& call : m_calls) {
        // RecordedCall doesn't free its variants itself; the strings and object references they
        // hold are released here.
        for (VARIANT& arg : call->args)
            VariantClear(&arg);
    }
    m_calls.clear();
}

size_t CallJournal::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls.size();
}

std::vector<const RecordedCall*> CallJournal::Named(const std::u16string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<const RecordedCall*> out;
    for (const auto& call : m_calls) {
        if (call->name == name)
            out.push_back(call.get());
    }
    return out;
}

void CallJournal::AnswerNothingToGets(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces what was left rather than adding to it. With 2, the next two gets across all
    // wrappers sharing the journal are answered empty and the third reaches the real object; 0
    // switches this off.
    m_nothingAnswers = count;
}

bool CallJournal::TakeNothingAnswer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nothingAnswers <= 0)
        return false;
    --m_nothingAnswers;
    return true;
}

void CallJournal::FailLookups(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lookupFailures = count;
}

// Uses up one failure per GetIDsOfNames call, however many names that call asks for.
bool CallJournal::TakeLookupFailure()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_lookupFailures <= 0)
        return false;
    --m_lookupFailures;
    return true;
}

Cy_RecordingServer::Cy_RecordingServer() : m_journal(std::make_shared<CallJournal>())
{
    // The real class first, so that the bundled server's own registration
    // cannot come later and replace this one.
    CLSID clsid {};
    CLSIDFromProgID(plat::sheet::kApplicationProgId, &clsid);
    // The factory captures its own shared pointer, not this, so the journal lives as long as the
    // factory or a wrapper needs it.
    std::shared_ptr<CallJournal> journal = m_journal;
    CoRegisterInprocClass(
        plat::sheet::kApplicationClass, plat::sheet::kApplicationProgId,
        [journal](REFIID iid, void** object) -> HRESULT {
            IDispatch* real = nullptr;
            HRESULT hr = plat::sheet::CreateApplication(IID_IDispatch, reinterpret_cast<void**>(&real));
            if (FAILED(hr))
                return hr;
            auto* wrapped = new (std::nothrow) RecordingDispatch(real, journal);
            if (!wrapped) {
                real->Release();
                return E_OUTOFMEMORY;
            }
            hr = wrapped->QueryInterface(iid, object);
            // Drops the creation reference. If the query failed, this destroys the wrapper, which
            // in turn releases the real application.
            wrapped->Release();
            return hr;
        },
        nullptr);
}

Cy_RecordingServer::~Cy_RecordingServer()
{
    // Recorded objects hold the journal: clearing it breaks the ring.
    m_journal->Clear();
    LumSheetServerRegister();
}

std::u16string TextOf(const VARIANT& value)
{
    if (value.vt != VT_BSTR || !value.bstrVal)
        return std::u16string();
    // The length comes from the BSTR itself, so embedded null characters are kept.
    return std::u16string(value.bstrVal, SysStringLen(value.bstrVal));
}

}  // namespace auto_test

// The verb enumerator over a fixed list.
#include "platform/com/OleVerb.h"
#include "platform/com/ComObject.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

namespace {

using VerbList = std::vector<plat::OleVerbEntry>;

// The name in task memory, terminated; null when memory runs out.
LPOLESTR TaskCopy(const std::u16string& name)
{
    // One extra OLECHAR holds the terminator: a name of 4 characters takes 5 * sizeof(OLECHAR)
    // bytes.
    auto* text = static_cast<LPOLESTR>(CoTaskMemAlloc((name.size() + 1) * sizeof(OLECHAR)));
    if (text) {
        std::memcpy(text, name.data(), name.size() * sizeof(OLECHAR));
        text[name.size()] = 0;
    }
    return text;
}

// m_next is the index of the next verb to give and stays between 0 and the list's size, so the
// subtraction in Skip cannot wrap. Clones share the constant list, and each moves only its own
// index.
class VerbEnumerator final : public plat::ComObjectT<VerbEnumerator, IEnumOLEVERB> {
    // Deletes the object when its last reference goes.
    friend class plat::ComObjectT<VerbEnumerator, IEnumOLEVERB>;

public:
    static bool Answers(REFIID iid) { return iid == IID_IEnumOLEVERB; }
    VerbEnumerator(std::shared_ptr<const VerbList> verbs, size_t next) : m_verbs(std::move(verbs)), m_next(next) {}


    HRESULT Next(ULONG count, OLEVERB* verbs, ULONG* fetched) override
    {
        if (fetched)
            *fetched = 0;
        // Without fetched a caller could not learn how many entries were filled, so null is
        // accepted for a single verb only.
        if (!verbs || (!fetched && count != 1))
            return E_INVALIDARG;
        // With three verbs and a count of 2, the first call gives 2 with S_OK, the second 1 with
        // S_FALSE. Entries from given on are left untouched.
        ULONG given = 0;
        while (given < count && m_next < m_verbs->size()) {
            const plat::OleVerbEntry& entry = (*m_verbs)[m_next];
            LPOLESTR name = TaskCopy(entry.name);
            if (!name) {
                // Nothing half-given: the names handed out so far go back.
                for (ULONG i = 0; i < given; ++i)
                    CoTaskMemFree(verbs[i].lpszVerbName);
                // m_next moved once for each verb given, so this takes it back to where the call
                // began; fetched still reads 0.
                m_next -= given;
                return E_OUTOFMEMORY;
            }
            verbs[given++] = OLEVERB {entry.verb, name, entry.flags, entry.attributes};
            ++m_next;
        }
        if (fetched)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }

    HRESULT Skip(ULONG count) override
    {
        const size_t left = m_verbs->size() - m_next;
        // Comparing with what is left avoids a sum of m_next and count that could overflow.
        if (count > left) {
            m_next = m_verbs->size();
            return S_FALSE;
        }
        m_next += count;
        return S_OK;
    }

    HRESULT Reset() override
    {
        m_next = 0;
        return S_OK;
    }

    HRESULT Clone(IEnumOLEVERB** copy) override
    {
        if (!copy)
            return E_POINTER;
        *copy = new (std::nothrow) VerbEnumerator(m_verbs, m_next);
        return *copy ? S_OK : E_OUTOFMEMORY;
    }

private:
    ~VerbEnumerator() = default;

    std::shared_ptr<const VerbList> m_verbs;
    size_t m_next;
};

}  // namespace

HRESULT plat::CreateVerbEnumerator(std::vector<OleVerbEntry> verbs, IEnumOLEVERB** enumerator)
{
    if (!enumerator)
        return E_POINTER;
    *enumerator = nullptr;
    try {
        // Either allocation may throw; the caller's pointer is then still null.
        auto list = std::make_shared<const VerbList>(std::move(verbs));
        *enumerator = new VerbEnumerator(std::move(list), 0);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

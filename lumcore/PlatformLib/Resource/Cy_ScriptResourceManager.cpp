// Script items, their responses and the script manager: decoding script
// bytes into text, telling the requesters of a script URL, and the lookup
// through which a compiled context already listed for a URL is found.
#include "lumcore/PlatformLib/Resource/Cy_ScriptResourceManager.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"

#include <string>

CY_IMPLEMENT_TYPE(Cy_ScriptResourceItem, Cy_ResourceItem2, "ScriptResourceItem")
CY_IMPLEMENT_TYPE(Cy_ScriptResourceResponse, Cy_ResourceResponse, "ScriptResourceResponse")

namespace {

constexpr uint32_t kUtf16Mark = 1200;

// Set while this thread runs a script load: the load sequence shares and
// makes items through Request, which otherwise only finds them.
thread_local bool t_sharing = false;

// The load roads take a byte-order mark off before an item sees the bytes,
// so UTF-16 text mostly arrives without its mark. It still shows by its
// zero bytes, which UTF-8 script text never holds: any character below
// U+0100 has one in its high byte.
bool LooksLikeUtf16(const unsigned char* data, int length)
{
    for (int i = 1; i < length; i += 2)
        if (data[i] == 0)
            return true;
    return false;
}

}  // namespace

// --- item ----------------------------------------------------------------------

Cy_ScriptResourceItem::~Cy_ScriptResourceItem() = default;

bool Cy_ScriptResourceItem::DecodeScriptText(const Cy_Buffer& bytes, Cy_XString& text)
{
    Cy_Buffer plain = bytes;
    if (Cy_Compress::GetCompHeadSize(bytes) > 0) {
        Cy_Compress codec;
        codec.SetOutputLimit(Cy_Compress::GetBodyLimit());
        if (codec.Decode(bytes, plain) < 0)
            return false;
    }
    const uint32_t mark = plain.CheckBOM();
    if (mark != 0 && !plain.SetBOM(0))
        return false;
    const unsigned char* data = plain.GetData();
    const int length = plain.GetLength();
    if (mark == kUtf16Mark || (mark == 0 && LooksLikeUtf16(data, length))) {
        // Little-endian units, read byte by byte: the block need not be
        // aligned, and an odd last byte is no character.
        std::u16string wide;
        wide.reserve(size_t(length / 2));
        for (int i = 0; i + 1 < length; i += 2)
            wide.push_back(char16_t(data[i] | (data[i + 1] << 8)));
        text.Set(wide.data(), int(wide.size()));
    } else {
        text.Set(reinterpret_cast<const char*>(data), length);
    }
    return true;
}

int32_t Cy_ScriptResourceItem::OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body)
{
    Cy_XString text;
    if (!DecodeScriptText(body, text)) {
        FailParse(manager);
        return -1;
    }
    if (manager) {
        Cy_CriticalSectionLock lock(&manager->GetLock());
        m_text = text;
    } else {
        m_text = text;
    }
    const int32_t answer = Cy_ResourceItem2::OnDataLoaded(manager, body);
    if (answer != 0)
        FailParse(manager);
    return answer;
}

void Cy_ScriptResourceItem::OnDestroy()
{
    if (Cy_ScriptModuleContextPtr context = m_context) {
        m_context = nullptr;
        context->Destroy();
        context->SetParentObject(nullptr);
    }
    m_text = Cy_XString();
    Cy_ResourceItem2::OnDestroy();
}

// --- response ------------------------------------------------------------------

Cy_ScriptResourceResponse::~Cy_ScriptResourceResponse() = default;

int32_t Cy_ScriptResourceResponse::AttachItem(Cy_ResourceItem2* item)
{
    if (!item || !item->IsInstanceOf(Cy_ScriptResourceItem::_TypeCode()))
        return -1;
    static_cast<Cy_ScriptResourceItem*>(item)->SetPlatformGlobal(GetPlatformGlobal());
    return AttachTyped(item, Cy_ScriptResourceItem::_TypeName());
}

// --- manager -------------------------------------------------------------------

Cy_ScriptResourceManager::~Cy_ScriptResourceManager()
{
    ResetContent();
}

Cy_ResourceItem2* Cy_ScriptResourceManager::CreateItem()
{
    return new Cy_ScriptResourceItem();
}

int32_t Cy_ScriptResourceManager::Request(const Cy_XString& url, Cy_ResourceResponse* response)
{
    if (t_sharing || !response)
        return Cy_ResourceManager2::Request(url, response);
    Cy_CriticalSectionLock lock(&GetLock());
    if (Cy_ResourceItem2* listed = GetItem(url)) {
        const int32_t status = listed->GetStatus();
        // A failed item, or one whose load never started, is no script to
        // hand out; the next load replaces it.
        if (status != 1 && status != 2 && status != 4)
            return -1;
    } else if (!GetReleasedItem(url)) {
        return -1;
    }
    return Cy_ResourceManager2::Request(url, response);
}

int32_t Cy_ScriptResourceManager::LoadScript(const Cy_XString& url, const Cy_XString& originalUrl,
                                             int32_t cacheLevel, const Cy_XString& version, Cy_Object* requester,
                                             int32_t share, int32_t mode, Cy_ScriptResourceResponse* response,
                                             const Cy_XString& referer)
{
    const bool outer = t_sharing;
    t_sharing = true;
    const int32_t answer = LoadResource(CY_LOAD_SCRIPT, url, originalUrl, cacheLevel, version, requester, share,
                                        mode, response, referer);
    t_sharing = outer;
    return answer;
}

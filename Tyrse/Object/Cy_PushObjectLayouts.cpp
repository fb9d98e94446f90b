// The push client object's message layouts: the "layouturl" property, which
// loads the layout document through the application, and the reading of a
// document's text into the object's layout list.
//
// Setting the property always drops the old layouts first, so a document
// that fails to load or to read leaves the object with none, never with a
// mixture of two documents.
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/object/Cy_BufferedObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

namespace {

// The cache level of the document: kept for the session.
constexpr int32_t kLayoutCacheLevel = 3;

}  // namespace

int32_t Cy_PushObject::get_layouturl(Cy_Variant& out) const
{
    out.Set(m_layoutUrl);
    return 0;
}

int32_t Cy_PushObject::set_layouturl(const Cy_Variant& value)
{
    m_layoutUrl = value.Deref().ToString();
    m_layouts.Release();
    const Cy_XString url = Cy_SystemUtil::ConvertRealPath(m_layoutUrl, Cy_XString());
    Cy_AppUrls* urls = Cy_AppUrlsOf(GetPlatformGlobal());
    if (!urls)
        return -1;
    Cy_ObjectPtrT<Cy_BufferedObject> document = Cy_ObjectPtrT<Cy_BufferedObject>::Fresh(Cy_BufferedObject::Create());
    if (!document)
        return -1;
    // A synchronous load answers 0 also when nothing came; the empty holder
    // tells that case apart.
    if (urls->LoadBufferData(urls->GetBaseUrl(), url, nullptr, document, 0, kLayoutCacheLevel) != 0 ||
        document->GetBuffer().IsEmpty())
        return -1;
    const Cy_Buffer& text = document->GetBuffer();
    // A document that does not read leaves no layouts; the property is still
    // set.
    (void)LoadLayoutXml(reinterpret_cast<const char*>(text.GetData()), size_t(text.GetLength()));
    return 0;
}

int32_t Cy_PushObject::LoadLayoutXml(const char* text, size_t length)
{
    return ::LoadLayoutXml(text, length, m_layouts);
}

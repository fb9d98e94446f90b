// The update's signed list in the engine's texts and buffers.
#include "lumcore/PlatformLib/Update/Cy_UpdateManifest.h"

#include "lumbase/text/Cy_Buffer.h"

namespace {

// The view borrows the text's memory, so the text must outlive it. A null text becomes an empty
// view.
std::string_view ManifestText(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), size_t(text.GetLength())) : std::string_view();
}

}  // namespace

Cy_XString Cy_UpdateManifest::GetPublicKey()
{
    const std::string key = plat::UpdateManifest::GetPublicKey();
    return Cy_XString(key.c_str(), int(key.size()));
}

int32_t Cy_UpdateManifest::SetPublicKey(const Cy_XString& base64)
{
    // A null text arrives as an empty one and so also restores the built-in key.
    return plat::UpdateManifest::SetPublicKey(ManifestText(base64)) ? 0 : -1;
}

int32_t Cy_UpdateManifest::Load(std::string_view list, std::string_view signatureBase64)
{
    // Both views are passed on unconverted, because the signature covers the list's exact bytes.
    return m_list.Load(list, signatureBase64) ? 0 : -1;
}

int Cy_UpdateManifest::IsListed(const Cy_XString& name, const unsigned char* data, size_t length) const
{
    // A null name answers 0 before the list is asked.
    return name.GetString() && m_list.IsListed(ManifestText(name), data, length) ? 1 : 0;
}

int Cy_UpdateManifest::IsListed(const Cy_XString& name, const Cy_Buffer& data) const
{
    return IsListed(name, data.GetData(), size_t(data.GetLength()));
}

int Cy_UpdateManifest::IsFileListed(const Cy_XString& name, const std::string& path) const
{
    return m_list.IsFileListed(ManifestText(name), path) ? 1 : 0;
}

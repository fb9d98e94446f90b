// The XML-document manager's cache levels against the shared cache beneath
// it: a document read anew must not leave an older copy to be revived.
#include "lumcore/PlatformLib/Manager/Cy_XMLDomResourceManager.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class DocumentFile {
public:
    DocumentFile()
        : m_path(std::filesystem::temp_directory_path() / ("lumcore-xmldom-" + std::to_string(::getpid()) + ".xml"))
    {
    }
    ~DocumentFile() { std::filesystem::remove(m_path); }
    void Write(const char* content) const { std::ofstream(m_path, std::ios::binary) << content; }
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

// The root element's name of the document a load delivers; "" when none.
std::string LoadRoot(Cy_XMLDomResourceManager& manager, const Cy_XString& url, int cacheLevel)
{
    Cy_ObjectPtrT<Cy_XMLDomResourceResponse> response = new Cy_XMLDomResourceResponse();
    if (manager.LoadDocument(url, url, cacheLevel, Cy_XString(), nullptr, 0, 0, response.Get(), Cy_XString()) != 0)
        return "";
    Cy_ResourceItem* item = response->GetResource();
    auto* document = item ? static_cast<Cy_XmlDoc*>(item->GetObject()) : nullptr;
    return document ? Cy_XmlNode(document->GetRootNode()).GetName() : "";
}

}  // namespace

TEST(Cy_XMLDomResourceManager, ADynamicLoadDropsTheParkedCopy)
{
    DocumentFile file;
    Cy_XMLDomResourceManager manager;
    const Cy_XString url(file.Path().c_str());

    file.Write("<Old/>");
    ASSERT_EQ(LoadRoot(manager, url, CY_CACHE_SESSION), "Old");
    ASSERT_EQ(manager.ReleaseItem(url), 0);
    ASSERT_EQ(manager.GetReleasedCount(), 1);

    file.Write("<New/>");
    EXPECT_EQ(LoadRoot(manager, url, CY_CACHE_DYNAMIC), "New");
    EXPECT_EQ(manager.ClearItem(url), 0);
    EXPECT_EQ(manager.GetReleasedCount(), 0);

    EXPECT_EQ(LoadRoot(manager, url, CY_CACHE_SESSION), "New");
}

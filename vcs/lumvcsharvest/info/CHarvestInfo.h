// CHarvestInfo: the info file "HarvestInfo.qd" of a project folder, the
// adaptor's record of the Harvest items that mirror the project.
//
//   HarvestInfo version="1.0"
//     Repository id=<root folder item>
//       Dir id=<item> url=<project folder>
//         File id url status version
//         Dir id url ...
//
// Element names match without regard to case; attribute names and urls
// exactly (a path in another letter case is another path). Urls are local
// paths: the project folder, then "/" and item names.
#pragma once
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdint>
#include <functional>
#include <string>

namespace lumvcsharvest {

class CHarvestInfo {
public:
    // The server's item id of the folder of that name under the parent
    // item, or -1 (CHarvestProc::GetItemId).
    using ItemIdLookup = std::function<int64_t(int64_t parentId, const std::string& name)>;

    CHarvestInfo() = default;
    virtual ~CHarvestInfo() = default;
    CHarvestInfo(const CHarvestInfo&) = delete;
    CHarvestInfo& operator=(const CHarvestInfo&) = delete;

    void SetItemIdLookup(ItemIdLookup lookup) { m_lookup = std::move(lookup); }
    void SetRootPath(const std::string& folder);
    const std::string& GetRootPath() const { return m_rootPath; }
    const std::string& GetPath() const { return m_filePath; }

    // Loads the file, or keeps the document held, or starts a new one; 0
    // when there is no path or the file's root is not "HarvestInfo".
    int Load();
    int Save();

    Cy_XmlDoc& Document() { return m_document; }
    Cy_XmlNode GetRoot() const { return Cy_XmlNode(m_document.GetRootNode()); }
    Cy_XmlNode GetRepositoryNode() const;
    Cy_XmlNode AddRepositoryNode(const std::string& id);
    Cy_XmlNode FindFileNode(const Cy_XmlNode& dir, const std::string& path) const;
    int RemoveFileNode(Cy_XmlNode& dir, const std::string& path);
    // Finds the folder's Dir entry, or makes it when the server knows the
    // folder (climbing to the project folder, one query per missing level).
    Cy_XmlNode FindFolderNode(const std::string& path);

    // The largest file Load reads; a longer one counts as not XML.
    static constexpr int64_t kMaxFileSize = int64_t(32) << 20;

private:
    int StartDocument();

    Cy_XmlDoc m_document;
    std::string m_rootPath;
    std::string m_filePath;
    ItemIdLookup m_lookup;
};

// The first sibling from child on (child included) named name (any case).
Cy_XmlNode FirstNamed(_xmlNode* child, const char* name);
// The attribute's text, empty when there is none.
std::string AttributeOf(const Cy_XmlNode& node, const char* name);

}  // namespace lumvcsharvest

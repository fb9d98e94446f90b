// CQdProjectFileCollector: every file a project file refers to, directly
// or through the files it refers to, for the project-template maker. The
// references are those written in the XML of the project's files:
//   - the attributes "url" and "formurl" (the whole value);
//   - URL('<ref>') inside "style" (every one) and other attributes (the
//     first one);
//   - a reference "<prefix>::<path>" names a file of the type definition's
//     service of that prefix;
//   - a reference that names no file but equals a global image's id names
//     that image's file.
// Files ending in "xml", "jfdl", "jadl" or "jprj" (exact case) are read
// and scanned in turn, depth first; any other file is listed only. Each
// file is listed once, so references back and forth never loop.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct _xmlNode;

namespace lumide::build {

class CQdProjectFileCollector {
public:
    // The tables emptied, then CollectFile on path; 1 when it was scanned.
    // The result list is only appended to.
    int Collect(const std::string& path, std::vector<std::string>& result);
    int CollectFile(const std::string& path, std::vector<std::string>& result);
    // Collect for a text already in memory, read as the file at path.
    int CollectText(const std::string& text, const std::string& path, std::vector<std::string>& result);

    const std::vector<std::string>& ScannedFiles() const { return m_scanned; }

private:
    using Table = std::vector<std::pair<std::string, std::string>>;

    int CollectRoot(_xmlNode* root, const std::string& path, std::vector<std::string>& result);
    void LoadTypeDefinition(_xmlNode* root, const std::string& path);
    void LoadGlobalVariables(_xmlNode* root, const std::string& path);
    // The element that holds the definition: the root itself when it is
    // named so, else the file its "url" names under a project, application
    // or form root. Its document stays open in holder.
    template <typename Use>
    void WithDefinition(_xmlNode* root, const std::string& path, const char* name, Use use);
    void Scan(_xmlNode* element, const std::string& path, std::vector<std::string>& found);
    void Check(const std::string& reference, const std::string& path, std::vector<std::string>& found);
    std::string Resolve(const std::string& reference, const std::string& path) const;

    Table m_services;  // prefix id -> folder ending with "/"
    Table m_images;    // image id -> file
    std::vector<std::string> m_scanned;
    bool m_servicesLoaded = false;
    bool m_imagesLoaded = false;
    int m_depth = 0;
};

}  // namespace lumide::build

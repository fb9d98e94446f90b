// The project export's model: a project file and everything it refers to
// as a tree of items with tick boxes, the files the ticked applications
// and the type definition cannot do without, and the export archive of
// the ticked files (a theme-package container, ".jPrj_Export").
//
// Item states and the tick rules:
//   0 plain: ticks freely;
//   1 ticked application: unticked only while another application stays
//     ticked, which makes it 0;
//   2 required (type definition, global variables, forms a ticked
//     application's main frame names, component modules of type
//     "Composite", "Script" or "UserForm"): keeps its tick.
// A click that changes an item also gives its plain descendants the new
// tick; an application's change reruns the dependency pass.
//
// Entry names are relative to the exported project's own folder; a ticked
// file outside it is left out with a warning line.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct _xmlNode;

namespace lumide::build {

class BuildHost;

// Image indexes of the project tree's list, the items' roles.
enum ExportImage : int {
    kImageProject = 0,
    kImageTypeDefinition = 1,
    kImageService = 2,
    kImageServiceFile = 3,
    kImageGlobalVariables = 11,
    kImageDatasetGroup = 12,
    kImageDataset = 13,
    kImageImageGroup = 17,
    kImageImage = 18,
    kImageApplication = 21,
    kImageStyleGroup = 33,
    kImageStyle = 34,
    kImageServiceForm = 38,
    kImageServiceScript = 47,
    kImageTheme = 49,
};

struct ExportItem {
    int image = 0;
    int kind = 1;  // 1 group, 2 file
    std::string label;
    std::string path;  // file items only
    int state = 0;
    int references = 0;
    bool ticked = false;
    bool bold = false;
    int parent = -1;
    std::vector<int> children;
};

class ExportModel {
public:
    explicit ExportModel(BuildHost& host) : m_host(host) {}

    // The tree of the project file (empty when it cannot be read).
    bool Build(const std::string& projectFile);
    const std::vector<ExportItem>& Items() const { return m_items; }
    const ExportItem& Item(int index) const { return m_items[static_cast<size_t>(index)]; }
    // The first item of that label (depth first), -1 when none.
    int Find(const std::string& label, int image = -1) const;

    void DependencyPass();
    // A click on the item's tick box (or the space key); false when its
    // tick was kept.
    bool Toggle(int item);

    // The ticked files in tree order, each once.
    std::vector<std::string> ExportList() const;
    // "<name>.jPrj_Export" unless the name ends so in any case.
    static std::string ArchiveName(const std::string& exportName);
    // The export: checks, questions, the archive; 1 when it was written.
    int Export(const std::string& exportName);
    std::string ArchivePath(const std::string& exportName) const;

    // A url resolved: "<prefix>::rest" through the services, then made
    // absolute against base (the source project when empty).
    std::string Resolve(const std::string& url, const std::string& base = {}) const;

private:
    int Add(int parent, int image, int kind, std::string label, std::string path = {});
    int GroupUnder(int parent, int image, const char* label);
    void AddGlobalVariables(const std::string& path);
    void AddApplication(_xmlNode* adl);
    void AddService(_xmlNode* service);
    void SetTickDown(int item, bool tick);
    void Require(const std::string& path);

    BuildHost& m_host;
    std::string m_source;
    std::string m_typedefPath;
    std::vector<std::pair<std::string, std::string>> m_services;  // prefix id, folder
    std::vector<ExportItem> m_items;
};

}  // namespace lumide::build

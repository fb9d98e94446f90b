// ArchiveTree: the ticks of the archive file tree and the archives that
// own them, without a window. The file-selection page mirrors this model
// into its tree control (each item's state image is its Check value).
//
// The rules the model keeps:
//   1. An item counts as ticked when its state is Ticked or Partly.
//   2. An item is cut when its path's folder does not begin with the
//      application folder; bulk changes (Select All, Deselect All, ticking
//      a folder, switching archives) never change a cut item.
//   3. Ticking an item ticks its uncut descendants; a parent whose other
//      children all count as ticked becomes ticked (unless cut), and each
//      parent on the way shows Ticked, Partly or Unticked by how many of its
//      direct children count as ticked.
//   4. Unticking walks up through parents without a path (groups and
//      folders), unticking them; it stops below the first parent with a
//      path (the application item keeps its tick).
//   5. The focused archive's file list is the ticked paths in display order
//      (an item before its children), each once.
#pragma once

#include <string>
#include <vector>

namespace lumide::archive {

enum class Check { Blank = 0, Unticked = 1, Ticked = 2, Partly = 3 };

// The project-tree kinds the archive tree uses for its own items.
inline constexpr int kKindStyles = 33;
inline constexpr int kKindStyle = 34;
inline constexpr int kKindService = 2;
inline constexpr int kKindFolder = 53;
inline constexpr int kKindFile = 54;

struct ArchiveTreeItem {
    int kind = 0;
    std::string label;
    std::string path;  // "" for groups, folders and services
    bool cut = false;
    Check check = Check::Unticked;
    int parent = -1;
    std::vector<int> children;
};

struct ArchiveEntry {
    std::string name;
    std::vector<std::string> files;
};

class ArchiveTree {
public:
    // The folder that decides what is cut; set before items with paths are
    // added (the application item's folder).
    void SetApplicationFolder(const std::string& folder);
    const std::string& ApplicationFolder() const { return m_applicationFolder; }
    // Appends an item under parent (-1: a top-level item); its index.
    int AddItem(int parent, int kind, const std::string& label, const std::string& path);
    const ArchiveTreeItem& Item(int index) const { return m_items[index]; }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    // The first item in display order with exactly that label path
    // ("Styles/a.css" from a top-level item), or -1.
    int FindByLabels(const std::string& labels) const;
    // The first item in display order whose path equals path, or -1.
    int FindByPath(const std::string& path) const;
    bool IsTicked(int index) const;

    // The archives: one entry per row of the archive list, and the row that
    // has the focus (-1: none).
    std::vector<ArchiveEntry>& Archives() { return m_archives; }
    int Focused() const { return m_focused; }
    // "Add": appends the next free ArchiveNN, focuses and shows it.
    int AddArchive();
    // "Delete": removes the focused archive when more than one is left;
    // the previous row gets the focus and the tree is unticked.
    bool DeleteFocusedArchive();
    bool CanDelete() const { return m_archives.size() > 1; }
    // The selection moved to another archive: its own files are ticked.
    void ShowArchive(int index);

    // A click on an item's state icon, the state as it was before the click:
    // unticked and partly ticked items become ticked, ticked ones unticked.
    // False (nothing changed) when no archive has the focus.
    bool ClickStateIcon(int index);
    // The space bar over the selection (in selection order), the caret item
    // already toggled by the tree: when all but the last count as ticked and
    // the last does not, all are unticked, else all ticked.
    bool SpaceOnSelection(const std::vector<int>& selected);
    // "Select All" / "Deselect All".
    void SetAll(bool tick);

    // Rule 3 and 4 for one item already set to tick.
    void PropagateDown(int index, bool tick);
    void PropagateUp(int index, bool tick);
    std::vector<std::string> TickedFiles() const;
    void StoreTickedFiles();

private:
    void SetUncut(int index, bool tick);
    void Recount(int index);
    void CollectTicked(int index, std::vector<std::string>& out) const;
    std::vector<int> TopLevel() const;

    std::string m_applicationFolder;
    std::vector<ArchiveTreeItem> m_items;
    std::vector<ArchiveEntry> m_archives;
    int m_focused = -1;
};

}  // namespace lumide::archive

// The project's breakpoints in the line-marker store, below its
// "Breakpoints" element:
//
//   <Breakpoints>
//     <Project filename="/w/prj/">            one a project, the folder
//       <Breakpoint filename="/w/prj/f.jfdl"    compared without case
//                   line="3" enable="true"/>
//     </Project>
//   </Breakpoints>
//
// Breakpoints keep document order; new ones are appended. A code editor's
// breakpoint markers are given as the sorted lines (1-based) that carry one.
#pragma once

#include <string>
#include <vector>

struct _xmlNode;

namespace lumide::debugger {

struct StoredBreakpoint {
    std::string file;
    int line = 0;
    bool enabled = true;
};

struct BreakpointMarker {
    int line = 0;
    bool enabled = true;
};

class BreakpointStore {
public:
    // root: the store's "Breakpoints" element; folder: the project folder.
    BreakpointStore(_xmlNode* root, const std::string& projectFolder) : m_root(root), m_folder(projectFolder) {}

    // The project's element (matched without case); made with its
    // "filename" when create is true. None while the folder is empty.
    _xmlNode* GetProjectNode(bool create);

    std::vector<StoredBreakpoint> List();
    void Add(const std::string& file, int line, bool enabled);
    // The first breakpoint of the file (without case) and line; false when
    // there is none.
    bool SetEnabled(const std::string& file, int line, bool enabled);
    bool Remove(const std::string& file, int line);
    void RemoveFile(const std::string& file);

    // The file's breakpoints as editor markers for a text of lineCount
    // lines; one beyond the end is reported in the output pane ("Cannot
    // find line %d : \"%s\"") and not marked.
    std::vector<BreakpointMarker> MarkersFor(const std::string& file, int lineCount);
    // After the editor's lines moved: the file's breakpoints, ordered by
    // their stored line (equal lines in document order), take the marked
    // lines in order; without any marker the file's breakpoints go.
    void UpdateContents(const std::string& file, const std::vector<int>& markedLines);

private:
    std::vector<_xmlNode*> FileNodes(const std::string& file);

    _xmlNode* m_root;
    std::string m_folder;
    _xmlNode* m_project = nullptr;
};

} // namespace lumide::debugger

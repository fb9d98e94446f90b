// CQDImageListArray: the IDE's one array of image lists, built at start-up
// from the linked-in picture strips and asked for by list (to attach to a
// control) or by list and image (an icon handle the array keeps).
//
// Lists 0 and 1 hold the icons of project items and components (0 on a
// mask colour, 1 with alpha); the user's own icons for the objects of a
// project's type definition follow them from image 63 on. They are kept in
// the project file as "UserIcons"/"UserIcon" elements ("orgFilePath",
// "orgIconIdx"); the position of an element plus 63 is its image in both
// lists. What the array needs of the open project comes through
// CQDUserIconProject, which the frame sets.
#pragma once

#include "lumide/images/CQDIconItem.h"

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <vector>

struct _xmlNode;

// The open project as the user icons see it.
class CQDUserIconProject {
public:
    virtual ~CQDUserIconProject() = default;
    // The project document's root element; null when no project is open
    // or its document is not loaded.
    virtual _xmlNode* GetProjectRoot() = 0;
    // The project folder, ending in a separator.
    virtual Cy_XString GetProjectFolder() = 0;
    // Writes the project file; false when it could not be written.
    virtual bool SaveProjectFile() = 0;
    // A line of the output pane (kind 0: information).
    virtual void AddOutputLine(int kind, const CString& text) = 0;
};

class CQDImageListArray {
public:
    // The built-in images of lists 0 and 1; user icons follow from here.
    static constexpr int kUserIconBase = 63;
    static constexpr int kListCount = 18;

    CQDImageListArray() = default;
    ~CQDImageListArray() { RemoveAll(); }
    CQDImageListArray(const CQDImageListArray&) = delete;
    CQDImageListArray& operator=(const CQDImageListArray&) = delete;

    // Lists 0 to 17 in order, from an empty array; 0 at the first that
    // fails (the lists before it stay).
    BOOL BuildImageLists();
    // Every list released and the array emptied.
    void RemoveAll();

    // The image list at index; for an index outside the array the
    // framework's invalid-argument failure is reported and null answered.
    CImageList* GetImageList(int list) const;
    // The cached icon of an image (the array's: callers do not destroy
    // it); null past the list's cache, and null with the invalid-argument
    // report for a list outside the array.
    HICON GetImageIndex(int list, int image) const;
    int GetSize() const { return static_cast<int>(m_items.size()); }

    void SetProject(CQDUserIconProject* project) { m_pProject = project; }
    CQDUserIconProject* GetProject() const { return m_pProject; }
    // Lists 0 and 1 built again, then the open project's user icons
    // appended (a missing file gets the placeholder image).
    void LoadUserIcons();
    // The image of an icon file's icon in lists 0 and 1, added to the
    // project (and saved) when it is new; -1 without a project, for an
    // empty path, or when the lists disagree.
    int AddUserIcon(const Cy_XString& path, int index);

private:
    CQDIconItem* ItemAt(int list) const;
    // Item k built from its strips as the table says; null when a step
    // fails.
    static CQDIconItem* BuildList(int k);
    // The built list k put in place of the old one; false (old kept) when
    // it could not be built.
    bool RebuildList(int k);
    // The icon added to lists 0 and 1.
    void AddToUserLists(HICON icon);
    void AddPlaceholderToUserLists();

    std::vector<CQDIconItem*> m_items;
    CQDUserIconProject* m_pProject = nullptr;
};

// The process-wide array, made empty on the first call.
CQDImageListArray* GetImageListArray();

// CQDOptionsFileItem: the project environment file, the IDE's own file of
// settings that belong to one project but to none of its files: named
// options, the default position units of components, the archive paths,
// the services whose forms are parsed at opening, and per-form position
// units and ruler guide lines. It lives below the data folder in
// "ProjectEnvironment/", named after the project file's full path with its
// extension and every character of kRemovedCharacters taken out.
//
// Two paths may give one name ("a-b/c.jprj" and "ab/c.jprj"): the root
// keeps the project's full path in "projectpath", and a file that names
// another project is not used (the project starts a fresh document, which
// its next save writes over the other's).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumdesignmodel/util/CTiPositionKeeper.h"
#include "lumide/options/CQDDataFileItem.h"

#include <vector>

class CQDOptionsFileItem : public CQDDataFileItem {
public:
    static constexpr const char* kRemovedCharacters = "\t\n\r\\/:;'*?\"<>|!@#$%^&()-+=~";

    static CQDOptionsFileItem* GetInstance();

    // The project file whose environment the item opens.
    void SetProjectPath(const Cy_XString& path) { m_projectPath = path; }
    const Cy_XString& GetProjectPath() const { return m_projectPath; }

    int OpenProjectEnvironment();
    // 1; 0 with the line of string 16557 in the output pane.
    int SaveProjectEnvironment();
    int SaveAndClose();

    void SetPositionUnits(int left, int top, int width, int height, int right, int bottom);
    const _ST_POSITIONUNIT& GetPositionUnits() const { return m_units; }
    // A form's units: its own where its entry has them, else the defaults.
    void GetFormPositionUnits(_ST_POSITIONUNIT* units, const Cy_XString& serviceId, const Cy_XString& formPath);
    void SetFormPositionUnits(const _ST_POSITIONUNIT& units, const Cy_XString& serviceId, const Cy_XString& formPath);
    int GetGuideline(const Cy_XString& serviceId, const Cy_XString& formPath, bool horizontal, Cy_XString* out);
    // The empty text removes the attribute (and creates no entry).
    void SetGuideline(const Cy_XString& serviceId, const Cy_XString& formPath, bool horizontal, const Cy_XString& value);
    // The entry's url gets the new file name; its folder stays.
    void SetFormFileName(const Cy_XString& serviceId, const Cy_XString& formPath, const Cy_XString& newName);
    void RemoveFormEntry(const Cy_XString& serviceId, const Cy_XString& formPath);
    // Keeps only the service's entries whose url is listed (each url once).
    void PruneServiceForms(const Cy_XString& serviceId, std::vector<Cy_XString> urls);

    void GetSpecifiedServices(std::vector<Cy_XString>* ids);
    void GetSpecifiedServicesText(Cy_XString* text);
    void SetSpecifiedServices(const Cy_XString& text);

    _xmlNode* GetArchiveTargetPathsNode(bool create);
    _xmlNode* GetArchiveOutputPathsNode(bool create);

private:
    void LoadPositionUnits();
    _xmlNode* ServicesNode();
    _xmlNode* FindService(const Cy_XString& id, bool create);
    _xmlNode* FindForm(const Cy_XString& serviceId, const Cy_XString& formPath, bool create);
    _xmlNode* Container(const char* name, bool create);

    Cy_XString m_projectPath;
    _ST_POSITIONUNIT m_units{0, 1, 0, 1, 0, 1};
};

// The environment file of a project file: "" without a data folder or path.
Cy_XString GetProjectEnvironmentPath(const Cy_XString& projectPath);
Cy_XString GetProjectEnvironmentPath();

// A named option of the item's Options element (appended when missing):
// the attribute, or byDefault when it is missing or empty. 0 without a
// document.
int GetFileItemOption(CTiFileItem* item, const Cy_XString& name, Cy_XString* value, const Cy_XString& byDefault);
int SetFileItemOption(CTiFileItem* item, const Cy_XString& name, const Cy_XString& value);

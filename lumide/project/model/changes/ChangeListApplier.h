// ChangeListApplier: a saved application's change list (ChangeLists.h)
// brought into the live application object and the open form designers.
// It holds the form designers it tells (not owned) and reads the widgets'
// form URLs through the model's services.
#pragma once

struct _xmlNode;
class Cy_ApplicationObject;
class CTiADLItem;

namespace lumide::project {

class FormDesignViews;
class ServiceUrls;

class ChangeListApplier {
public:
    explicit ChangeListApplier(const ServiceUrls& urls) : m_urls(urls) {}

    // The open form designers (may be null; not owned).
    void SetFormDesignViews(FormDesignViews* views) { m_formViews = views; }
    // The widgets of a change list brought into the application object and
    // the open forms; 1 applied, 0 when the list lacks a section or the
    // item its document.
    int Apply(CTiADLItem* item, _xmlNode* root, Cy_ApplicationObject* application);
    // The open designer of the form the URL names: its widget background
    // taken away, then drawn from the image when there is one.
    void SetFormWidgetBackground(const char* url, const char* image);

private:
    const ServiceUrls& m_urls;
    FormDesignViews* m_formViews = nullptr;
};

} // namespace lumide::project

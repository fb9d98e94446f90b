// WhatsNewSite: what the application asks of the what's-new pages, which
// the dialogs library (built on the application's own) shows. Help > What's
// New is enabled while the IDE's language has pages; the start shows them
// when the start-up option asks. The answers of none: no pages, nothing
// shown.
#pragma once

namespace lumide {

class WhatsNewSite {
public:
    virtual ~WhatsNewSite() = default;
    // Whether the IDE's language has what's-new pages.
    virtual bool HasPages() { return false; }
    // Runs the pages' dialog; it may change the start-up option.
    virtual void Show(bool& showOnStartup) { (void)showOnStartup; }
};

}  // namespace lumide

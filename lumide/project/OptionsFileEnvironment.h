// The options pages' view of the project environment file: the named
// options, the service marks and the default position units of one
// CQDOptionsFileItem.
#pragma once

#include "lumide/options/pages/model/OptionsPageModel.h"

class CQDOptionsFileItem;

class COptionsFileEnvironment : public lumide::optpages::ProjectEnvironmentPort {
public:
    explicit COptionsFileEnvironment(CQDOptionsFileItem* item) : m_item(item) {}
    Cy_XString GetOption(const char* name, const Cy_XString& byDefault) override;
    void SetOption(const char* name, const Cy_XString& value) override;
    Cy_XString MarkedServicesText() override;
    void MarkServices(const Cy_XString& text) override;
    // Each attribute of the Options element: a missing or empty one gives
    // the item's kept flag, "%" gives 0 and any other text 1; all kept
    // flags when the element is missing.
    std::array<int, 6> ReadPositionUnits() override;
    void WritePositionUnits(const std::array<int, 6>& units) override;
    int Save() override;

private:
    CQDOptionsFileItem* m_item;
};

// Hunts crashes, leaks and runaway growth in the template loader and the
// filler: the input's first line is the value of every placeholder, the
// rest a template document served as resource 105 (the other ids empty);
// every chosen template is then filled, and the input also as a template
// text of its own.
#include "lumemit/templates/Templates.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t line = input.find('\n');
    const std::string value(input.substr(0, line == std::string_view::npos ? input.size() : line));
    const std::string_view document = line == std::string_view::npos ? std::string_view() : input.substr(line + 1);

    lumemit::ClearTemplates();
    (void)lumemit::CreateTemplatesFrom([&](int id) -> std::optional<std::string_view> {
        return id == lumemit::kFirstTemplateResource ? document : std::string_view();
    });
    Cy_NamedStrArray pairs;
    const char* names[] = {"#{FRAMEWORK}", "#{COMPONENTS}", "#{USER_CSS}", "#{A}"};
    for (const char* name : names)
        (void)pairs.SetAt(name, value.c_str());
    for (int number = 0; number < lumemit::kTemplateCount; ++number)
        (void)lumemit::FillTemplate(pairs.Get(), number);
    (void)lumemit::FillTemplateText(Cy_XString(document.data(), int(document.size())), pairs.Get());
    (void)lumemit::IndentText(int(size % 17), Cy_XString(value.c_str(), int(value.size())));
    lumemit::ClearTemplates();
    return 0;
}

/*
 * Decides which server entries suit this app by comparing dotted versions part by part.
 */
#include "online/MinimumVersion.h"

#include "engine/core/Application.h"
#include "online/PlainText.h"

namespace Quillbyte {

bool MeetsMinimumVersionRequirement(std::string_view minimum, std::string_view version, MissingVersionPart missing) {
    const auto needed = PlainText::Split(minimum, '.');
    const auto actual = PlainText::Split(version, '.');
    for (std::size_t part = 0; part < needed.size(); ++part) {
        if (part == actual.size()) return missing == MissingVersionPart::IsSkipped;
        const auto need = PlainText::ParseInt(needed[part]);
        const auto have = PlainText::ParseInt(actual[part]);
        // The first pair of numbers that differs decides. Version "1.10" meets the minimum "1.9"
        // since 10 is more than 9, though as text it would sort lower.
        if (need && have && *have != *need) return *have > *need;
    }
    return true;
}

std::vector<JsonValue> EntriesForThisVersion(const JsonValue& list, MissingVersionPart missing) {
    std::vector<JsonValue> entries = list.Objects();
    std::erase_if(entries, [missing](const JsonValue& entry) {
        // An entry without "min_version" gives an empty minimum and is kept.
        return !MeetsMinimumVersionRequirement(entry["min_version"].TextForm(), Engine::Application::Version(),
                                               missing);
    });
    return entries;
}

}  // namespace Quillbyte

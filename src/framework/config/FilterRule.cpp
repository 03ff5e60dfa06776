/*
 * Searches the text for key words, testing the lower side before the higher, so "less or equal"
 * gives LowerOrEqualValue.
 */
#include "framework/config/FilterRule.h"

namespace Quillbyte {

FilterRule ToFilterRule(std::string_view text) {
    using enum FilterRule;
    const auto says = [text](std::string_view word) { return text.find(word) != std::string_view::npos; };
    if (says("lower") || says("less")) return says("equal") ? LowerOrEqualValue : LowerThanValue;
    if (says("higher") || says("greater")) return says("equal") ? HigherOrEqualValue : HigherThanValue;
    // "equal" alone ends here as ExactValue.
    return says("contains") ? ContainsValue : ExactValue;
}

}  // namespace Quillbyte

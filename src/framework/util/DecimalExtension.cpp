/*
 * Formats an amount by the number conventions of a locale chosen from the currency code. The map
 * from codes to locales is built from ICU's list on the first call and kept for later ones. A code
 * that is not in it falls back to the default locale, without grouping.
 */
#include "framework/util/DecimalExtension.h"

#include <map>
#include <span>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/ucurr.h>

namespace Quillbyte::DecimalExtension {
namespace {

using CultureMap = std::map<icu::UnicodeString, icu::Locale>;

/// Each currency's home: the country that its code begins with, in that country's main language. A currency that
/// several countries share, as the euro, goes to the first that uses it.
CultureMap MapCurrencies() {
    CultureMap cultures;
    int count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(locales, count)) {
        UErrorCode status = U_ZERO_ERROR;
        char16_t code[4] = {};
        // The fourth unit holds the terminator that the UnicodeString below relies on.
        if (*locale.getCountry() == '\0' || ucurr_forLocale(locale.getName(), code, 4, &status) != 3) continue;
        const icu::UnicodeString currency(code);
        cultures.emplace(currency, locale);
        // USD begins with US, so the home locale replaces whichever one emplace stored first. EUR
        // begins with no euro country's code, so it keeps its first locale.
        if (currency.startsWith(locale.getCountry())) {
            icu::Locale home("und", locale.getCountry());
            // This fills in the main language: und_US becomes en_Latn_US.
            home.addLikelySubtags(status);
            cultures[currency] = home;
        }
    }
    return cultures;
}

}  // namespace

std::string FormatCurrency(double amount, std::string_view currencyCode) {
    static const CultureMap ISOCurrenciesToACultureMap = MapCurrencies();

    const auto culture =
        ISOCurrenciesToACultureMap.find(icu::UnicodeString::fromUTF8(currencyCode).toUpper(icu::Locale::getRoot()));
    const bool known = culture != ISOCurrenciesToACultureMap.end();
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    // The "latn" system gives the digits 0 to 9 even where the locale prefers others, and the
    // formatter takes ownership of it.
    return icu::number::NumberFormatter::withLocale(known ? culture->second : icu::Locale::getDefault())
        .adoptSymbols(icu::NumberingSystem::createInstanceByName("latn", status))
        .precision(icu::number::Precision::fixedFraction(2))
        .grouping(known ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
        .formatDouble(amount, status)
        .toString(status)
        .toUTF8String(text);
}

}  // namespace Quillbyte::DecimalExtension

#pragma once

#include <string>
#include <string_view>

namespace Quillbyte::DecimalExtension {

/// A price, without its currency sign, written as a country that pays in that currency writes numbers.
/// An unknown ISO 4217 code gives two decimals and no groups.
std::string FormatCurrency(double amount, std::string_view currencyCode);

}  // namespace Quillbyte::DecimalExtension

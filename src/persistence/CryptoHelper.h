#pragma once

#include <map>
#include <string>
#include <string_view>

/// The keyed digest that protects the backend's copy of a save, and the one text form that it is taken over.
/// Both are part of the stored data's format.
namespace Quillbyte::CryptoHelper {

/// HMAC-SHA1 of `input`, keyed with the hexadecimal MD5 of `secret`; as Base64 or as lower-case hexadecimal digits.
/// A character outside ASCII counts as "?".
std::string Encode(std::string_view input, std::string_view secret, bool base64);

/// Compact JSON in pure ASCII, sorted by key.
std::string Format(const std::map<std::string, std::string>& dictionary);

std::string CreateRequestData(const std::string& code, const std::string& data);

}  // namespace Quillbyte::CryptoHelper

namespace Quillbyte {
namespace CryptoUtility = CryptoHelper;
}

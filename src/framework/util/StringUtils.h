#pragma once

#include <string>
#include <string_view>

namespace Quillbyte {

namespace StringUtils {

/// "SimpleXMLParser" as "Simple XML Parser", "Level10" as "Level 10".
std::string CamelCaseToSpaces(std::string_view inputString);

}  // namespace StringUtils

namespace StringHelper {

/// "helloWorld" as "HelloWorld", "my name" as "MyName". Words wholly in capitals stay as they are.
std::string ToTitleCaseVariable(std::string_view input);

}  // namespace StringHelper

}  // namespace Quillbyte

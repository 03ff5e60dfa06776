#pragma once

#include <string>

namespace Quillbyte {

/// The device preference that holds the id of the last login.
inline constexpr const char* PlayerIdPreference = "fw2_playfab_id";
inline constexpr const char* NoPlayerIdText = "---";

/// The backend's id of the player. Before this run's first login it is the last known one followed by "*".
std::string PlayerIdText();

}  // namespace Quillbyte

#pragma once

#include <string>

/// The game's links to the outside. Each opens in whatever the system has for it.
namespace Fizzwick2::AppConstants {

void OpenRateGame();
void OpenFeedback();
void OpenSupport();
void OpenFacebook();
void OpenTwitter();
void OpenInstagram();
void OpenWebsite();
/// One page serves for all three.
void OpenPrivacyPolicy();
void OpenTermsOfService();
void OpenCopyrightNotice();
/// The texts go into the link as they are.
void SendEmail(const std::string& email, const std::string& subject, const std::string& body);

/// The letter after the version number.
constexpr const char* PlatformKey() {
    return "g";
}

}  // namespace Fizzwick2::AppConstants

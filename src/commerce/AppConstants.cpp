/*
 * Turns each request to leave the game into one address and hands it to the platform's link
 * service through `Open`. Pages, the package id and the mail addresses are read from the service
 * settings at the moment of the call, so nothing is kept here.
 */
#include "commerce/AppConstants.h"

#include "engine/core/Runtime.h"
#include "platform/Links.h"
#include "platform/ServiceSettings.h"

namespace Fizzwick2::AppConstants {
namespace {

using Platform::ServiceSettings;

void Open(const std::string& url) {
    Engine::Runtime::Use<Platform::ILinks>().Open(url);
}

}  // namespace

void OpenRateGame() {
    Open("market://details?id=" + ServiceSettings::Get().packageId);
}

void OpenFeedback() {
    SendEmail(ServiceSettings::Get().feedbackEmail, "Feedback for Fizzwick 2", "");
}

void OpenSupport() {
    SendEmail(ServiceSettings::Get().supportEmail, "Fizzwick 2 Support", "");
}

void OpenFacebook() {
    Open(ServiceSettings::Get().facebookPage);
}

void OpenTwitter() {
    Open(ServiceSettings::Get().twitterPage);
}

void OpenInstagram() {
    Open(ServiceSettings::Get().instagramPage);
}

void OpenWebsite() {
    Open(ServiceSettings::Get().website);
}

void OpenPrivacyPolicy() {
    Open(ServiceSettings::Get().privacyPolicy);
}

void OpenTermsOfService() {
    // Goes through the privacy policy, so a change to that page's setting moves this one too.
    OpenPrivacyPolicy();
}

void OpenCopyrightNotice() {
    OpenPrivacyPolicy();
}

void SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    Open("mailto:" + email + "?subject=" + subject + "&body=" + body);
}

}  // namespace Fizzwick2::AppConstants

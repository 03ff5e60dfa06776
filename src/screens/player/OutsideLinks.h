/*
 * Forwards button presses to AppConstants, one call for each handler, and keeps no state of its
 * own.
 */
#pragma once

#include "commerce/AppConstants.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Lets a scene bind its buttons to the game's pages and addresses.
class OutsideLinks : public Component {
public:
    void DidPressRate() { AppConstants::OpenRateGame(); }
    void DidPressFeedback() { AppConstants::OpenFeedback(); }
    // A bug report opens the support page, not a form of its own.
    void DidPressReportABug() { AppConstants::OpenSupport(); }
    void DidPressFacebook() { AppConstants::OpenFacebook(); }
    void DidPressTwitter() { AppConstants::OpenTwitter(); }
    void DidPressInstagram() { AppConstants::OpenInstagram(); }
    void DidPressWebsite() { AppConstants::OpenWebsite(); }
    void DidPressTermsOfService() { AppConstants::OpenTermsOfService(); }
    void DidPressPrivacyPolicy() { AppConstants::OpenPrivacyPolicy(); }
    void DidPressLegalNotice() { AppConstants::OpenCopyrightNotice(); }

    // Scenes bind to handlers through this list, so a new handler has to be added here as well,
    // and renaming one affects the buttons bound to it.
    REFLECT(OutsideLinks, Component, DidPressRate, DidPressFeedback, DidPressReportABug, DidPressFacebook,
            DidPressTwitter, DidPressInstagram, DidPressWebsite, DidPressTermsOfService, DidPressPrivacyPolicy,
            DidPressLegalNotice);
};

}  // namespace Fizzwick2

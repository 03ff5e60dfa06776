/*
 * Declares a table of plain strings, read through the static `Get`, which returns a const
 * reference or throws when the settings are missing. Each string is empty unless loading fills it.
 */
#pragma once

#include <string>

#include "engine/assets/Table.h"

namespace Platform {

/// The ids, keys and addresses of outside services. content/tables/services/settings.yaml says what each is for.
class ServiceSettings : public Engine::Table {
public:
    static const ServiceSettings& Get();

    std::string titleId;
    std::string secretKey;
    std::string contentHost;
    std::string adAppKey;
    std::string adAppKeyUnder13;
    std::string packageId;
    std::string website;
    std::string facebookPage;
    std::string twitterPage;
    std::string instagramPage;
    std::string privacyPolicy;
    std::string feedbackEmail;
    std::string supportEmail;

    // Lists every string field above, so a field added there needs its name here too.
    REFLECT(ServiceSettings, Engine::Table, titleId, secretKey, contentHost, adAppKey, adAppKeyUnder13, packageId,
            website, facebookPage, twitterPage, instagramPage, privacyPolicy, feedbackEmail, supportEmail);
};

}  // namespace Platform

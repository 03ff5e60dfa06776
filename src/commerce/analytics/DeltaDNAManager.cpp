/*
 * Raises session events and keeps a small account record as JSON text in one cache file per user
 * id.
 */
#include "commerce/analytics/DeltaDNAManager.h"

#include <nlohmann/json.hpp>

#include "online/CacheFile.h"
#include "online/JsonValue.h"

namespace Quillbyte {

REGISTER_COMPONENT(DeltaDNAManager);

void DeltaDNAManager::OnNewDDNASession() {
    // The exchange sets the flag before handlers run and returns its old value, so Initialized is
    // raised for the first session only, ahead of OnNewSession.
    if (!std::exchange(_isInitialized, true)) Initialized();
    OnNewSession();
    Print("New DeltaDNA Session started");
}

void DeltaDNAManager::SaveData(const std::string& userID) const {
    const nlohmann::ordered_json account{
        {"userID", _activeUserId}, {"accountAgeInDays", _accountAgeInDays}, {"accountGender", _accountGender}};
    if (const auto file = CacheFile::Named(cacheDirectory, userID, ".dat")) file->WriteObject(account.dump());
}

void DeltaDNAManager::LoadData(const std::string& userID) {
    const auto file = CacheFile::Named(cacheDirectory, userID, ".dat");
    if (!file) return;
    const JsonValue account = JsonValue::Parse(file->ReadObject<std::string>().value_or(""));
    if (!account.IsObject()) return;

    Print("Found cached data");
    // A record without an id keeps the current one, while a missing age becomes 0.
    if (account["userID"].IsPresent()) _activeUserId = account["userID"].TextForm();
    _accountAgeInDays = account["accountAgeInDays"].Int().value_or(0);
    _accountGender = account["accountGender"].TextForm();
}

}  // namespace Quillbyte

#pragma once

#include <array>
#include <map>

#include "persistence/SaveData.h"

namespace Quillbyte {

namespace PlayFabConstants {

/// The pattern of every stored or uploaded date, which is always in UTC.
inline constexpr std::string_view SAVEFILE_DATETIME_FORMAT = R"(yyyy-MM-dd\THH:mm:ss\Z)";
/// The patterns of older uploads.
inline constexpr std::array<std::string_view, 2> SAVEFILE_DATETIME_READER = {"MM/dd/yyyy HH:mm:ss",
                                                                             "dd/MM/yyyy HH:mm:ss"};

}  // namespace PlayFabConstants

/// A save as the backend holds it: a text for each section's name.
using UserDataSections = std::map<std::string, std::string>;

/// A save record that knows which accounts it belongs to, and turns into the backend's user data and back.
class PlayFabData : public SaveData {
public:
    /// Both are empty until there is such an account.
    const std::string& PlayFabId() const { return _playFabId; }
    void SetPlayFabId(std::string id) { Change(_playFabId, std::move(id), "PlayFabId"); }
    const std::string& FacebookId() const { return _facebookId; }
    void SetFacebookId(std::string id) { Change(_facebookId, std::move(id), "FacebookId"); }
    /// The version of the backend's data that was last uploaded or taken in.
    uint32_t DataVersion() const { return _dataVersion; }
    void SetDataVersion(uint32_t version) { Change(_dataVersion, version, "DataVersion"); }
    /// Whether the backend holds everything that this save does.
    bool IsSynced() const { return _isSynced; }
    void SetIsSynced(bool synced) { Change(_isSynced, synced, "IsSynced"); }
    /// The integrity code of the last upload that was sent, recorded before sending, whether or not its answer came:
    /// a cloud copy with this code is this device's own.
    const std::string& SentCode() const { return _sentCode; }
    void SetSentCode(std::string code) { Change(_sentCode, std::move(code), "SentCode"); }

    DateTime GetSaveDataTimestamp() const { return DataTimestamp(); }
    std::string GetSaveDataTimestampString() const;
    const std::string& GetApplicationVersion() const { return ApplicationVersion(); }
    const std::string& GetDataModelVersion() const { return DataModelVersion(); }
    uint32_t GetDataVersion() const { return _dataVersion; }

    /// Here only "Metadata".
    virtual UserDataSections GetUserData() const;
    virtual UserDataSections GetHashableUserData() const { return {}; }
    /// Takes in the sections that are present. False, with nothing changed, when one of them is unreadable;
    /// unreadable "Metadata" is only skipped.
    [[nodiscard]] virtual bool IngestUserData(const UserDataSections& userData);
    /// Downloaded data always counts as different.
    virtual bool Equals(const UserDataSections& /*userData*/) const { return false; }
    /// Whether the record holds anything that the player did. One that holds nothing is never kept in place of a copy
    /// that does. A record that cannot tell counts as holding something.
    virtual bool HoldsProgress() const { return true; }

private:
    std::string _playFabId;
    std::string _facebookId;
    uint32_t _dataVersion = 0;
    bool _isSynced = false;
    std::string _sentCode;

    REFLECT(PlayFabData, SaveData, _playFabId, _facebookId, _dataVersion, _isSynced, _sentCode)
};

}  // namespace Quillbyte

// The half of PlayerData that turns it into the backend's user data and back.

#include <functional>

#include <nlohmann/json.hpp>

#include "persistence/Json.h"
#include "persistence/PlayerData.h"

namespace Fizzwick2 {
namespace {

namespace Section {
// The same names key the upload and the download, so a name changed here no longer matches what
// the backend already holds.
constexpr const char* Venues = "Venues";
constexpr const char* Patrons = "Patrons";
constexpr const char* PlayerInfo = "PlayerInfo";
constexpr const char* Stats = "Stats";
constexpr const char* Resources = "Resources";
constexpr const char* DailyValues = "DailyValues";
constexpr const char* Tutorial = "Tutorial";
constexpr const char* LocalSettings = "LocalSettings";
}  // namespace Section

/// Reads downloaded sections without touching the save, so that they can be taken in all together or not at all.
class Download {
public:
    explicit Download(const UserDataSections& userData) : _userData(userData) {}

    /// Prepares to replace `member` by the section, if it is there. The backend holds it as a `Sent`.
    template <class Sent, class Member, class Convert = std::identity>
    void ReadAs(const char* name, Member& member, Convert convert = {}) {
        // An absent section is no error: the member keeps its present value, and the download
        // still counts as readable.
        const auto text = _userData.find(name);
        if (text == _userData.end()) return;
        if (const auto section = FromJson<Sent>(text->second)) {
            // The conversion runs now and its result waits in the closure until `Apply`. The
            // member is captured by reference and must outlive this object. `std::invoke` lets
            // `convert` be a pointer to a member function, as the resources need.
            _replacements.push_back([&member, value = std::invoke(convert, *section)] { member = value; });
        } else {
            Log::Warning("The downloaded section \"{}\" is unreadable", name);
            // One bad section rejects the whole download, yet reading goes on, so each unreadable
            // section is logged.
            _isReadable = false;
        }
    }

    template <class Member>
    void Read(const char* name, Member& member) {
        ReadAs<Member>(name, member);
    }

    bool IsReadable() const { return _isReadable; }

    void Apply() const {
        for (const auto& replace : _replacements) replace();
    }

private:
    const UserDataSections& _userData;
    std::vector<std::function<void()>> _replacements;
    bool _isReadable = true;
};

}  // namespace

// Leaves out the local settings, which `GetFullUserData` adds. `IngestUserData` takes them in if
// they are present.
UserDataSections PlayerData::GetUserData() const {
    return {{Section::Venues, ToJson(_venueDataList)},
            {Section::Patrons, ToJson(_patronSaveDict)},
            {Section::PlayerInfo, ToJson(_playerInfo)},
            {Section::Stats, ToJson(_playerStats)},
            {Section::Resources, ToJson(FW2ResourcesSaveSafe(_resources))},
            {Section::DailyValues, ToJson(_dvs)},
            {Section::Tutorial, ToJson(_tut)}};
}

UserDataSections PlayerData::GetFullUserData() const {
    UserDataSections sections = GetUserData();
    sections[Section::LocalSettings] = ToJson(_localSettings);
    return sections;
}

bool PlayerData::IngestUserData(const UserDataSections& userData) {
    Download download(userData);
    download.Read(Section::Venues, _venueDataList);
    download.Read(Section::Patrons, _patronSaveDict);
    download.Read(Section::PlayerInfo, _playerInfo);
    download.Read(Section::Stats, _playerStats);
    download.Read(Section::LocalSettings, _localSettings);
    // Undoes the wrapping done in `GetUserData`: the section is parsed as the save-safe form, then
    // turned back into resources.
    download.ReadAs<FW2ResourcesSaveSafe>(Section::Resources, _resources, &FW2ResourcesSaveSafe::CreateResources);
    download.Read(Section::Tutorial, _tut);
    download.Read(Section::DailyValues, _dvs);
    // The base class sees the data only if every section here was readable, and the members are
    // replaced only if it accepts. On failure these members are as before.
    if (!download.IsReadable() || !PlayFabData::IngestUserData(userData)) return false;
    download.Apply();
    // Has to follow `Apply`, so that it works on the new values.
    PostDeserialize();
    return true;
}

std::string PlayerData::ToInspectionJson() const {
    auto save = nlohmann::ordered_json::parse(ToJson(*this, FW2SerializerStrategy::InheritedFieldsToo));
    // Replaces the plain resources with the form that is uploaded.
    save["_resources"] = nlohmann::ordered_json::parse(ToJson(FW2ResourcesSaveSafe(_resources)));
    return save.dump();
}

}  // namespace Fizzwick2

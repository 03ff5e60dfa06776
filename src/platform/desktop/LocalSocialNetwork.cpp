/*
 * Plays a social network within the process: logins, tokens, graph queries and app events.
 * Requests with a callback pass through one gate, which picks the fault at the time of the call
 * and posts the work to the shared mailbox, so the callback runs at a later delivery and the
 * object must live until then. A login issues a token, which is kept in memory and on disk and
 * read back by the first initialization that succeeds. Graph queries need that token, while app
 * events go straight to the event log.
 */
#include "platform/desktop/LocalSocialNetwork.h"

#include <algorithm>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/desktop/LocalIdentity.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int TokenLifeDays = 60;
constexpr int DefaultPictureSize = 50;
constexpr int MaxPictureSize = 1024;
constexpr std::uintmax_t LargestTokenFile = 64 * 1024;
constexpr const char* Unreachable = "The social network cannot be reached";

int PictureSize(const ISocialNetwork::Parameters& form, const std::string& field) {
    // A missing field gives 50. Text that is no number reads as 0 and is raised to 1, and "5000"
    // is cut to 1024, so the surface always has a side of at least one pixel.
    const int size = form.contains(field) ? std::atoi(form.at(field).c_str()) : DefaultPictureSize;
    return std::clamp(size, 1, MaxPictureSize);
}

/// A PNG file in a colour of the user's own.
Bytes Picture(const std::string& userId, int width, int height) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    // The mask makes the colour opaque and lifts each channel to at least 0x40, so that no picture
    // is nearly black: a hash ending in 0x12345678 gives 0xFF745678.
    SDL_FillRect(surface.get(), nullptr, static_cast<Uint32>(std::hash<std::string>()(userId)) | 0xFF404040);

    constexpr int RoomForHeaders = 1024;
    // The stream writes into fixed memory and cannot grow it, so the buffer starts at the size of
    // the raw pixels and more: 50 by 50 takes 200 * 50 + 1024 = 11024 bytes. The stream's position
    // after saving then gives the length to keep.
    Bytes png(surface->pitch * height + RoomForHeaders);
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    IMG_SavePNG_RW(surface.get(), stream.get(), 0);
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

json PictureInfo(const std::string& userId) {
    return {{"data", {{"url", "https://social.example.com/" + userId + "/picture"}}}};
}

json People(const std::vector<FacebookInfo>& people) {
    // Made an array explicitly, so that nobody at all is written as [] and not as null.
    json list = json::array();
    for (const auto& [id, name] : people) list.push_back({{"id", id}, {"name", name}, {"picture", PictureInfo(id)}});
    return {{"data", list}};
}

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(LocalWorld& world, fs::path tokenFile, EventLog& events)
    : _world(world), _tokenFile(std::move(tokenFile), LargestTokenFile), _events(events) {}

// The work must copy what it needs, as the caller's arguments may be gone when the mailbox
// delivers it. It gets the fault and has to answer for it itself.
void LocalSocialNetwork::Answer(std::string_view operation, std::function<void(Fault)> work) {
    const Fault fault = _world.faults.For(operation);
    if (fault == Fault::Stall || fault == Fault::LoseAnswer) return;
    _world.mailbox.Post([fault, work = std::move(work)] { work(fault); });
}

void LocalSocialNetwork::Initialize(std::function<void()> done) {
    Answer("SocialInitialize", [=, this](Fault fault) {
        // The flag is set only without a fault, so a failed attempt can be repeated, while a
        // second success does not read the file over a newer token. The callback runs either way
        // and the caller has to ask whether it worked.
        if (fault == Fault::None && !std::exchange(_isInitialized, true)) LoadToken();
        done();
    });
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>& permissions, LoginReply reply) {
    Answer("SocialLogIn", [=, this](Fault fault) {
        if (fault == Fault::Fail || !_world.IsOnline()) return reply(SocialLoginResult{.error = Unreachable});
        if (playerCancelsLogin) return reply(SocialLoginResult{.cancelled = true});
        if (fault != Fault::Nonsense) {
            auto granted = _token ? _token->permissions : std::vector<std::string>{};
            // Permissions add up over logins: holding "a" and asking for "a" and "b" gives "a",
            // "b". The check looks at the growing list, so one asked for twice is added once.
            std::ranges::copy_if(permissions, std::back_inserter(granted),
                                 [&](const std::string& asked) { return !std::ranges::count(granted, asked); });
            Issue(account, std::move(granted));
        }
        reply(SocialLoginResult{});
    });
}

void LocalSocialNetwork::LogOut() {
    _token.reset();
    _tokenFile.Remove();
}

void LocalSocialNetwork::RefreshToken(std::function<void()> done) {
    Answer("RefreshToken", [=, this](Fault fault) {
        // The token is looked at on delivery, since a logout may have come in between. The new one
        // is for the user whom the old one names, as `account` may have been changed since the
        // login.
        if (_token && fault == Fault::None && _world.IsOnline()) {
            Issue(LocalToken::Read(_token->text)->user, _token->permissions);
        }
        done();
    });
}

void LocalSocialNetwork::Issue(const FacebookInfo& user, std::vector<std::string> permissions) {
    // The life counts from the servers' time, so a faked device clock does not move the expiry.
    const LocalToken token{user, _world.ServerTime().AddDays(TokenLifeDays)};
    _token = AccessToken{token.Issue(), user.id, token.expires, std::move(permissions)};
    // The file is readable by its owner alone from the start, as it lets whoever reads it log in.
    _tokenFile.Write(json{{"token", _token->text}, {"permissions", _token->permissions}}.dump(),
                     Engine::Readers::OwnerOnly);
}

void LocalSocialNetwork::LoadToken() {
    const auto text = _tokenFile.Read();
    if (!text) return;
    try {
        const json stored = json::parse(*text);
        // The user and the expiry come out of the token's own text; only the permissions are
        // stored beside it. Broken JSON, a missing key and a wrong type all end in the handler
        // below, with no token set.
        if (const auto token = LocalToken::Read(stored.at("token"))) {
            _token = AccessToken{stored.at("token"), token->user.id, token->expires, stored.at("permissions")};
        }
    } catch (const json::exception&) {
        Engine::Log::Warning("The stored social login is damaged");
    }
}

void LocalSocialNetwork::Graph(const std::string& path, const Parameters& form,
                               std::function<void(const GraphResult&)> reply) {
    Answer("Graph", [=, this](Fault fault) {
        if (fault == Fault::Fail || !_world.IsOnline()) return reply({.error = Unreachable});
        if (!_token) return reply({.error = "An access token is required"});
        reply(fault == Fault::Nonsense ? GraphResult{.json = R"({"data": 7})", .image = {7}} : Query(path, form));
    });
}

// Needs a token, which `Graph` has checked. "/me/friends?limit=5" loses its query and leading
// slash, then splits into the id "me" and the edge "friends"; "me" alone has no edge.
GraphResult LocalSocialNetwork::Query(const std::string& path, const Parameters& form) const {
    const fs::path address = fs::path(path.substr(0, path.find('?'))).relative_path();
    const bool hasEdge = address.has_parent_path();
    const std::string edge = hasEdge ? address.filename() : "";
    std::string id = hasEdge ? address.parent_path() : address;
    if (id == "me") id = _token->userId;

    if (edge == "friends") return {.json = People(friends).dump()};
    if (edge == "invitable_friends") return {.json = People(invitableFriends).dump()};
    if (edge == "picture") {
        if (form.contains("redirect") && form.at("redirect") == "0") return {.json = PictureInfo(id).dump()};
        return {.image = Picture(id, PictureSize(form, "width"), PictureSize(form, "height"))};
    }

    std::vector<FacebookInfo> known = friends;
    known.push_back(LocalToken::Read(_token->text)->user);
    const auto user = std::ranges::find(known, id, &FacebookInfo::id);
    // The edges that exist have returned by now, so one that is left is unknown. An id is found
    // only among the friends and the token's user, not among the invitable friends.
    if (hasEdge || user == known.end()) return {.error = "There is nothing at " + path};
    return {.json = json{{"id", user->id}, {"name", user->fullName}}.dump()};
}

void LocalSocialNetwork::ActivateApp() {
    _events.Append({{"event", "social_activation"}});
}

void LocalSocialNetwork::LogEvent(const AppEvent& event) {
    json line{{"event", "social_event"}, {"name", event.name}, {"parameters", event.parameters}};
    // Without a value the key is left out, not written as null.
    if (event.valueToSum) line["value"] = *event.valueToSum;
    _events.Append(line);
}

void LocalSocialNetwork::LogPurchase(float amount, const std::string& currency, const Parameters& parameters) {
    _events.Append(
        {{"event", "social_purchase"}, {"amount", amount}, {"currency", currency}, {"parameters", parameters}});
}

}  // namespace Platform

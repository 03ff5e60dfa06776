/*
 * Loads the table of local content, builds one object that holds the desktop's services and hands
 * each part to the run under its interface. The backend, the social network, the store, the ads,
 * the notifications and the downloads share one world, which carries the network state and the
 * seed, and the files lie in one folder unless the options name another for the backend. After
 * that, Tick drives the parts that finish work in the background and then delivers the mailbox.
 */
#include "platform/desktop/DesktopServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/ServiceSettings.h"
#include "platform/desktop/LocalIdentity.h"

namespace Platform {

using Engine::Application;
using Engine::Runtime;

/// What the local services publish: content/tables/services/local.yaml.
class LocalServiceContent : public Engine::Table {
public:
    struct Article {
        std::string id;
        std::string date;
        std::string body;

        REFLECT_RECORD(Article, id, date, body);
    };

    TextMap titleData;
    std::vector<Article> news;
    std::string rewards = "[]";
    std::map<std::string, StoreListing> products;

    // Check demands that each date parses, so the default time stands in only for a table that has
    // not been checked.
    TitleContent Title() const {
        TitleContent title{ServiceSettings::Get().titleId, ServiceSettings::Get().contentHost, titleData, {}, rewards};
        for (const auto& [id, date, body] : news) {
            title.news.push_back({id, UtcTime::Parse(date).value_or(UtcTime()).ToUniversalTime(), body});
        }
        return title;
    }

protected:
    void Check() const override {
        using nlohmann::json;
        // Values stay text and are only tested for being JSON, so a bare word needs quotes of its
        // own: hello is refused, "hello" is accepted.
        for (const auto& [key, text] : titleData) Engine::Require(json::accept(text), "title data {} is not JSON", key);
        for (const auto& [id, date, body] : news) {
            Engine::Require(json::accept(body) && UtcTime::Parse(date), "article {} needs a date and a JSON body", id);
        }
        Engine::Require(json::accept(rewards), "the rewards are not JSON");
    }

    REFLECT(LocalServiceContent, Engine::Table, titleData, news, rewards, products);
};

REGISTER_TABLE(LocalServiceContent);

namespace {

constexpr int DeviceIdDigits = 32;
constexpr std::uintmax_t LargestDeviceIdFile = 1024;

/// Each data folder counts as a device of its own.
Device ThisDevice(const std::filesystem::path& idFile) {
    Engine::KeptFile file(idFile, LargestDeviceIdFile);
    // A file that gives no text and an empty one are treated alike: a new id is drawn and written,
    // for later runs with this folder to read.
    std::string id = file.Read().value_or("");
    if (id.empty()) {
        id = RandomId(DeviceIdDigits);
        file.Write(id);
    }
    return {.identity = {id, Application::Device().operatingSystem, Application::Device().model}};
}

// The pointer leads to the part but shares the ownership of the whole, so anyone who still holds
// one interface keeps all the services alive, along with the world and the log that the part
// refers to.
template <class Interface>
void ProvidePart(const std::shared_ptr<DesktopServices>& whole, Interface& part) {
    Runtime::Provide<Interface>(std::shared_ptr<Interface>(whole, &part));
}

}  // namespace

// Members are built in the order in which the class declares them, not in the order of this list.
// The world and the event log must stay declared before the parts that are given references to
// them.
DesktopServices::DesktopServices(const DesktopOptions& options, const std::filesystem::path& folder,
                                 const LocalServiceContent& content)
    : System(Engine::Phase::Services),
      steppedClock(options.steppedClock),
      device(ThisDevice(folder / "device-id")),
      events(folder / "analytics.jsonl"),
      backend(world, options.backendFile.empty() ? folder / "backend.sqlite" : options.backendFile, content.Title()),
      social(world, folder / "social-token.json", events),
      store(world, folder / "store-ledger.json", content.products, Application::Device().language),
      ads(world, Application::NotifyBackground),
      analytics(events),
      notifications(world, folder / "notifications.json"),
      links(options.opensLinks),
      downloads(world) {
    // Set after the parts are built, which is soon enough: they hold the world by reference, and
    // the backend, for one, reads the network state and the seed anew at each request.
    if (options.offline) world.network = NetStatus::Offline;
    world.seed = options.seed;
}

DesktopServices& DesktopServices::Provide(const DesktopOptions& options) {
    const auto content = Engine::Assets::Load<LocalServiceContent>("services/local");
    if (!content) throw std::runtime_error("The content of the local services is missing");

    const auto all = std::make_shared<DesktopServices>(options, Application::DataFolder() / "services", *content);
    ProvidePart<IReachability>(all, all->world);
    ProvidePart<Device>(all, all->device);
    ProvidePart<IBackend>(all, all->backend);
    ProvidePart<ISocialNetwork>(all, all->social);
    ProvidePart<IStore>(all, all->store);
    ProvidePart<IAdNetwork>(all, all->ads);
    ProvidePart<IAnalyticsSink>(all, all->analytics);
    ProvidePart<INotifications>(all, all->notifications);
    ProvidePart<IPermissions>(all, all->permissions);
    ProvidePart<ILinks>(all, all->links);
    ProvidePart<IDownloads>(all, all->downloads);
    return Runtime::Provide<DesktopServices>(all);
}

void DesktopServices::Tick() {
    downloads.Poll();
    // Catching up comes before polling, so that work which it waited for can be answered in this
    // same frame.
    if (steppedClock) backend.CatchUp(Engine::Time::UnscaledDelta());
    backend.Poll();
    world.mailbox.Deliver();
}

}  // namespace Platform

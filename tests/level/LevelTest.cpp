/*
 * Runs a level in the launched game for the tests built on LevelTest. Open registers a receiver
 * that puts the script in place and calls _prepare when a level's scene has loaded; Open and
 * Replay then both wait in OpenShop until the goals have been shown. From there the helpers find
 * patrons, hand them items and wait for results, throwing if a wait runs out.
 */
#include "level/LevelTest.h"

#include "bake/Yaml.h"
#include "engine/render/Camera.h"
#include "gamedata/levels/OrderList.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "level/orders/OrderValue.h"
#include "stations/dragdrop/Draggable.h"

namespace Fizzwick2 {
namespace {

// An item with a fixed order value, so that patrons can be served without a station having made
// it.
struct ReadyItem : Component, IOrderItemValue {
    explicit ReadyItem(int value) : orderValue(value) {}
    int GetOrderValue() const override { return orderValue; }
    bool IsOrderValid() const override { return orderValue != Constants::BURNT_FISH; }

    int orderValue;
};

// Defaults are read first and the script over them: with just limitValue: 1 the goal stays 1 coin
// and the limit stays Patrons.
Asset<OrderList> ReadScript(const std::string& script) {
    const auto list = std::make_shared<OrderList>();
    ReadInto(Bake::ParseYaml("{goalType: Earnings, goalTargets: [1], limit: Patrons, limitValue: 9}"), *list);
    ReadInto(Bake::ParseYaml("{" + script + "}"), *list);
    return list;
}

}  // namespace

void LevelTest::Open(std::string script, std::string level) {
    Drive::Options options{.framesPerSecond = 30};
    options.launch.level = std::move(level);
    // Cleared before the launch, so Logged also counts lines written during it.
    _log.clear();
    Launch(std::move(options));
    // Subscribed before any level exists, so it is heard before the level sets itself up.
    MessageBroker::Receive<GameSceneLoaded>(&_owner, [this, script] {
        if (!script.empty()) TutorialTriggerController::Get().InitializeOverrideOrderList(ReadScript(script));
        _prepare();
    });
    OpenShop();
}

void LevelTest::Replay() {
    const PlayedLevel& level = Session()->Level();
    Component::Publish(EnterGameSignal{static_cast<std::uint16_t>(level.venue), level.Index()});
    OpenShop();
}

void LevelTest::OpenShop() {
    // Starts a new count and destroys the signals kept so far, so references from AwaitResults end
    // here.
    _results.emplace();
    const Heard<PreGameDoneSignal> goalsShown;
    WaitFor([&] { return goalsShown.Count() > 0; }, 60);
}

std::string LevelTest::Barts(int count, std::string_view orders) {
    std::string sets;
    // The comma left after the last set is allowed in a YAML flow list.
    for (int i = 0; i < count; ++i) sets += fmt::format("{{at: 0, patron: bart, orders: [{}]}}, ", orders);
    return fmt::format("orderSets: [{}]", sets);
}

void LevelTest::WaitFor(const std::function<bool()>& condition, float seconds) {
    // Throwing ends the test here, since later steps rely on what was waited for.
    if (!_driver->WaitUntil(condition, seconds)) throw std::runtime_error("What the test waited for did not happen");
}

std::vector<Ref<Patron>> LevelTest::WaitingPatrons() const {
    std::vector<Ref<Patron>> waiting;
    for (const Seat& seat : Counter()->Seats()) {
        // Skips empty seats and patrons in another state, such as Exiting.
        if (seat.patron && seat.patron->State() == PatronState::Waiting) waiting.push_back(seat.patron);
    }
    return waiting;
}

Ref<Patron> LevelTest::NextPatron() {
    WaitFor([this] { return !WaitingPatrons().empty(); });
    return WaitingPatrons().front();
}

Ref<Draggable> LevelTest::MakeItem(int orderValue) {
    const Ref<GameObject> item = GameObject::Create("Item");
    item->AddComponent<ReadyItem>(orderValue);
    item->AddComponent<OrderValue>();
    return item->AddComponent<Draggable>();
}

bool LevelTest::Serve(Ref<Patron> patron, int orderValue) {
    return patron->GetDropArea()->AddDraggable(*MakeItem(orderValue));
}

Ref<Payment> LevelTest::ServeFully(Ref<Patron> patron) {
    // Loops over a copy, as serving may change the patron's own list; an order of ANY is met with
    // red.
    for (const int order : std::vector(patron->GetOrders())) {
        EXPECT_TRUE(Serve(patron, order == Constants::ANY ? Constants::RED : order));
    }
    WaitFor([&] { return patron->State() == PatronState::Exiting; });
    // The patron is leaving, but the position still names the seat where the payment lies.
    return Counter()->Seats().at(patron->CounterPosition()).payment;
}

void LevelTest::Tap(Ref<Component> target, float height) {
    _driver->Tap(Camera::Main()->WorldToScreen(target->Owner()->Position() + Vec2(0, height)));
}

const ResultsStartSignal& LevelTest::AwaitResults(float seconds) {
    WaitFor([this] { return _results->Count() > 0; }, seconds);
    return _results->Last();
}

Ref<ModuleManager> LevelTest::Session() {
    return Scenes::FindAll<ModuleManager>().at(0);
}

Ref<PatronManager> LevelTest::Counter() {
    return Session()->GetComponentInChildren<PatronManager>();
}

int LevelTest::Logged(std::string_view beginning) const {
    return static_cast<int>(std::ranges::count_if(_log, [=](const auto& line) { return line.starts_with(beginning); }));
}

}  // namespace Fizzwick2

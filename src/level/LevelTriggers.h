#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/workers/WorkerTypes.h"

namespace Fizzwick2 {

class OrderItem;
class Patron;
class Payment;

/// A payment was collected: payment and tip.
struct EarnTrigger {
    float payment = 0;
    float tip = 0;
};

/// An order item was sold to a patron.
struct ItemSoldTrigger {
    int orderValue = 0;
    Vec2 sourcePos;
    Ref<OrderItem> orderItem;
};

/// A patron ordered this many items.
struct ItemsOrderedTrigger {
    int itemCount = 0;
};

/// A patron left served, with its happiness and heart effect.
struct PatronServedTrigger {
    PatronHappiness happiness{};
    std::string patronSaveKey;
    Vec2 sourcePos;
    Ref<GameObject> heartObj;
    Asset<Sprite> heartSprite;
};

/// A patron left unserved.
struct PatronUnfulfilledTrigger {
    Vec2 position;
};

/// A patron left its seat.
struct PatronLeftTrigger {
    Ref<Patron> patron;
    Vec2 position;
};

/// Experience and venue experience were earned in the level.
struct GainXPAndPPTrigger {
    float xp = 0;
    float pp = 0;
};

/// A patron was given an appetizer.
struct AppetizerUsedTrigger {};

/// An obstacle succeeded.
struct ObstacleSuccessTrigger {
    int obstacleID = 0;
};

/// An obstacle was foiled.
struct ObstacleFoilTrigger {
    int obstacleID = 0;
};

/// A worker ability prevented an obstacle.
struct ObstaclePreventedTrigger {};

/// A payment was placed at a seat.
struct PaymentDroppedTrigger {
    int index = 0;
    Ref<Payment> payment;
};

/// A worker ability fired.
struct ActivateSpiritTrigger {
    WorkerId workerID{};
};

/// A worker ability ended.
struct DeactivateSpiritTrigger {
    WorkerId workerID{};
    float timer = 0;
};

/// A payment marked for the tutorial thief was left at a counter position.
struct TutorialSpawnThief {
    int index = 0;
    Ref<Payment> payment;
};

}  // namespace Fizzwick2

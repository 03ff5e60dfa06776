#pragma once

#include <functional>

#include "engine/scene/Prefab.h"
#include "gamedata/catalogue/IconType.h"
#include "screens/player/HeaderSignals.h"
#include "screens/player/header/PlayerHeaderPanel.h"
#include "ui/audio/AudioId.h"
#include "ui/audio/IncrementingAudio.h"
#include "ui/effects/ResourceAnimationObject.h"

namespace Fizzwick2 {

/// Bursts of icons that scatter from a point and fly to where they are counted. Those bound for the header belong to
/// it: when it slides away under a screen or a lesson, they land at once rather than fly on over what covers it.
class ResourceFlights : public Component {
public:
    static int IconCount(ResourceType type, int amount);
    /// How long a counter takes to follow a burst.
    static float CountUpTime(ResourceType type, int amount);

    Asset<Sprite> SpriteFor(ResourceType type) const;
    /// The icons go to the request's destination, or else to their type's place in the header. Its deferred resolves
    /// when the first has landed, and the promise when the last has.
    Promise Launch(const OnResourceEarned& request);
    bool IsFlying() const { return _bursts > 0; }

private:
    struct Kind {
        ResourceType type{};
        IconType icon{};
        AudioId burst{};
        Ref<IncrementingAudio> arrival;
        Ref<GameObject> target;

        REFLECT_RECORD(Kind, type, icon, burst, arrival, target);
    };

    const Kind& KindOf(ResourceType type) const;
    Routine Burst(OnResourceEarned request);
    Routine Fly(OnResourceEarned request, int index, Vec2 end);
    Routine Travel(OnResourceEarned request, Ref<ResourceAnimationObject> icon, Vec2 end);
    bool IsBoundForHiddenHeader(const OnResourceEarned& request) const;
    Routine Scatter(Ref<GameObject> icon, Vec2 spread);
    Routine Rise(Ref<ResourceAnimationObject> icon, Vec2 spread);

    Asset<Prefab> _resourcePrefab;
    std::vector<Kind> _kinds;
    Ref<PlayerHeaderPanel> _header;
    int _bursts = 0;

    REFLECT(ResourceFlights, Component, _resourcePrefab, _kinds, _header);
};

}  // namespace Fizzwick2

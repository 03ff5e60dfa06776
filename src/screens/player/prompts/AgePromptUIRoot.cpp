/*
 * Asks for an age with a slider and puts it in the save. DidChangeSliderAge redraws the number,
 * the dragon and its eyes, while the player's data changes only when OK is pressed.
 */
#include "screens/player/prompts/AgePromptUIRoot.h"

#include "engine/core/Format.h"
#include "engine/text/RichText.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/common/Require.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/prompts/AgePromptSceneData.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr int StartingAge = 18;
constexpr int TeenAge = 13;
constexpr int AdultAge = 30;
constexpr float FarthestEyeAngle = 30;

}  // namespace

REGISTER_COMPONENT(AgePromptUIRoot);

void AgePromptUIRoot::Check() const {
    Require(_slider->MinValue() >= 1, "an age of 0 means that none was given, so the slider must start at 1 or more");
}

Routine AgePromptUIRoot::InitializeRoutine() {
    _welcomeText->SetText(Format(Translate("prompt.age.header"),
                                 LiteralText(ShownName(PlayerDataController::Get().CurrentPlayerName()))));
    _slider->SetValueWithoutNotify(StartingAge);
    // The slider was set without notifying, so the display has to be refreshed by hand.
    DidChangeSliderAge();
    Open();
    co_await NextFrame();
}

void AgePromptUIRoot::DidChangeSliderAge() {
    const int age = Age();
    // The top of the slider stands for that age and above: with a maximum of 60, 59 reads "59" and
    // 60 reads "60+".
    _ageValue->SetText(Format(_slider->Value() < _slider->MaxValue() ? "{0}" : "{0}+", age));
    // The ranges do not overlap, so one dragon shows at a time: the kid up to 12, the teen from 13
    // to 29, the adult from 30.
    _kidDragon->SetActive(age < TeenAge);
    _teenDragon->SetActive(age >= TeenAge && age < AdultAge);
    _adultDragon->SetActive(age >= AdultAge);

    // For a slider from 1 to 60 the centre is floor(30.5) = 30, so age 30 turns the eyes by 0
    // degrees, 1 by -29 and 60 by 30. The minimum that Check demands also keeps this divisor above
    // 0.
    const float centre = std::floor((_slider->MinValue() + _slider->MaxValue()) / 2);
    for (const auto& eye : _eyes) eye->SetLocalRotation((_slider->Value() - centre) / centre * FarthestEyeAngle);
}

void AgePromptUIRoot::DidPressOK() {
    // A second press while closing would save again and resolve the promise again.
    if (IsClosing()) return;
    PlayerDataController::Get().SetPlayerAge(Age());
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    Publish<PlayerAgeChangedSignal>();
    const auto* data = SceneData<AgePromptSceneData>();
    // The promise is copied into the callback, which runs after this method's data pointer has
    // gone; without scene data an empty one takes its place.
    Close([answered = data ? data->loadSequencePromise : Deferred()] { answered.Resolve(); });
}

}  // namespace Fizzwick2

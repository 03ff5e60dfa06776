/*
 * Builds one button per listed language the first time the popup is shown and keeps them for later
 * showings. A press arrives as a SetLanguageData signal, which the frame receives while it is
 * enabled. It then updates the player data and the running localization, publishes
 * DidChangeLanguage and hides.
 */
#include "ui/localization/LanguageSelectionFrame.h"

#include "persistence/PlayerDataController.h"
#include "ui/localization/LocalizationService.h"

namespace Fizzwick2 {

REGISTER_TABLE(LanguageList);
REGISTER_COMPONENT(LanguageItem);
REGISTER_COMPONENT(LanguageSelectionFrame);

const LanguageData* LanguageList::LanguageDataForCode(std::string_view code) const {
    const auto found = std::ranges::find(languageList, code, &LanguageData::code);
    return found != languageList.end() ? &*found : nullptr;
}

void LanguageItem::SetLanguage(const LanguageData& data) {
    _code = data.code;
    _button->SetText(data.localizedName);
}

void LanguageSelectionFrame::OnEnable() {
    PopupFrame::OnEnable();
    ReceiveWhileEnabled<SetLanguageData>(&LanguageSelectionFrame::Choose);
}

void LanguageSelectionFrame::Show(Callback onShown) {
    if (_spawnRoot->ChildCount() == 0) {
        for (const LanguageData& language : _languageList->languageList) {
            Instantiate<LanguageItem>(_itemTemplate, _spawnRoot)->SetLanguage(language);
        }
    }
    const std::string selected = PlayerDataController::Get().LanguageSelected();
    // Marks are renewed on each showing, because the buttons stay while the selected code may have
    // changed since.
    for (const auto& item : _spawnRoot->GetComponentsInChildren<LanguageItem>(true)) item->MarkIfSelected(selected);
    PopupFrame::Show(std::move(onShown));
}

void LanguageSelectionFrame::Choose(const SetLanguageData& choice) {
    // Both stores are switched before the signal goes out, so its receivers already find the new
    // language.
    PlayerDataController::Get().SetLanguageSelected(choice.languageCode);
    LocalizationController::Get().SetLanguage(choice.languageCode);
    Publish(DidChangeLanguage{choice.languageCode});
    Hide();
}

}  // namespace Fizzwick2

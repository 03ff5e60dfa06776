#pragma once

#include "engine/assets/Table.h"
#include "engine/scene/Prefab.h"
#include "ui/frames/PopupFrame.h"
#include "ui/localization/LanguageSignals.h"
#include "ui/widgets/DoubleUIButton.h"

namespace Fizzwick2 {

struct LanguageData {
    std::string code;
    std::string localizedName;  ///< As its speakers write it.

    REFLECT_RECORD(LanguageData, code, localizedName);
};

/// The languages on offer, in the order of their buttons.
struct LanguageList : Table {
    std::vector<LanguageData> languageList;

    /// Null for a code that is not listed.
    const LanguageData* LanguageDataForCode(std::string_view code) const;

    REFLECT(LanguageList, Table, languageList);
};

/// The button of one language.
class LanguageItem : public Component {
public:
    void SetLanguage(const LanguageData& data);
    void MarkIfSelected(std::string_view selectedCode) { _button->SetActive(selectedCode == _code); }
    void DidPressLanguage() { Publish(SetLanguageData{_code}); }

private:
    Ref<DoubleUIButton> _button;
    std::string _code;

    REFLECT(LanguageItem, Component, _button, DidPressLanguage);
};

/// Lets the player pick a language. Saving the choice is left to the screen that it is on.
class LanguageSelectionFrame : public PopupFrame {
public:
    void Show(Callback onShown = {}) override;

private:
    void OnEnable() override;
    void Choose(const SetLanguageData& choice);

    Asset<LanguageList> _languageList;
    Ref<GameObject> _spawnRoot;
    Asset<Prefab> _itemTemplate;

    REFLECT(LanguageSelectionFrame, PopupFrame, _languageList, _spawnRoot, _itemTemplate);
};

}  // namespace Fizzwick2

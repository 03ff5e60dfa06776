#pragma once

#include "gamedata/chests/ChestData.h"
#include "screens/collection/patrons/PatronCard.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

/// One reward of a chest, as it is revealed.
struct ChestDrawTypeInfo {
    ChestDrawType drawType{};
    int value = 0;                  ///< The amount, or an avatar's index.
    PatronDrawResult patronResult;  ///< For patron tokens only.
};

/// A chest's rewards in the order in which they are revealed.
std::vector<ChestDrawTypeInfo> CreateDrawList(const ChestDrawResult& result);

/// The face of a card for anything but a patron's tokens.
class ResourceDrawItem : public Component {
public:
    void SetData(const ChestDrawTypeInfo& reward);

private:
    Ref<IconImage> _image;
    Ref<IconImage> _detailIcon;
    Ref<Label> _amountText;
    Ref<Label> _nameText;

    REFLECT(ResourceDrawItem, Component, _image, _detailIcon, _amountText, _nameText);
};

/// The card that rises out of a chest. It is blank white until it lands.
class ChestDrawItem : public Component {
public:
    /// The caption of a kind of reward, which is not translated.
    static std::string NameOf(ChestDrawType kind);

    void Initialize(const ChestDrawTypeInfo& reward);
    /// Shows the face, with sparks unless `instant`.
    void SetFinalState(bool instant);

private:
    Ref<PatronDrawItem> _patronRoot;
    Ref<ResourceDrawItem> _resourceRoot;
    Ref<GameObject> _whiteOverlay;
    Ref<GameObject> _particles;

    REFLECT(ChestDrawItem, Component, _patronRoot, _resourceRoot, _whiteOverlay, _particles);
};

}  // namespace Fizzwick2

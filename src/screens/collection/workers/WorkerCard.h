#pragma once

#include "screens/collection/workers/WorkerDisplay.h"
#include "ui/widgets/QuillButton.h"

namespace Fizzwick2 {

/// A worker's portrait, name, mana cost and level on a card that can be pressed.
class WorkerCard : public Component {
public:
    /// A locked card is grey, and shows a padlock in place of the rest.
    void SetWorkerData(const WorkerData& worker, bool unlocked);

private:
    Ref<Label> _workerName;
    Ref<Image> _workerThumbnail;
    Ref<Image> _backdrop;  ///< Takes the worker's colour.
    std::vector<Ref<Image>> _tintables;
    Ref<Label> _manaText;
    Ref<LevelIconProgressGroup> _levelGroup;
    std::vector<Ref<GameObject>> _shownUnlocked;
    Ref<GameObject> _lockIcon;
    Ref<QuillButton> _buttonReference;
    bool _isSmall = false;

    REFLECT(WorkerCard, Component, _workerName, _workerThumbnail, _backdrop, _tintables, _manaText, _levelGroup,
            _shownUnlocked, _lockIcon, _buttonReference, _isSmall);
};

}  // namespace Fizzwick2

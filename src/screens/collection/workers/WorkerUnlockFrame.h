#pragma once

#include "screens/collection/CelebrationFrame.h"
#include "screens/collection/workers/WorkerDisplay.h"

namespace Fizzwick2 {

/// Celebrates a worker who has joined or gained a level. Its template is collection/worker_unlock.
class WorkerUnlockFrame : public CelebrationFrame {
public:
    using BaseFrame::Show;
    void Show(const WorkerData& worker);
    void DidPressBack() override;

private:
    Ref<Label> _workerNameText;
    Ref<Label> _workerTagsText;
    Ref<Label> _workerSubText;
    Ref<ShieldIconImage> _levelIcon;
    std::vector<Ref<StatsSkillItem>> _skillItems;

    REFLECT(WorkerUnlockFrame, CelebrationFrame, _workerNameText, _workerTagsText, _workerSubText, _levelIcon,
            _skillItems);
};

}  // namespace Fizzwick2

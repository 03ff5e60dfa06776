/*
 * Declares the frame that presents one worker's texts, tooltips, level, abilities and figure. Show
 * fills it all in one go, and going back tells listeners which worker was on view.
 */
#pragma once

#include "engine/animation/SkeletonGraphic.h"
#include "screens/collection/workers/WorkerDisplay.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// All about one worker. Its template is collection/worker_details.
class WorkerDetailsFrame : public SequenceFrame {
public:
    using BaseFrame::Show;
    void Show(const WorkerData& worker);
    void DidPressBack() override;

private:
    Ref<Label> _workerName;
    Ref<Label> _workerTags;
    Ref<Label> _workerDescription;
    Ref<Label> _venueText;
    Ref<Label> _manaCostText;
    Ref<TooltipBubble> _venueBubble;
    Ref<TooltipBubble> _manaBubble;
    Ref<TooltipBubble> _levelBubble;
    Ref<LevelIconProgressGroup> _levelProgressGroup;
    // Matched to the worker's abilities by index; rows beyond the last ability are hidden.
    std::vector<Ref<StatsSkillItem>> _skillItem;
    std::vector<Ref<GameObject>> _fillerItem;  ///< Each stands in for an unused row.
    Ref<SkeletonGraphic> _spineGraphic;
    Ref<Image> _backdrop;  ///< Takes the worker's colour.

    // Not owned: it keeps the address of the worker given to Show, which must stay alive until
    // DidPressBack has read it.
    const WorkerData* _workerData = nullptr;

    REFLECT(WorkerDetailsFrame, SequenceFrame, _workerName, _workerTags, _workerDescription, _venueText, _manaCostText,
            _venueBubble, _manaBubble, _levelBubble, _levelProgressGroup, _skillItem, _fillerItem, _spineGraphic,
            _backdrop);
};

}  // namespace Fizzwick2

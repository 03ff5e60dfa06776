#pragma once

#include "ui/frames/WindowUIRoot.h"

namespace Fizzwick2 {

/// The terms, which a player accepts before first leaving the main menu.
class ImportantNoticeUIRoot : public WindowUIRoot {
public:
    void DidAcceptTerms();

private:
    Routine InitializeRoutine() override;

    REFLECT(ImportantNoticeUIRoot, WindowUIRoot, DidAcceptTerms);
};

/// Stands in for a venue that is not built yet.
class ComingSoonUIRoot : public WindowUIRoot {
public:
    void DidPressBack() override;

private:
    Routine InitializeRoutine() override;

    REFLECT(ComingSoonUIRoot, WindowUIRoot);
};

}  // namespace Fizzwick2

#pragma once

#include "framework/services/DataService.h"
#include "framework/util/Assertion.h"
#include "gamedata/patrons/PatronList.h"
#include "gamedata/patrons/PatronPartyData.h"

namespace Fizzwick2 {

/// Holds the roster of patrons, and the tables of their upgrades and parties.
class PatronDataService : public DataService {
public:
    void Initialize() override { Assertion::AssertNotNull(_patronList, "Patron Data is Missing"); }

private:
    friend class PatronDataController;

    Asset<PatronList> _patronList;
    Asset<PatronPartyDataList> _patronPartyDataList;
    Asset<PatronValuesList> _patronValuesList;
    Asset<PatronStatsReferenceList> _patronReferenceList;

    REFLECT(PatronDataService, DataService, _patronList, _patronPartyDataList, _patronValuesList, _patronReferenceList);
};

}  // namespace Fizzwick2

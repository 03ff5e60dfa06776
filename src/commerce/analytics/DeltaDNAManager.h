#pragma once

#include <string>

#include "framework/Singleton.h"

namespace Quillbyte {

/// What is left of a second analytics connector: a small cache for each account, and its session events.
/// It sends nothing anywhere.
class DeltaDNAManager : public SingletonBehaviour<DeltaDNAManager> {
public:
    std::string cacheDirectory = "Accounts";

    Event<> Initialized;
    Event<> OnNewSession;

    int AccountAgeinDays() const { return _accountAgeInDays; }
    const std::string& AccountGender() const { return _accountGender; }
    bool HasActiveSession() const { return !_activeUserId.empty(); }
    bool IsInitialized() const { return _isInitialized; }

    void OnNewDDNASession();
    /// Writes the active account to the file of `userID`.
    void SaveData(const std::string& userID) const;
    /// A missing or unreadable file changes nothing.
    void LoadData(const std::string& userID);

private:
    int _accountAgeInDays = 0;
    std::string _accountGender;
    std::string _activeUserId;
    bool _isInitialized = false;

    REFLECT(DeltaDNAManager, SingletonBehaviourBase, cacheDirectory);
};

}  // namespace Quillbyte

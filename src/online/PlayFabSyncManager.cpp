/*
 * Keeps the save in one slot in step with the copy that the backend holds for the logged-in
 * account. A sync starts from Init, SaveAndSync or a login, gets the cloud entries with that login
 * or by a fetch, and goes through Decide, which picks between ingesting them, uploading the local
 * record, asking the delegate and leaving both alone. FinalizeSync closes it and starts a queued
 * sync if there is one. The number in _sync goes up at both the start and the end of a sync, so a
 * late reply can tell that its sync is over.
 */
#include "online/PlayFabSyncManager.h"

#include "online/PlayFabManager.h"
#include "online/social/FacebookManager.h"
#include "persistence/CryptoHelper.h"
#include "persistence/DataManager.h"
#include "persistence/PlayFabData.h"
#include "platform/Reachability.h"
#include "platform/ServiceSettings.h"

namespace Quillbyte {

using Platform::NetStatus;

REGISTER_COMPONENT(PlayFabSyncManager);

namespace {

constexpr const char* CodeKey = "Code";

PlayFabManager& Session() {
    return *PlayFabManager::Instance();
}

NetStatus NetworkStatus() {
    return Runtime::Use<Platform::IReachability>().Status();
}

// Takes the map by value, so that dropping "Metadata" leaves the caller's sections whole. That
// entry tells when and by what a save was written, so with it two uploads of equal data would get
// different codes.
std::string IntegrityCode(Platform::TextMap sections) {
    sections.erase("Metadata");
    return CryptoHelper::Encode(CryptoHelper::Format(sections), Platform::ServiceSettings::Get().secretKey, false);
}

}  // namespace

void PlayFabSyncManager::SingleAwake() {
    FacebookManager& social = *FacebookManager::Instance();
    social.initOnAwake = true;
    social.LoggedInWithReadPermissions.Add(this, &PlayFabSyncManager::ExpectLogin);
    social.LoggedOut.Add(this, &PlayFabSyncManager::ExpectLogin);
    // Logging in is left to Init, which first waits until the network status is known.
    Session().logInOnStart = false;
    DataManager::Instance()->loadOnStart = false;
}

void PlayFabSyncManager::Start() {
    if (initOnStart && !_isInitialized) Init();
}

// Only a verified connection counts; a status that is still pending is not online.
bool PlayFabSyncManager::IsOnline() const {
    return NetworkStatus() == NetStatus::NetVerified;
}

std::string PlayFabSyncManager::PlayFabId() const {
    return Record() ? Record()->PlayFabId() : "";
}

std::string PlayFabSyncManager::FacebookId() const {
    return Record() ? Record()->FacebookId() : "";
}

// Starting a sync

void PlayFabSyncManager::Init() {
    if (NetworkStatus() == NetStatus::PendingVerification) {
        Print("Waiting for device to finish verifying net status");
        if (!std::exchange(_isWaitingForNetStatus, true)) StartRoutine(InitOnceVerified());
    } else if (_isSyncing || _isWaitingForDelegate) {
        Print("(Login) Has active sync, queueing sync for later.");
        _hasQueuedSync = true;
    } else if (IsOnline()) {
        Print("Device is online. Enabling PlayFab services");
        LogIn();
    } else {
        Print("Device is offline. Skipping PlayFab services");
        _isInitialized = true;
        Initialized();
    }
}

Routine PlayFabSyncManager::InitOnceVerified() {
    co_await Until([] { return NetworkStatus() != NetStatus::PendingVerification; });
    _isWaitingForNetStatus = false;
    Print("Net status verified.");
    // SaveAndSync may have initialized the manager during the wait, in which case a second Init
    // would be superfluous.
    if (!_isInitialized) Init();
}

void PlayFabSyncManager::SaveAndSync() {
    Print("Saving local data before syncing");
    // Comes before every check below, so that the change is on disk and marked as unsynced even if
    // no sync can run now.
    SaveUnsynced();

    if (!_isInitialized) {
        Print("Sync Manager is not initialized. Initializing...");
        Init();
    } else if (_isSyncing || _isWaitingForDelegate) {
        Print("Has active sync, queueing sync for later.");
        _hasQueuedSync = true;
    } else if (!IsOnline()) {
        Print("Device is offline. Skipping cloud sync.");
        Abandon();
    } else if (Session().IsLoggedIn()) {
        BeginSync();
        FetchAndDecide();
    } else {
        Print("Client is not logged into PlayFab. Logging In.");
        LogIn();
    }
}

// The new number makes replies to the earlier sync stale. The timer starts only if no sync was
// running: with a timeOut of 10, a login that takes over after 4 seconds has 6 left.
void PlayFabSyncManager::BeginSync() {
    ++_sync;
    // A login takes a running sync over, with the time that it has left.
    if (!std::exchange(_isSyncing, true)) RestartRoutine(_timeOutRoutine, TimeOut());
}

Routine PlayFabSyncManager::TimeOut() {
    co_await Seconds(timeOut);
    if (!_isSyncing) co_return;
    Print("The sync timed out.");
    // An open question outlives the timeout: the sync ends without an event, _isWaitingForDelegate
    // stays set, and the answer later begins a sync of its own.
    _isWaitingForDelegate ? FinalizeSync() : Abandon();
}

void PlayFabSyncManager::LogIn() {
    // Subscribes before the request goes out, so that no answer can be missed and the timer covers
    // the login too.
    ExpectLogin();
    Session().LogIn();
}

// Opens a sync for a login without requesting one. The social account's events come straight here,
// while LogIn adds the request itself.
void PlayFabSyncManager::ExpectLogin() {
    Session().LoggedIn.Add(this, &PlayFabSyncManager::OnPlayFabLoggedIn);
    Session().FailedToLogIn.Add(this, &PlayFabSyncManager::OnPlayFabFailedToLogIn);
    BeginSync();
}

void PlayFabSyncManager::OnPlayFabLoggedIn(bool, const std::optional<CloudData>& userData) {
    // The delegate's question is not disturbed. The queued sync runs once the one that follows the
    // answer has ended.
    if (_isWaitingForDelegate) {
        _hasQueuedSync = true;
        return;
    }
    BeginSync();
    // A link brings no data, which does not mean that the account has none.
    userData ? Decide(*userData) : FetchAndDecide();
}

void PlayFabSyncManager::OnPlayFabFailedToLogIn() {
    if (_isWaitingForDelegate) return;
    if (_isInitialized) Initialized();
    Abandon();
}

void PlayFabSyncManager::FetchAndDecide() {
    Print("Fetching cloud data for syncing");
    // A version number means something only within one account. Were a record of another account
    // at version 12 to ask with 12, and this account's data also at 12, no entries would come back
    // and the account would pass for empty. Asking with 0 brings everything.
    const bool isOwnSave = Record() && Record()->PlayFabId() == Session().PlayFabId();
    const auto fetched = [this, sync = _sync](const CloudData& cloud) {
        // If a fetch starts as number 5 and times out, FinalizeSync moves _sync to 6, and the late
        // reply is dropped.
        if (sync == _sync) Decide(cloud);
    };
    const auto failed = [this, sync = _sync](const std::string& message) {
        Print("Sync error while fetching user data: {}", message);
        if (sync == _sync) Abandon();
    };
    Session().FetchUserData(isOwnSave ? Record()->DataVersion() : 0, Bind(this, fetched), Bind(this, failed));
}

// Deciding

void PlayFabSyncManager::Decide(const CloudData& cloud) {
    if (!Record()) return Abandon();
    cloud.entries.empty() ? DecideWithoutCloudData(cloud.version) : DecideWithCloudData(cloud);
}

void PlayFabSyncManager::DecideWithCloudData(const CloudData& cloud) {
    Print("Cloud data found for PlayFab Id: {}", Session().PlayFabId());
    const auto local = Record();
    if (local->PlayFabId().empty()) {
        Print("Conflict! Local data has no PlayFab ID and risks being erased completely.");
        return ResolveConflict(cloud);
    }
    if (local->PlayFabId() != Session().PlayFabId()) {
        Print("Local data is for a different account.");
        // A synced record has no changes still waiting for its own account, so it can be replaced
        // without asking.
        return local->IsSynced() ? IngestCloudData(cloud) : ResolveConflict(cloud);
    }
    if (local->DataVersion() < cloud.version) return DecideWithNewerCloudData(cloud);

    Print("Local data version is up to date. Checking if there are changes that need to be synced");
    if (!local->IsSynced()) {
        Print("Local data has unsynced changes.");
        return UploadLocalData();
    }
    Print("Local data and cloud data are in sync. Not doing anything");
    OnInitializeOrSync();
}

// A newer cloud version alone is no conflict. The tests look for proof that nothing local would be
// lost, and only when all of them fail is it treated as one. Where the contents match, ingesting
// mainly brings the version up to date.
void PlayFabSyncManager::DecideWithNewerCloudData(const CloudData& cloud) {
    Print("Cloud data version is higher than local data version.");
    const auto local = Record();
    const auto code = cloud.entries.find(CodeKey);
    if (local->IsSynced()) {
        Print("Local data has no unsynced changes.");
    } else if (code != cloud.entries.end() && code->second == IntegrityCode(local->GetUserData())) {
        Print("Version Only Conflict! Local data has unsynced changes but matches cloud data hash code");
    } else if (local->Equals(cloud.entries)) {
        Print("Version Only Conflict! Local data has unsynced changes but is still the same as cloud data");
    } else if (code != cloud.entries.end() && !local->SentCode().empty() && code->second == local->SentCode()) {
        // The game ended between the upload's arrival and its answer; what changed since then is only here.
        Print("Version Only Conflict! Cloud data is this device's own upload. Uploading the changes since then");
        // Say the record is at 7 and its upload became 8 before the game ended. Taking over 8
        // keeps the next sync from seeing a newer cloud version again.
        local->SetDataVersion(cloud.version);
        return UploadLocalData();
    } else {
        Print("Version and Data Conflict! There are unsaved local changes");
        return ResolveConflict(cloud);
    }
    IngestCloudData(cloud);
}

void PlayFabSyncManager::DecideWithoutCloudData(std::uint32_t version) {
    Print("No new cloud data fetched on log in for PlayFab Id: {}", Session().PlayFabId());
    if (PlayFabId().empty() || PlayFabId() == Session().PlayFabId()) {
        Print("Local data has no PlayFab ID or has same PlayFab ID");
        Adopt(version);
        return SaveAndUploadLocalData();
    }
    Print("Local data belongs to another PlayFab Id.");
    if (allowTransfer) {
        Print(
            "Conflict! New account logged in, but existing local data belongs to another PlayFab Id. "
            "It risks being erased completely.");
        return ResolveTransfer(version);
    }
    Print(
        "New account logged in, but existing local data belongs to another PlayFab Id. "
        "Creating new local data for cloud data.");
    StartAfresh(version);
}

// Wraps the step that follows a question to the delegate. The flag is cleared by the first answer,
// so a repeated one does nothing. Clearing _isSyncing makes BeginSync start the timer anew.
template <class Answer>
std::function<void(Answer)> PlayFabSyncManager::AwaitAnswer(std::function<void(Answer)> carryOut) {
    _isWaitingForDelegate = true;
    return Bind(this, [=, this, account = Session().PlayFabId()](Answer answer) {
        if (!std::exchange(_isWaitingForDelegate, false)) return;
        _isSyncing = false;  // The player's thinking time does not count against the backend.
        BeginSync();
        // The answer holds only for the account that it was asked about.
        account == Session().PlayFabId() ? carryOut(answer) : FetchAndDecide();
    });
}

void PlayFabSyncManager::ResolveConflict(const CloudData& cloud) {
    // Only where both copies hold something that the player did is there anything to choose.
    if (!Record()->HoldsProgress()) {
        Print("Local data holds nothing that the player did. Using cloud data.");
        // ReplacesLostSave is read here, before the call, because Adopt clears it while the data
        // is being ingested.
        return IngestCloudData(cloud, Record()->ReplacesLostSave());
    }
    Print("Passing conflict resolution responsibility to delegate");
    if (!_delegate) {
        Print("No delegate found.");
        return IngestCloudData(cloud);
    }
    Print("Creating temporary local copy of cloud save data");
    const auto copy = ReadCloudCopy(cloud);
    if (!copy) return Abandon();
    if (!copy->HoldsProgress()) {
        Print("Cloud data holds nothing that the player did. Using local data.");
        // Taking the cloud's version settles the conflict even if the upload fails. With the cloud
        // at 9 and the record at 4, the record moves to 9, so the next fetch brings no entries and
        // leads to another upload, not to the same question.
        Adopt(cloud.version);
        return SaveAndUploadLocalData();
    }

    // Holds its own copy of the cloud data, since the answer may come long after this method has
    // returned.
    const auto carryOut = [this, cloud](PlayFabSyncResolution resolution) {
        if (resolution == PlayFabSyncResolution::OverwriteLocalAndKeepCloud) {
            Print("Using cloud data.");
            return IngestCloudData(cloud);
        }
        Print("Using local data. Saving data to disk");
        Adopt(cloud.version);
        SaveAndUploadLocalData();
    };
    Print("Waiting for delegate to resolve conflict");
    _delegate->ResolveConflict(Record(), copy, AwaitAnswer<PlayFabSyncResolution>(carryOut));
}

void PlayFabSyncManager::ResolveTransfer(std::uint32_t version) {
    const auto carryOut = [=, this](bool allow) {
        if (!allow) {
            Print("Transfer resolution: Disallow. Creating new local data for cloud data.");
            return StartAfresh(version);
        }
        Print("Transfer resolution: Allow. Transferring local data to new PlayFab Id.");
        Adopt(version);
        SaveAndUploadLocalData();
    };
    Print("Passing transfer resolution responsibility to delegate");
    if (_delegate) return _delegate->ResolveTransfer(Record(), AwaitAnswer<bool>(carryOut));
    Print("No delegate found. Allowing the transfer of data to the new account.");
    carryOut(true);
}

// Carrying it out

std::shared_ptr<PlayFabData> PlayFabSyncManager::ReadCloudCopy(const CloudData& cloud) {
    auto copy = std::dynamic_pointer_cast<PlayFabData>(DataManager::Instance()->CreateSaveData(saveDataSlot));
    return copy->IngestUserData(cloud.entries) ? copy : nullptr;
}

void PlayFabSyncManager::IngestCloudData(const CloudData& cloud, bool restoresLostSave) {
    Print("Ingesting cloud data to local data");
    // The account and version are adopted only after the entries went in; otherwise the record
    // would claim a version whose data it lacks.
    if (!Record()->IngestUserData(cloud.entries)) return Abandon();
    Adopt(cloud.version);
    Record()->SetIsSynced(true);
    Save();
    if (restoresLostSave) RestoredLostSave();
    OnInitializeOrSync();
}

void PlayFabSyncManager::StartAfresh(std::uint32_t version) {
    DataManager::Instance()->CreateData(saveDataSlot);
    Print("Assigning local data to PlayFab and Facebook accounts.");
    Adopt(version);
    SaveAndUploadLocalData();
}

// Binds the record to the session's account at the given version. It neither saves nor touches the
// synced mark, so callers do both afterwards.
void PlayFabSyncManager::Adopt(std::uint32_t version) {
    const auto local = Record();
    local->SetPlayFabId(Session().PlayFabId());
    local->SetFacebookId(Session().FacebookId());
    local->SetDataVersion(version);
    // From now on the record is the account's, and whatever it holds is worth asking about.
    local->SetReplacesLostSave(false);
}

void PlayFabSyncManager::SaveAndUploadLocalData() {
    Record()->SetIsSynced(false);
    UploadLocalData();
}

void PlayFabSyncManager::UploadLocalData() {
    const auto local = Record();
    Platform::TextMap sections = local->GetUserData();
    // Computed before the code joins the sections, so that it never covers itself and can be
    // compared with one made from GetUserData later.
    const std::string code = IntegrityCode(sections);
    sections[CodeKey] = code;
    // Written down before it is sent, so that however the game ends, the next start knows this upload for its own.
    local->SetSentCode(code);
    Save();

    const auto uploaded = [=, this, sync = _sync, account = local->PlayFabId()](std::uint32_t version) {
        // The result is recorded even when the sync has timed out, since the upload did arrive,
        // but not if the record has since passed to another account.
        if (local->PlayFabId() == account) {
            local->SetDataVersion(version);
            // If the record changed during the upload, the codes differ and it stays unsynced, so
            // a later sync sends the rest.
            local->SetIsSynced(IntegrityCode(local->GetUserData()) == code);  // Play went on meanwhile.
            Print("Sync complete. Saving to disk (version: {})", version);
            Save();
        }
        if (sync == _sync) OnInitializeOrSync();
    };
    const auto failed = [this, sync = _sync](const std::string& message) {
        Print("Error in syncing: {}", message);
        // Restarting replaces a retry that is still waiting. The record is still marked as
        // unsynced, which is what RetryUpload looks for.
        RestartRoutine(_retryRoutine, RetryUpload());
        if (sync == _sync) OnInitializeOrSync();
    };
    Print("Syncing local data to cloud.");
    Session().UpdateUserData(std::move(sections), SaveStamp::Of(*local), Bind(this, uploaded), Bind(this, failed));
}

Routine PlayFabSyncManager::RetryUpload() {
    co_await RealSeconds(UploadRetrySeconds);
    co_await Until([this] { return IsOnline(); });
    // Another sync may have uploaded the record during the wait.
    if (!Record() || Record()->IsSynced()) co_return;
    Print("Trying the upload again.");
    SaveAndSync();
}

// Ending

void PlayFabSyncManager::OnInitializeOrSync() {
    // The first sync to end raises Initialized, later ones Synced. Abandon follows the same
    // pattern with SyncAbandoned, so the game gets past its start even when the first sync fails.
    std::exchange(_isInitialized, true) ? Synced() : Initialized();
    FinalizeSync();
}

void PlayFabSyncManager::Abandon() {
    std::exchange(_isInitialized, true) ? SyncAbandoned() : Initialized();
    FinalizeSync();
}

// The sync is closed before the queue is looked at, or SaveAndSync would find it active and queue
// itself again. The queue is a single flag: three requests during one sync lead to one more.
void PlayFabSyncManager::FinalizeSync() {
    _isSyncing = false;
    ++_sync;
    if (!std::exchange(_hasQueuedSync, false)) return Print("No queued sync. Done with syncing.");
    Print("Has queued sync. Sync again.");
    SaveAndSync();
}

// Looks the record up anew each time, because StartAfresh replaces it. Null if the slot holds
// nothing of this type.
std::shared_ptr<PlayFabData> PlayFabSyncManager::Record() const {
    return std::dynamic_pointer_cast<PlayFabData>(DataManager::Instance()->GetSaveData(saveDataSlot));
}

void PlayFabSyncManager::SaveUnsynced() {
    if (const auto local = Record()) local->SetIsSynced(false);
    Save();
}

void PlayFabSyncManager::Save() {
    Print("Saving data to disk");
    DataManager::Instance()->SaveData(saveDataSlot);
}

}  // namespace Quillbyte

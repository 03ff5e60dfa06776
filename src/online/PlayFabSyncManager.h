#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/Singleton.h"
#include "platform/Backend.h"

namespace Quillbyte {

class PlayFabData;

enum class PlayFabSyncResolution { KeepLocalAndOverwriteCloud, OverwriteLocalAndKeepCloud };

/// Answers what the sync cannot decide by itself. It calls `resolution` once, at once or later.
class IPlayFabSyncDelegate {
public:
    virtual ~IPlayFabSyncDelegate() = default;

    /// Both copies hold progress that the other lacks. `cloudData` is a detached record of the slot's type.
    virtual void ResolveConflict(std::shared_ptr<PlayFabData> localData, std::shared_ptr<PlayFabData> cloudData,
                                 std::function<void(PlayFabSyncResolution)> resolution) = 0;
    /// May another account's save move to the account that is logged in, which has none?
    virtual void ResolveTransfer(std::shared_ptr<PlayFabData> localData,
                                 std::function<void(bool allow)> resolution) = 0;
};

/// Keeps one save slot and the player's copy on the backend in step.
class PlayFabSyncManager : public SingletonBehaviour<PlayFabSyncManager> {
public:
    int saveDataSlot = 0;
    bool initOnStart = true;
    bool allowTransfer = true;
    /// Seconds of game time that a sync may wait for the backend.
    float timeOut = 600;

    /// The first sync has ended, however it went; also raised by every failed login.
    Event<> Initialized;
    /// A later sync has come to its decision and carried it out, or tried to upload.
    Event<> Synced;
    /// A later sync has ended without `Synced`: offline, by an error or by its time-out.
    Event<> SyncAbandoned;
    /// The account's copy has taken, unasked, the place of a record that was begun because this device's save was lost
    /// and that the player has done nothing on.
    Event<> RestoredLostSave;

    /// Logs in and syncs for the first time.
    void Init();
    /// Writes the slot now, whatever else is going on, and syncs it as soon as no other sync runs.
    void SaveAndSync();

    bool IsOnline() const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsSyncing() const { return _isSyncing; }
    /// The ids that the slot's record belongs to.
    std::string PlayFabId() const;
    std::string FacebookId() const;

    /// Without one, the cloud wins a conflict and every transfer is allowed.
    void SetDelegate(Ref<IPlayFabSyncDelegate> delegate) { _delegate = delegate; }

protected:
    void SingleAwake() override;
    void Start() override;

private:
    using CloudData = Platform::UserData;

    Routine InitOnceVerified();
    Routine TimeOut();
    void BeginSync();
    void LogIn();
    void ExpectLogin();
    void OnPlayFabLoggedIn(bool isNewAccount, const std::optional<CloudData>& userData);
    void OnPlayFabFailedToLogIn();
    void FetchAndDecide();

    void Decide(const CloudData& cloud);
    void DecideWithCloudData(const CloudData& cloud);
    void DecideWithNewerCloudData(const CloudData& cloud);
    void DecideWithoutCloudData(std::uint32_t version);
    void ResolveConflict(const CloudData& cloud);
    void ResolveTransfer(std::uint32_t version);
    /// The callback by which the delegate answers. Until it does, no other sync starts.
    template <class Answer>
    std::function<void(Answer)> AwaitAnswer(std::function<void(Answer)> carryOut);

    std::shared_ptr<PlayFabData> ReadCloudCopy(const CloudData& cloud);
    /// Tells `RestoredLostSave` when it takes the place of a lost save's stand-in.
    void IngestCloudData(const CloudData& cloud, bool restoresLostSave = false);
    void StartAfresh(std::uint32_t version);
    /// Makes the slot's record the logged-in account's, whose data is at `version`.
    void Adopt(std::uint32_t version);
    void SaveAndUploadLocalData();
    void UploadLocalData();
    /// After a failed upload, so that it is made once the backend can take it, even if nothing changes meanwhile.
    Routine RetryUpload();

    void OnInitializeOrSync();
    void Abandon();
    void FinalizeSync();

    std::shared_ptr<PlayFabData> Record() const;
    void SaveUnsynced();
    void Save();

    /// Real seconds from a failed upload to its next try.
    static constexpr float UploadRetrySeconds = 30;

    Ref<IPlayFabSyncDelegate> _delegate;
    RoutineHandle _timeOutRoutine;
    RoutineHandle _retryRoutine;
    bool _isInitialized = false;
    bool _isSyncing = false;
    bool _hasQueuedSync = false;
    bool _isWaitingForNetStatus = false;
    bool _isWaitingForDelegate = false;
    int _sync = 0;  // Counts beginnings and ends, so that a late answer can tell that its sync is over.

    REFLECT(PlayFabSyncManager, SingletonBehaviourBase, saveDataSlot, initOnStart, allowTransfer, timeOut);
};

}  // namespace Quillbyte

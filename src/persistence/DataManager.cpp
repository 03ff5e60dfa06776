#include "persistence/DataManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Refusal.h"
#include "framework/SystemSignals.h"
#include "framework/util/Assertion.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveWriter.h"
#include "persistence/nrbf/ObjectStream.h"

namespace Quillbyte {

REGISTER_COMPONENT(DataManager);

namespace {

constexpr std::string_view UnreadableSuffix = ".unreadable";
constexpr std::chrono::seconds BackgroundPatience{2};

/// A class that a slot can hold.
struct RecordType {
    const std::type_info& id;
    TypeGetter type;
    std::shared_ptr<SaveData> (*make)();

    template <class T>
    static RecordType Of() {
        return {typeid(T), &TypeOf<T>, []() -> std::shared_ptr<SaveData> { return std::make_shared<T>(); }};
    }
};

const std::array RecordTypes{RecordType::Of<SaveData>(), RecordType::Of<PlayFabData>(),
                             RecordType::Of<Fizzwick2::PlayerData>()};

/// The record as its most derived class.
AnyValue Whole(SaveData& record) {
    const auto found =
        std::ranges::find_if(RecordTypes, [&](const RecordType& type) { return type.id == typeid(record); });
    Assertion::Assert(found != RecordTypes.end(), "The record's class is not a SaveData type that slots know");
    return {dynamic_cast<void*>(&record), &found->type()};
}

const RecordType* FindRecordType(std::string_view typeName) {
    const auto found =
        std::ranges::find(RecordTypes, typeName, [](const RecordType& type) { return type.type().name; });
    return found != RecordTypes.end() ? &*found : nullptr;
}

std::string PathOf(const FilePlace& place) {
    return FileHelper::GetPath(place).value_or("").string();
}

/// Why what is at the place is no regular file, if it is not.
std::error_code NoRegularFile(const FilePlace& place) {
    try {
        Engine::RequireRegularOrMissing(PathOf(place));
        return {};
    } catch (const std::filesystem::filesystem_error& error) {
        return error.code();
    }
}

/// Null when the file is missing or damaged. The run ends when the system will not let the file be read: it is left
/// as it is, since the player's progress may well be in it, and a new game would be written over it.
std::shared_ptr<SaveData> ReadRecord(const FilePlace& place, const RecordType& type) {
    const std::shared_ptr<SaveData> record = type.make();
    const AnyValue whole = Whole(*record);
    const FileResult result = FileHelper::LoadBinaryData(place, *whole.type, whole.address);
    if (result.cause)
        Log::Fatal({"refusals.save",
                    "The game cannot read its save {0}: {1}.",
                    {Engine::Plain(PathOf(place)), Engine::CauseOf(result.cause)}});
    if (!result) return nullptr;
    record->SaveDataLoaded();
    return record;
}

/// Ends the run unless the file's folder can be written, as start-up does for the data folder: otherwise every save
/// after it would be lost.
void RequireWritableFolder(const FilePlace& place) {
    const std::filesystem::path folder = std::filesystem::path(PathOf(place)).parent_path();
    FileHelper::CreateDirectoryIfNotExists(folder);
    if (!FileHelper::IsDirectoryWritable(folder))
        Log::Fatal(
            {"refusals.unwritable", "The game cannot write to the folder {0}.", {Engine::Plain(folder.string())}});
}

FilePlace MainFile(const DataFile& file) {
    return {DirectoryType::PersistentData, file.directory, file.fileName};
}

FilePlace LastSuccessfulSave(const DataFile& file) {
    return {DirectoryType::TemporaryCache, file.directory, file.fileName + ".lss"};
}

FilePlace LastSuccessfulLoad(const DataFile& file) {
    return {DirectoryType::TemporaryCache, file.directory, file.fileName + ".lsl"};
}

template <class T>
int IndexOf(const std::vector<T>& list, const auto& wanted, auto projection) {
    const auto found = std::ranges::find(list, wanted, projection);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

}  // namespace

void DataManager::Start() {
    if (loadOnStart) LoadData();
}

int DataManager::GetSlotNumber(const DataFile& descriptor) const {
    return IndexOf(dataFiles, descriptor, std::identity{});
}

int DataManager::GetSlotNumber(const Record& record) const {
    return IndexOf(dataObjects, &record, &std::shared_ptr<Record>::get);
}

const DataFile* DataManager::FindFile(int slotNumber) const {
    return slotNumber >= 0 && slotNumber < std::ssize(dataFiles) ? &dataFiles[slotNumber] : nullptr;
}

std::shared_ptr<SaveData> DataManager::GetSaveData(int slotNumber) const {
    return slotNumber >= 0 && slotNumber < std::ssize(dataObjects) ? dataObjects[slotNumber] : nullptr;
}

void DataManager::SafeInsert(int slotNumber, std::shared_ptr<Record> record) {
    while (std::ssize(dataObjects) <= slotNumber) dataObjects.push_back(std::make_shared<Record>());
    record->PropertyChanged.Add(this, &DataManager::OnPropertyChanged);
    dataObjects.at(slotNumber) = std::move(record);
    _dirtySlots.erase(slotNumber);
}

void DataManager::Adopt(int slotNumber, std::shared_ptr<Record> record) {
    record->SetDataModelVersion(dataFiles[slotNumber].version);
    SafeInsert(slotNumber, std::move(record));
}

void DataManager::OnPropertyChanged(const Record& sender, std::string_view propertyName) {
    const int slotNumber = GetSlotNumber(sender);
    if (slotNumber < 0) return;
    if (const DataFile* file = FindFile(slotNumber))
        Print(fmt::format("Property changed: {} for object: {}", propertyName, file->type));
    _dirtySlots.insert(slotNumber);
}

void DataManager::LoadData() {
    filesLoaded = false;
    for (int slotNumber = 0; FindFile(slotNumber); ++slotNumber) LoadData(slotNumber);
    filesLoaded = true;
}

void DataManager::LoadData(int slotNumber) {
    const DataFile* file = FindFile(slotNumber);
    if (!file) return;
    // The file is read as the last save left it, not as a save still on its way would.
    SaveWriter::AwaitQueued();
    ReportQueuedSaves();
    RequireWritableFolder(MainFile(*file));
    RequireWritableFolder(LastSuccessfulSave(*file));
    for (const FilePlace& place : {MainFile(*file), LastSuccessfulSave(*file), LastSuccessfulLoad(*file)}) {
        if (const int drafts = SaveWriter::ClearStaleDrafts(PathOf(place)))
            Log::Info("Deleted {} draft(s) of {} that a game ended before finishing", drafts, place.fileName);
    }
    auto [record, setAside] = ReadWithFallback(slotNumber);
    const auto& announce = record ? DataLoaded : DataCreated;
    if (!record) record = CreateSaveData(slotNumber);
    if (!record) record = std::make_shared<Record>();
    if (setAside) record->SetReplacesLostSave(true);
    Adopt(slotNumber, record);
    Publish(SystemLocalSaveLoaded{slotNumber});
    announce(*record, dataFiles[slotNumber]);
    // Written at once, so that a game that ends before its first save still knows at the next start that its new
    // record has nothing of the player's.
    if (setAside) SaveData(slotNumber);
}

DataManager::Found DataManager::ReadWithFallback(int slotNumber) {
    const DataFile& file = dataFiles[slotNumber];
    _slotsWithSoundFile.erase(slotNumber);
    const RecordType* type = FindRecordType(file.type);
    if (!type) return {};

    Print("Loading data of type: " + file.type);
    if (auto record = ReadRecord(MainFile(file), *type)) {
        Print("Backing up last successfull loaded file");
        FileHelper::CopyFile(MainFile(file), LastSuccessfulLoad(file));
        _slotsWithSoundFile.insert(slotNumber);
        return {record};
    }
    Print("Falling back to last successful save");
    auto record = ReadRecord(LastSuccessfulSave(file), *type);
    if (!record) {
        Print("Falling back to last successful load");
        record = ReadRecord(LastSuccessfulLoad(file), *type);
    }
    if (record) {
        // Something in the save's place that is no file, such as a folder or a pipe, is left as it is while a backup
        // stands in for it. No save can be made there, which is said once.
        if (const std::error_code inTheWay = NoRegularFile(MainFile(file))) {
            Engine::WarnLeftAsItIs(PathOf(MainFile(file)), inTheWay);
            _failingSlots.insert(slotNumber);
        }
        return {record};
    }

    // Each was missing, or read and found damaged. A later version, or a person, may yet make something of them.
    bool setAside = false;
    for (const FilePlace& place : {MainFile(file), LastSuccessfulSave(file), LastSuccessfulLoad(file)}) {
        setAside |= FileHelper::FileExists(place);
        FileHelper::MoveAside(place, UnreadableSuffix);
    }
    return {nullptr, setAside};
}

FileResult DataManager::SaveData(int slotNumber) {
    const DataFile* file = FindFile(slotNumber);
    const std::shared_ptr<Record> record = GetSaveData(slotNumber);
    if (!file || !record) return {false, fmt::format("Nothing is loaded in slot {}", slotNumber)};

    record->SetApplicationVersion(Application::Version());
    record->SetDataTimestamp(Clock::UtcNow());
    record->SetDataModelVersion(file->version);
    SaveJob job;
    try {
        job = MakeJob(slotNumber);
    } catch (const std::exception& error) {
        Log::Error("Error saving data: {}", std::string_view(error.what()));
        const FileResult failure{false, error.what()};
        DataSaved(*record, *file, failure);
        return failure;
    }
    // It holds every change until now; one that fails is dirty again.
    _dirtySlots.erase(slotNumber);
    Print(fmt::format("Saving binary data file: {}", job.file.string()));
    if (writesBehind && !Application::IsInBackground()) {
        _queuedSaves[SaveWriter::Queue(std::move(job))] = slotNumber;
        return {true, "The save is on its way to the disk"};
    }
    // Once the game is in the background or quitting, nobody waits for a disk that hangs; the save, and those still on
    // their way, end by themselves, leaving the file as it was or as the newest of them made it.
    const auto patience = Application::IsInBackground() ? SaveWriter::Patience(BackgroundPatience) : std::nullopt;
    const SaveJob::Outcome outcome = SaveWriter::Write(job, patience);
    ReportQueuedSaves();  // Those before it, which it waited for.
    return Finish(slotNumber, outcome);
}

SaveJob DataManager::MakeJob(int slotNumber) const {
    const DataFile& file = dataFiles[slotNumber];
    const AnyValue whole = Whole(*dataObjects[slotNumber]);
    SaveJob job{.file = PathOf(MainFile(file)), .writtenAt = Clock::UtcNow(), .fault = diskFault};
    if (_slotsWithSoundFile.contains(slotNumber)) job.backup = PathOf(LastSuccessfulSave(file));
    job.bytes = Nrbf::Serialize(*whole.type, whole.address);
    return job;
}

FileResult DataManager::Finish(int slotNumber, const SaveJob::Outcome& outcome) {
    const auto& [backup, save] = outcome;
    Engine::RefuseWithoutDescriptors(PathOf(MainFile(dataFiles[slotNumber])), save.cause);
    // A failure that goes on is told once. A save that the disk is still writing is no failure yet.
    const bool isLate = save.cause == std::errc::timed_out;
    const bool isNews = !_failingSlots.contains(slotNumber);
    const auto level = isLate ? Log::Level::Warning : isNews ? Log::Level::Error : Log::Level::Info;
    // A backup that cannot be made loses nothing yet, and is told once.
    if (backup) {
        _failingBackups.erase(slotNumber);
    } else {
        const bool isBackupNews = _failingBackups.insert(slotNumber).second;
        Log::Write(isBackupNews ? Log::Level::Warning : Log::Level::Info,
                   "IO error while copying file: " + backup.message);
    }
    if (!save) Log::Write(level, (isLate ? "Saving data: " : "Error saving data: ") + save.message);
    if (save) {
        _failingSlots.erase(slotNumber);
        _slotsWithSoundFile.insert(slotNumber);
    } else {
        if (!isLate) _failingSlots.insert(slotNumber);
        _dirtySlots.insert(slotNumber);
    }
    DataSaved(*dataObjects[slotNumber], dataFiles[slotNumber], save);
    return save;
}

void DataManager::Update() {
    ReportQueuedSaves();
}

void DataManager::ReportQueuedSaves() {
    if (_queuedSaves.empty()) return;
    for (const auto& [ticket, outcome] : SaveWriter::TakeFinished()) {
        const auto queued = _queuedSaves.find(ticket);
        if (queued == _queuedSaves.end()) continue;  // A run's before a restart within the process.
        const int slotNumber = queued->second;
        _queuedSaves.erase(queued);
        if (outcome) Finish(slotNumber, *outcome);
    }
}

void DataManager::SaveAllData(bool force) {
    for (int slotNumber = 0; const DataFile* file = FindFile(slotNumber); ++slotNumber) {
        if (!force && !_dirtySlots.contains(slotNumber)) continue;
        Print(fmt::format("Saving file: {} of type: {}", file->fileName, file->type));
        SaveData(slotNumber);
    }
}

std::shared_ptr<SaveData> DataManager::CreateSaveData(int slotNumber) const {
    const DataFile* file = FindFile(slotNumber);
    if (!file) {
        Print(fmt::format("No file descriptor found in slot: {}", slotNumber));
        return nullptr;
    }
    const RecordType* type = FindRecordType(file->type);
    Print(type ? "Creating new data of type: " + file->type : "Error: " + file->type + " is not a valid type");
    return type ? type->make() : nullptr;
}

bool DataManager::CreateData(int slotNumber) {
    const std::shared_ptr<Record> record = CreateSaveData(slotNumber);
    if (!record) return false;
    Adopt(slotNumber, record);
    DataCreated(*record, dataFiles[slotNumber]);
    return true;
}

FileResult DataManager::ResetData(int slotNumber) {
    return CreateData(slotNumber) ? SaveData(slotNumber) : FileResult{false, "No record could be created"};
}

void DataManager::DeleteData(int slotNumber) {
    if (const DataFile* file = FindFile(slotNumber)) FileHelper::DeleteData(MainFile(*file));
}

}  // namespace Quillbyte

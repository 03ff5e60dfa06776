#include "persistence/DataManager.h"

#include "engine/core/Clock.h"
#include "framework/SystemSignals.h"
#include "framework/util/Assertion.h"
#include "persistence/PlayerData.h"

namespace Quillbyte {

REGISTER_COMPONENT(DataManager);

namespace {

constexpr std::string_view UnreadableSuffix = ".unreadable";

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

/// Null when the file is missing or unreadable.
std::shared_ptr<SaveData> ReadRecord(const FilePlace& place, const RecordType& type) {
    const std::shared_ptr<SaveData> record = type.make();
    const AnyValue whole = Whole(*record);
    if (!FileHelper::LoadBinaryData(place, *whole.type, whole.address)) return nullptr;
    record->SaveDataLoaded();
    return record;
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
    if (!FindFile(slotNumber)) return;
    std::shared_ptr<Record> record = ReadWithFallback(slotNumber);
    const auto& announce = record ? DataLoaded : DataCreated;
    if (!record) record = CreateSaveData(slotNumber);
    if (!record) record = std::make_shared<Record>();
    Adopt(slotNumber, record);
    Publish(SystemLocalSaveLoaded{slotNumber});
    announce(*record, dataFiles[slotNumber]);
}

std::shared_ptr<SaveData> DataManager::ReadWithFallback(int slotNumber) {
    const DataFile& file = dataFiles[slotNumber];
    _slotsWithSoundFile.erase(slotNumber);
    const RecordType* type = FindRecordType(file.type);
    if (!type) return nullptr;

    Print("Loading data of type: " + file.type);
    if (auto record = ReadRecord(MainFile(file), *type)) {
        Print("Backing up last successfull loaded file");
        FileHelper::CopyFile(MainFile(file), LastSuccessfulLoad(file));
        _slotsWithSoundFile.insert(slotNumber);
        return record;
    }
    Print("Falling back to last successful save");
    if (auto record = ReadRecord(LastSuccessfulSave(file), *type)) return record;
    Print("Falling back to last successful load");
    if (auto record = ReadRecord(LastSuccessfulLoad(file), *type)) return record;

    // A later version, or a person, may yet be able to read them.
    for (const FilePlace& place : {MainFile(file), LastSuccessfulSave(file), LastSuccessfulLoad(file)})
        FileHelper::MoveAside(place, UnreadableSuffix);
    return nullptr;
}

FileResult DataManager::SaveData(int slotNumber) {
    const DataFile* file = FindFile(slotNumber);
    const std::shared_ptr<Record> record = GetSaveData(slotNumber);
    if (!file || !record) return {false, fmt::format("Nothing is loaded in slot {}", slotNumber)};

    record->SetApplicationVersion(Application::Version());
    record->SetDataTimestamp(Clock::UtcNow());
    record->SetDataModelVersion(file->version);
    if (_slotsWithSoundFile.contains(slotNumber) && FileHelper::FileExists(MainFile(*file))) {
        Print("Backing up previous save file");
        FileHelper::CopyFile(MainFile(*file), LastSuccessfulSave(*file));
    }
    const AnyValue whole = Whole(*record);
    const FileResult result = FileHelper::SaveBinaryData(MainFile(*file), *whole.type, whole.address);
    if (result) {
        _dirtySlots.erase(slotNumber);
        _slotsWithSoundFile.insert(slotNumber);
    }
    DataSaved(*record, *file, result);
    return result;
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

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "framework/Singleton.h"
#include "persistence/FileHelper.h"
#include "persistence/SaveData.h"
#include "persistence/SaveWriter.h"

namespace Quillbyte {

/// Describes one save slot.
struct DataFile {
    std::string fileName;
    std::string directory;
    /// The name of the slot's record class.
    std::string type;
    /// The version of the data model, which is stamped into the record.
    std::string version;

    bool operator==(const DataFile&) const = default;

    REFLECT_RECORD(DataFile, fileName, directory, type, version)
};

/// Keeps the record of each save slot, with its file and two backups: ".lss", the file as it was before the last save,
/// and ".lsl", the file as it was when it last loaded. A load tries the three in that order and otherwise makes a new
/// record, which counts as one that replaces a lost save when the slot's files were there but none could be read.
/// Every operation has finished, events included, when it returns, but for a save written behind; a save in the
/// background or while quitting waits no longer than two seconds for the disk, which then finishes it by itself, and
/// the saves written behind that are still on their way with it.
class DataManager : public SingletonBehaviour<DataManager> {
public:
    using Record = Quillbyte::SaveData;

    /// A new record was made for a slot.
    Event<Record&, const DataFile&> DataCreated;
    Event<Record&, const DataFile&> DataLoaded;
    /// A slot's file was written, or could not be.
    Event<Record&, const DataFile&, const FileResult&> DataSaved;

    /// Whoever wants to choose the moment of loading clears this before the manager starts.
    bool loadOnStart = true;
    /// Whether a save in play hands its bytes to a thread that writes them, so that no frame waits for the disk;
    /// `DataSaved` then tells how it went once the disk is done. The game's does. Otherwise, and in the background or
    /// while quitting, a save has finished when it returns.
    bool writesBehind = false;
    /// Tests play a disk that hangs or fails with it.
    SaveJob::Fault diskFault;

    void AddFile(DataFile descriptor) { dataFiles.push_back(std::move(descriptor)); }
    /// -1 when there is no such slot.
    int GetSlotNumber(const DataFile& descriptor) const;
    int GetSlotNumber(const Record& record) const;

    bool FilesLoaded() const { return filesLoaded; }
    /// Null until the slot is loaded. Loading, creating or resetting a slot replaces its record.
    std::shared_ptr<Record> GetSaveData(int slotNumber) const;
    /// Slots before it that are still empty get plain records.
    void SafeInsert(int slotNumber, std::shared_ptr<Record> record);

    /// Loads every slot, announcing each with `SystemLocalSaveLoaded`.
    void LoadData();
    void LoadData(int slotNumber);
    /// A save written behind answers at once, with success, and tells by `DataSaved` how the disk took it.
    FileResult SaveData(int slotNumber);
    /// Saves the slots whose records have changed, or all of them.
    void SaveAllData(bool force);

    /// A new record of the slot's type that is not put into the slot; null when the type is unknown.
    std::shared_ptr<Record> CreateSaveData(int slotNumber) const;
    /// Puts a new record into the slot.
    bool CreateData(int slotNumber);
    /// Puts a new record into the slot and saves it.
    FileResult ResetData(int slotNumber);
    /// Deletes the slot's file; its backups and its record stay.
    void DeleteData(int slotNumber);
    /// Tells how each save written behind went, of those that the disk is done with. Every frame does; so may whoever
    /// has just waited for the disk.
    void ReportQueuedSaves();

protected:
    void Start() override;
    void Update() override;

private:
    /// What loading a slot's files found: a record, or none, and then whether files were there that it set aside.
    struct Found {
        std::shared_ptr<Record> record;
        bool setAside = false;
    };

    const DataFile* FindFile(int slotNumber) const;
    Found ReadWithFallback(int slotNumber);
    /// Throws when the record cannot be put into bytes.
    SaveJob MakeJob(int slotNumber) const;
    /// Tells how a save went.
    FileResult Finish(int slotNumber, const SaveJob::Outcome& outcome);

    void Adopt(int slotNumber, std::shared_ptr<Record> record);
    void OnPropertyChanged(const Record& sender, std::string_view propertyName);

    bool filesLoaded = false;
    std::vector<DataFile> dataFiles;
    std::vector<std::shared_ptr<Record>> dataObjects;
    std::set<int> _dirtySlots;
    /// The slots whose file this run has read or written. No other file is worth a backup.
    std::set<int> _slotsWithSoundFile;
    /// The slots whose last save failed.
    std::set<int> _failingSlots;
    /// The slots whose last backup failed.
    std::set<int> _failingBackups;
    /// The slot of each save on its way to the disk.
    std::map<SaveWriter::Ticket, int> _queuedSaves;

    REFLECT(DataManager, SingletonBehaviourBase, loadOnStart, writesBehind, dataFiles)
};

}  // namespace Quillbyte

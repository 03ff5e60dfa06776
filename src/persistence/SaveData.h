#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/Prelude.h"

namespace Quillbyte {

/// The base of the record that a save slot holds: its versions and times, and a notice whenever a property changes.
class SaveData {
public:
    SaveData();
    virtual ~SaveData() = default;
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;

    /// The record, and the name of its property that changed.
    Event<const SaveData&, std::string_view> PropertyChanged;

    const std::string& ApplicationVersion() const { return _applicationVersion; }
    void SetApplicationVersion(std::string version) {
        Change(_applicationVersion, std::move(version), "ApplicationVersion");
    }
    const std::string& DataModelVersion() const { return _dataModelVersion; }
    void SetDataModelVersion(std::string version) { Change(_dataModelVersion, std::move(version), "DataModelVersion"); }
    /// When the record was last saved, in UTC.
    DateTime DataTimestamp() const { return _dataTimestamp; }
    void SetDataTimestamp(DateTime time) { Change(_dataTimestamp, time, "DataTimestamp"); }
    DateTime CreatedDate() const { return _createdDate; }
    void SetCreatedDate(DateTime time) { Change(_createdDate, time, "CreatedDate"); }
    /// Whether the record was begun because the slot's files were there but none of them could be read, until an
    /// account takes it. The account's copy takes its place unasked only while it holds nothing that the player did.
    bool ReplacesLostSave() const { return _replacesLostSave; }
    void SetReplacesLostSave(bool replaces) { Change(_replacesLostSave, replaces, "ReplacesLostSave"); }

    /// Repairs the record after it was read from a file.
    void SaveDataLoaded() { PostDeserialize(); }

protected:
    virtual void PostDeserialize();

    void NotifyPropertyChanged(std::string_view propertyName) { PropertyChanged(*this, propertyName); }

    template <class T>
    void Change(T& member, T value, std::string_view propertyName) {
        if (member == value) return;
        member = std::move(value);
        NotifyPropertyChanged(propertyName);
    }

private:
    std::string _applicationVersion = "0";
    std::string _dataModelVersion = "0";
    DateTime _dataTimestamp;
    DateTime _createdDate;
    bool _replacesLostSave = false;

    REFLECT_RECORD(SaveData, _applicationVersion, _dataModelVersion, _dataTimestamp, _createdDate, _replacesLostSave)
};

}  // namespace Quillbyte

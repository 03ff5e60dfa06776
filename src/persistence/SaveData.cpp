/*
 * Dates a new record, and one read from a file without a creation date.
 */
#include "persistence/SaveData.h"

#include "engine/core/Clock.h"

namespace Quillbyte {

SaveData::SaveData() : _dataTimestamp(Clock::Now()), _createdDate(Clock::UtcNow()) {}

void SaveData::PostDeserialize() {
    if (_createdDate == DateTime::MinValue()) _createdDate = Clock::UtcNow();
}

}  // namespace Quillbyte

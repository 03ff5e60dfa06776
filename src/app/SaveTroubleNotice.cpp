/*
 * Listens to the result of each save and, on a failure, picks a text by the error's cause for the
 * notice that KeepOffWords places.
 */
#include "app/SaveTroubleNotice.h"

#include <cerrno>

#include "app/KeepOffWords.h"
#include "engine/ui/Label.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SaveTroubleNotice);

std::string SaveTroubleNotice::TermFor(const std::error_code& cause) {
    // A file over the size limit gets the same text as a full disk.
    if (cause == std::errc::no_space_on_device || cause == std::errc::file_too_large ||
        cause == std::error_code(EDQUOT, std::generic_category()))
        return "saves.trouble.full";
    if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
        cause == std::errc::read_only_file_system)
        return "saves.trouble.denied";
    return "saves.trouble.failed";
}

void SaveTroubleNotice::Start() {
    GetComponent<KeepOffWords>()->Show(false);
    if (const auto saves = DataManager::Instance()) saves->DataSaved.Add(this, &SaveTroubleNotice::OnDataSaved);
}

// A timed-out result changes neither the text nor _failing.
void SaveTroubleNotice::OnDataSaved(DataManager::Record&, const DataFile&, const FileResult& result) {
    // Only in the background or while quitting: the disk is still writing the save, which may yet succeed.
    if (result.cause == std::errc::timed_out) return;
    // Set on each failure, even while _failing is already true, so the text follows the latest
    // cause.
    if (!result) _message->SetTerm(TermFor(result.cause));
    if (std::exchange(_failing, !result) != _failing) GetComponent<KeepOffWords>()->Show(_failing);
}

}  // namespace Fizzwick2

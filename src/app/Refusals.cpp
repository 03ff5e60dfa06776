#include "app/Refusals.h"

#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/text/TermTable.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/MessageBox.h"
#include "ui/localization/LocalizationService.h"

namespace Fizzwick2 {
namespace {

/// The texts of the refusals are in this file of each language.
constexpr std::string_view RefusalArea = "system";
constexpr std::string_view Title = "Fizzwick 2";

/// Descriptors held for telling the refusal, which may be that the run has used up every one that it may have: reading
/// the preferences and the texts and reaching the display take a few.
class DescriptorsInHand {
public:
    static constexpr size_t Count = 4;

    void Take() {
        while (_held.size() < Count) {
            const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (descriptor < 0) return;
            _held.push_back(descriptor);
        }
    }

    void LetGo() {
        for (const int descriptor : _held) close(descriptor);
        _held.clear();
    }

private:
    std::vector<int> _held;
};

/// Read apart from the run's own, which may not have begun, or may be ending for want of its content.
std::optional<Engine::TermTable> RefusalTexts(std::string_view languageCode) {
    try {
        if (Engine::Assets::Folder().empty()) Engine::Assets::Mount(Platform::AssetFolder());
        return Engine::TermTable::Load(languageCode, RefusalArea);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The sentence without what stands the same in every language, such as a folder's name: its language's own words.
Engine::Sentence WordsOf(const Engine::Sentence& sentence) {
    Engine::Sentence words = sentence;
    for (Engine::Sentence& place : words.places) place = place.term.empty() ? Engine::Plain("") : WordsOf(place);
    return words;
}

/// In the player's language where the window can draw its words, and in English where it cannot.
std::string ForTheWindow(const Engine::Sentence& sentence, std::string_view languageCode) {
    const bool canDraw = Platform::CanDraw(Told(WordsOf(sentence), languageCode));
    // A folder's name in it may not be UTF-8, which the window takes its text in.
    return Engine::Log::WellFormed(canDraw ? Told(sentence, languageCode) : sentence.English());
}

}  // namespace

void ShowRefusalsToThePlayer(const std::filesystem::path& dataFolder, Show show) {
    [[clang::no_destroy]] static DescriptorsInHand inHand;
    inHand.Take();
    Engine::Log::SetRefusalHandler([dataFolder, show = std::move(show)](const Engine::Sentence& sentence) {
        inHand.LetGo();
        if (!Platform::CanShowMessages()) return;
        const std::filesystem::path settings = Platform::SettingsFolder(dataFolder);
        show(std::string(Title), ForTheWindow(sentence, ChosenLanguage(settings)));
    });
}

std::string Told(const Engine::Sentence& sentence, std::string_view languageCode) {
    const std::optional<Engine::TermTable> texts = RefusalTexts(languageCode);
    return sentence.Told([&](std::string_view term) { return texts ? texts->Find(term) : nullptr; });
}

std::string ChosenLanguage(const std::filesystem::path& settingsFolder) {
    if (settingsFolder.empty()) return std::string(LocalizationService::English);
    const Engine::Preferences preferences(settingsFolder / Engine::Preferences::FileName);
    return preferences.GetString(LocalizationService::LanguagePreference, LocalizationService::English);
}

}  // namespace Fizzwick2

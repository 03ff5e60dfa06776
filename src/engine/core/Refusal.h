#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

/// A sentence for the player that can be told in their language: the term of its text, the English text with `{0}`
/// places, and what fills them. Each filling is a sentence too, so that a cause is told in the same language; one
/// without a term, such as a folder's name, stands as it is. A sentence without a term is told in English.
struct Sentence {
    std::string term;
    std::string english;
    std::vector<Sentence> places;

    /// The text in the language that `find` gives the texts of, which is null for a term it lacks.
    std::string Told(const std::function<const std::string*(std::string_view term)>& find) const;
    std::string English() const;
};

/// Text that is the same in every language.
Sentence Plain(std::string text);
/// What the system said went wrong, with the term "causes.<name>", such as "causes.eacces" for a permission denied.
Sentence CauseOf(std::error_code cause);

/// An exception that ends the run on a sentence for the player. `what()` is its English.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(Sentence sentence);

    const Sentence& Said() const { return _sentence; }

private:
    Sentence _sentence;
};

namespace Log {

/// Logs an error that the run cannot go on from, in English, lets the refusal handler tell the player, and ends the
/// process at once with a failure, as `Fatal(std::string_view)` does for a sentence without a translation. Nothing of
/// the run is torn down, as it may be in the middle of a frame; the save on disk is the last one written whole.
[[noreturn]] void Fatal(const Sentence& sentence);
/// Ends the run on an exception that nothing else caught: on the sentence of a `Refusal`, or else on what it says.
[[noreturn]] void Fatal(const std::exception& error);

/// Hears the sentence of every refusal that the run ends on, before it ends, to show it to the player. Without one the
/// console alone tells it, as it does for the driver and the tests. A refusal while it is at work ends the run at once.
using RefusalHandler = std::function<void(const Sentence&)>;
void SetRefusalHandler(RefusalHandler handler);

}  // namespace Log
}  // namespace Engine
